// Scales the 3D view up to the screen and grades it.
#include "fullscreen.glsl"
#ifndef VERTEX
uniform sampler2D uAlbedo;
uniform sampler2D uBlurred;
uniform sampler2D uBloom;
uniform sampler2D uDepth;
uniform vec4 uGrade[5];
#define FILTER uGrade[0].rgb
#define SATURATION uGrade[0].w
#define SHADOWS uGrade[1].rgb
#define CONTRAST uGrade[1].w
#define HIGHLIGHTS uGrade[2].rgb
#define GLOW uGrade[2].w
#define VIGNETTE uGrade[3].x
#define GRAIN uGrade[3].y
#define FRINGE uGrade[3].z
#define LIFT uGrade[3].w
#define FOCUS uGrade[4].x
#define NEAR_CLIP uGrade[4].y
#define SEED uGrade[4].zw

vec3 Scene(vec2 uv) { return textureLod(uAlbedo, uv, 0.0).rgb; }

void main() {
  vec2 centred = vUv - 0.5;
  float edge = dot(centred, centred);
  vec3 color = Scene(vUv);
#ifdef ABERRATION
  vec2 shift = centred * edge * FRINGE * 0.07;
  color.rb = vec2(Scene(vUv - shift).r, Scene(vUv + shift).b);
#endif
#ifdef DEPTH_OF_FIELD
  float away = NEAR_CLIP / (1.0001 - textureLod(uDepth, vUv, 0.0).r);
  color = mix(color, textureLod(uBlurred, vUv, 0.0).rgb, Saturate(abs(1.0 / FOCUS - 1.0 / away) * 0.8));
#endif
#if QUALITY > 0
  vec3 bloom = textureLod(uBloom, vUv, 0.0).rgb;
  color += bloom * bloom * (1.0 - color) * GLOW;
#endif

  float luma = Luma(color);
  color = mix(vec3(luma), color, SATURATION) * FILTER;
  color *= mix(SHADOWS, HIGHLIGHTS, Saturate(luma * 1.8));
  color = clamp(color, 0.0, 1.0);
  color += color * (1.0 - color) * (LIFT + (color - 0.25) * CONTRAST);
  color *= 1.0 - VIGNETTE * edge * (0.8 + 2.0 * edge);
  color += (Hash(gl_FragCoord.xy + SEED) - 0.5) * (0.006 + GRAIN * (0.04 + 0.14 * luma));
  oColor = vec4(color, 1.0);
}
#endif
