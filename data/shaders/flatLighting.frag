#version 120
// A lit thing seen in the light of the light buffer: its colour (the vertex
// colour times its colour image) is lit by the ambient light, the light in
// front of it and its own glow (the glow colour scaled by the glow factor),
// never brighter than its own colour; its specular image (or its specular
// colour) reflects that light; its glow image, scaled by the glow factor
// and by that factor's alpha, shines whatever the light. A wall colour
// with a white glow colour is thus drawn in its own colour in the dark.
// Images a thing lacks are marked off in textureEnabled (colour, glow,
// specular), or, in the programs built for one set of images
// (TEXTURE_LAYERS_FIXED), by constants, so that an image a thing lacks is
// never sampled.

uniform sampler2D colorMap;
uniform sampler2D glowMap;
uniform sampler2D specularMap;
uniform sampler2D lightMap;
#ifndef TEXTURE_LAYERS_FIXED
uniform int textureEnabled[3];
#define COLOR_LAYER_ON (textureEnabled[0] != 0)
#define GLOW_LAYER_ON (textureEnabled[1] != 0)
#define SPECULAR_LAYER_ON (textureEnabled[2] != 0)
#endif

varying vec3 steadyLight;
varying vec3 specularFactor;
varying vec3 glowFactor;
varying vec3 specularColor;
varying vec2 lightCoord;

void main() {
    vec2 uv = gl_TexCoord[0].st;
    vec4 base = gl_Color;
    if (COLOR_LAYER_ON) base *= texture2D(colorMap, uv);

    vec3 light = texture2D(lightMap, lightCoord).rgb;
    vec3 lit = base.rgb * clamp(steadyLight + light, 0.0, 1.0);

    vec3 shine = specularColor;
    if (SPECULAR_LAYER_ON) shine += texture2D(specularMap, uv).rgb * specularFactor;
    vec3 specular = shine * light;

    vec3 glow = vec3(0.0);
    if (GLOW_LAYER_ON) glow = texture2D(glowMap, uv).rgb * glowFactor;

    gl_FragColor = vec4(clamp(lit + specular + glow, 0.0, 1.0), base.a);
}
