// Blends each pixel along whatever edge runs through it, for when multisampling costs too much.
#include "fullscreen.glsl"
#ifndef VERTEX
uniform sampler2D uAlbedo;
uniform vec4 uParams; // xy: the size of a texel

vec3 Scene(vec2 offset) { return textureLod(uAlbedo, vUv + offset * uParams.xy, 0.0).rgb; }

void main() {
  float rising = Luma(Scene(vec2(0.5, 0.5)) - Scene(vec2(-0.5, -0.5)));
  float falling = Luma(Scene(vec2(0.5, -0.5)) - Scene(vec2(-0.5, 0.5)));
  vec2 along = vec2(falling - rising, rising + falling);
  // Faint detail is left sharp, and the nearer an edge is to level or upright, the longer its steps.
  float strength = Saturate(length(along) * 14.0 - 0.3);
  along *= strength / (min(abs(along.x), abs(along.y)) + 0.3 * length(along) + 1e-4);
  oColor = vec4(0.5 * (Scene(along * 0.35) + Scene(along * -0.35)), 1.0);
}
#endif
