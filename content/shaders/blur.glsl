// Four bilinear taps: one step down the chain that bloom and depth of field read.
#include "fullscreen.glsl"
#ifndef VERTEX
uniform sampler2D uAlbedo;
uniform vec4 uParams; // xy: distance of the taps
void main() {
  vec2 d = uParams.xy;
  oColor = 0.25 * (texture(uAlbedo, vUv + d) + texture(uAlbedo, vUv - d) +
                   texture(uAlbedo, vUv + vec2(d.x, -d.y)) + texture(uAlbedo, vUv - vec2(d.x, -d.y)));
}
#endif
