#version 120
// Lit drawing of the render layer: passes the vertex colour, the texture
// coordinate and the four lighting colours on, and finds where the vertex
// lies in the light buffer. The buffer was drawn with the same camera
// widened by lightExpansionFactor, so a point's position in it is its
// position on screen shrunk by that factor.

attribute vec4 vertexSpecularFactor;
attribute vec4 vertexGlowFactor;
attribute vec4 vertexSpecularColor;
attribute vec4 vertexGlowColor;

uniform vec2 lightExpansionFactor;

varying vec4 specularFactor;
varying vec4 glowFactor;
varying vec4 specularColor;
varying vec4 glowColor;
varying vec2 lightCoord;

void main() {
    gl_Position = ftransform();
    gl_FrontColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    specularFactor = vertexSpecularFactor;
    glowFactor = vertexGlowFactor;
    specularColor = vertexSpecularColor;
    glowColor = vertexGlowColor;
    vec2 screen = gl_Position.xy / gl_Position.w;
    lightCoord = screen / lightExpansionFactor * 0.5 + 0.5;
}
