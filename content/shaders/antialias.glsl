// Blends each pixel along whatever edge runs through it, for when multisampling costs too much.
#include "fullscreen.glsl"
#ifndef VERTEX
uniform sampler2D uAlbedo;
uniform vec4 uParams; // xy: the size of a texel

vec3 Scene(vec2 offset) { return textureLod(uAlbedo, vUv + offset * uParams.xy, 0.0).rgb; }

void main() {
  // Which way an edge runs comes from the differences of the 2x2 averages on either diagonal, in
  // which the pixel itself cancels. Its eight neighbours are read unfiltered, which is cheaper.
  ivec2 at = clamp(ivec2(gl_FragCoord.xy), ivec2(1), textureSize(uAlbedo, 0) - 2);
#define L(x, y) Luma(texelFetchOffset(uAlbedo, at, 0, ivec2(x, y)).rgb)
  float n = L(0, 1), s = L(0, -1), e = L(1, 0), w = L(-1, 0);
  float ne = L(1, 1), nw = L(-1, 1), se = L(1, -1), sw = L(-1, -1);
  float rising = 0.25 * (e + n + ne - w - s - sw);
  float falling = 0.25 * (e + s + se - w - n - nw);
  vec2 along = vec2(falling - rising, rising + falling);
  // Faint detail is left sharp, and the nearer an edge is to level or upright, the longer its steps.
  float strength = Saturate(length(along) * 14.0 - 0.3);
  along *= strength / (min(abs(along.x), abs(along.y)) + 0.3 * length(along) + 1e-4);
  oColor = vec4(0.5 * (Scene(along * 0.35) + Scene(along * -0.35)), 1.0);
}
#endif
