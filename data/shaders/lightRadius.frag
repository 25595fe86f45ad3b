#version 120
// The light of one background light: full at lightPosition, falling off
// smoothly to nothing at lightRadius (world units), tinted by the colour.

uniform vec2 lightPosition;
uniform float lightRadius;

varying vec2 worldPosition;

void main() {
    float reach = max(lightRadius, 0.0001);
    float left = clamp(1.0 - distance(worldPosition, lightPosition) / reach, 0.0, 1.0);
    gl_FragColor = vec4(gl_Color.rgb * left * left, gl_Color.a);
}
