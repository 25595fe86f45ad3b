#version 120
// The disc of one background light: the polygon is given in world units, so
// the untransformed vertex is the world position; its offset from the light
// in radii varies linearly over the polygon, so it is found here once a
// vertex rather than once a fragment. The colour's alpha, the light's
// brightness, rides along in the same varying: one varying fewer to
// interpolate on every pixel of a large disc.

uniform vec2 lightPosition;
uniform float lightRadius;

// x, y: the offset from the light in radii; z: the brightness.
varying vec3 reachOffset;

void main() {
    gl_Position = ftransform();
    reachOffset = vec3((gl_Vertex.xy - lightPosition) / max(lightRadius, 0.0001), gl_Color.a);
}
