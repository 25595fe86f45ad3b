#version 120
// The disc of one background light: the polygon is given in world units, so
// the untransformed vertex is the world position; its offset from the light
// in radii varies linearly over the polygon, so it is found here once a
// vertex rather than once a fragment. The colour's alpha, the light's
// brightness, weights its colour once a vertex too.

uniform vec2 lightPosition;
uniform float lightRadius;

varying vec2 reachOffset;
varying vec3 weightedColor;

void main() {
    gl_Position = ftransform();
    reachOffset = (gl_Vertex.xy - lightPosition) / max(lightRadius, 0.0001);
    weightedColor = gl_Color.rgb * gl_Color.a;
}
