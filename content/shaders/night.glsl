// The storm outside, painted at infinity: as open sky, or (GLASS) through a wet, dirty pane.
#include "placement.glsl"

VARYING vec3 vPosition;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vPosition = Placement() * vec4(aPosition, 1.0);
  vUv = aUv;
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
#else

// Clouds over a line of trees. `look` is a bearing and a height.
vec3 Sky(vec2 look) {
  float time = uEye.w;
  float clouds = Noise(look * vec2(3.0, 7.0) + vec2(time * 0.04, 0.0));
  clouds = 0.65 * clouds + 0.35 * Noise(look * vec2(9.0, 19.0) + vec2(time * 0.09, 0.0));
  vec3 sky = vec3(0.035, 0.058, 0.095) * (0.35 + 1.5 * clouds * clouds + 0.5 * Saturate(0.8 - look.y * 1.5));
  sky += vec3(0.6, 0.8, 1.3) * (uScreen.w * (0.25 + clouds));
  // Woods on the skyline, and nearer trees that thin out upward into bare, swaying twigs.
  vec2 swayed = look + vec2(sin(time * 1.3 + look.x * 5.0) * 0.03 * look.y, 0.0);
  float ragged = Noise(swayed * vec2(70.0, 45.0));
  float skyline = 0.1 * Noise(vec2(look.x * 9.0, 3.0)) + 0.035 * ragged - 0.08;
#ifdef GLASS
  float crown = 0.62 * Noise(vec2(look.x * 4.0, 9.0)) - 0.08 - look.y;
#else
  float crown = -1.0;  // Out of doors the trees are real ones.
#endif
  float twig = abs(Noise(swayed * vec2(34.0, 9.0) + ragged * 0.25) - 0.5);
  float clear = Saturate((look.y - skyline) * 90.0) * Saturate((twig - crown * 0.22) * 25.0 + Saturate(-crown * 12.0));
  return mix(vec3(0.005, 0.009, 0.014) * (1.0 + 1.5 * uScreen.w), sky, clear);
}

// Thin slanting streaks, each column falling at a pace of its own.
float Rain(vec2 look) {
  float across = (look.x + look.y * 0.12) * 170.0;
  float seed = Hash(vec2(floor(across), 7.0));
  float along = fract(look.y * (1.5 + seed) + uEye.w * (2.0 + 1.5 * seed) + seed * 40.0);
  return Saturate(1.0 - along * 6.0) * Saturate(1.0 - abs(fract(across) - 0.5) * 3.0) * seed;
}

// Water on the pane, as the slope of its surface: beads that linger and drops that run down.
vec2 Water(vec2 uv) {
  vec2 grid = uv * 34.0;
  float seed = Hash(floor(grid));
  vec2 bead = fract(grid) - 0.3 - 0.4 * fract(seed * vec2(17.0, 91.0));
  float size = 0.3 * fract(seed * 7.0 - uEye.w * 0.07) * step(0.45, seed);
  vec2 slope = bead * 4.0 * step(length(bead), size);

  float lane = uv.x * 14.0 + 0.14 * sin(uv.y * 13.0 + 2.0 * sin(uv.y * 5.0 + uv.x * 9.0));
  float pace = Hash(vec2(floor(lane), 1.0));
  float trail = fract(uv.y * 0.7 - uEye.w * (0.06 + 0.2 * pace) + pace * 9.0);
  trail *= trail;
  float across = fract(lane) - 0.5;
  return slope + vec2(across * 9.0, -0.6) * step(abs(across), 0.09 * trail * trail);
}

void main() {
  vec3 ray = vPosition - uEye.xyz;
  vec2 look = vec2(atan(ray.x + ray.z, ray.z - ray.x), ray.y / (length(ray.xz) + 1e-3));
#ifdef GLASS
  vec2 water = Water(vUv);
  vec3 color = Sky(look + water * 0.22) * (1.0 + 0.9 * Saturate(water.y));
  color += vec3(0.014, 0.022, 0.034) * (Rain(look) * 2.0 + 0.2);
#ifdef TORCH
  vec4 projected = uTorchMatrix * vec4(vPosition, 1.0);
  float beam = projected.w > 0.0 ? Beam(projected.xy / projected.w * 2.0 - 1.0) : 0.0;
  float film = 0.02 + 0.04 * Noise(vUv * vec2(9.0, 2.5)) + 0.25 * Saturate(water.y);
  color += uTorchColor.rgb * (beam * TorchFalloff(dot(ray, ray)) * film);
#endif
  color = mix(color, uFog.rgb, 0.6 * FogAmount(length(ray)));
#else
  vec3 color = Sky(look) * 0.55;
#endif
  oColor = vec4(ToDisplay(color), 1.0);
}
#endif
