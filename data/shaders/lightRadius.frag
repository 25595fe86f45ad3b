#version 120
// The light of one background light: full at the light's position, falling
// off smoothly to nothing at its radius, weighted by its brightness, ready to
// be added as it is (blend factors one, one). The vertex shader gives the
// fragment's offset from the light in radii and the brightness.

varying vec3 reachOffset;

void main() {
    float left = max(1.0 - length(reachOffset.xy), 0.0);
    gl_FragColor = vec4(vec3(left * left * reachOffset.z), 1.0);
}
