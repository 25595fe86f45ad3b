#version 120
// The disc of one background light: the quad is given in world units, so
// the untransformed vertex is the world position the fragment measures its
// distance from.

varying vec2 worldPosition;

void main() {
    gl_Position = ftransform();
    gl_FrontColor = gl_Color;
    worldPosition = gl_Vertex.xy;
}
