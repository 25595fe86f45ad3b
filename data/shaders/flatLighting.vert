#version 120
// Lit drawing of the render layer: passes the vertex colour, the texture
// coordinate and the lighting colours on, and finds where the vertex lies in
// the light buffer. The buffer was drawn with the same camera widened by
// lightExpansionFactor, so a point's position in it is its position on
// screen shrunk by that factor. The light a thing always has (the ambient
// light and its own glow) is summed here once a vertex.

attribute vec4 vertexSpecularFactor;
attribute vec4 vertexGlowFactor;
attribute vec4 vertexSpecularColor;
attribute vec4 vertexGlowColor;

uniform vec2 lightExpansionFactor;
uniform vec4 ambientLight;

varying vec3 steadyLight;
varying vec3 specularFactor;
varying vec3 glowFactor;
varying vec3 specularColor;
varying vec2 lightCoord;

void main() {
    gl_Position = ftransform();
    gl_FrontColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    steadyLight = ambientLight.rgb + vertexGlowColor.rgb * vertexGlowFactor.rgb;
    specularFactor = vertexSpecularFactor.rgb;
    // The glow factor's alpha is how strongly the glow image shines: things
    // show their state by it (a bomb's flash, a pipe at rest, a track at
    // speed), so a factor of alpha 0 leaves the glow image dark.
    glowFactor = vertexGlowFactor.rgb * clamp(vertexGlowFactor.a, 0.0, 1.0);
    specularColor = vertexSpecularColor.rgb;
    vec2 screen = gl_Position.xy / gl_Position.w;
    lightCoord = screen / lightExpansionFactor * 0.5 + 0.5;
}
