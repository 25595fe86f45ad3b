#version 120
// The light of one background light: full at the light's position, falling
// off smoothly to nothing at its radius, tinted by the colour. The vertex
// shader gives the fragment's offset from the light in radii.

varying vec2 reachOffset;

void main() {
    float left = max(1.0 - length(reachOffset), 0.0);
    gl_FragColor = vec4(gl_Color.rgb * (left * left), gl_Color.a);
}
