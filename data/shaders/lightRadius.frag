#version 120
// The light of one background light: full at the light's position, falling
// off smoothly to nothing at its radius, in the light's colour weighted by
// its brightness, ready to be added as it is (blend factors one, one). The
// vertex shader gives the fragment's offset from the light in radii and the
// weighted colour.

varying vec2 reachOffset;
varying vec3 weightedColor;

void main() {
    float left = max(1.0 - length(reachOffset), 0.0);
    gl_FragColor = vec4(weightedColor * (left * left), 1.0);
}
