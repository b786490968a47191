// Put in front of every shader. Light is added up in linear space, and a gamma of 2 stands in for
// sRGB: a multiplication on the way in and a square root on the way out.
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
layout(location = 0) out vec4 oColor;
#endif

// Mirrors ViewUniforms.
layout(std140) uniform View {
  mat4 uViewProjection;
  mat4 uTorchMatrix;   // world to the torch's shadow map
  vec4 uEye;           // w: time
  vec4 uTorchPosition; // w: 1 / range²
  vec4 uTorchColor;    // w: brightness of its haze
  vec4 uFog;           // w: density
  vec4 uScreen;        // size in pixels, pixels a metre at one metre, lightning
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Luma(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

float Hash(vec2 p) {
  vec3 q = fract(p.xyx * vec3(0.1031, 0.1030, 0.0973));
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

float Noise(vec2 p) {
  vec2 cell = floor(p);
  vec2 t = p - cell;
  t = t * t * (3.0 - 2.0 * t);
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x),
             mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), t.x), t.y);
}

// A filmic curve, with a toe gentle enough to keep unlit rooms legible.
vec3 ToDisplay(vec3 x) { return sqrt(x * (x * 2.2 + 0.2) / (x * (x * 2.1 + 0.9) + 0.18)); }

float FogAmount(float away) {
  float depth = away * uFog.w;
  return 1.0 - 1.0 / (1.0 + depth * (1.0 + depth));
}

// What a cheap reflector throws: a hot spot, a dull gap, a ring and a wide spill.
// `at` runs from -1 to 1 across the cone.
float Beam(vec2 at) {
  float r2 = dot(at, at);
  float hot = 1.0 / (1.0 + r2 * (5.0 + r2 * 90.0));
  float ring = Saturate(1.0 - abs(r2 + at.x * at.y * 0.04 - 0.3) * 9.0);
  float spill = Saturate((1.0 - r2) * 1.9);
  return (hot + ring * ring * 0.07 + 0.24) * spill * spill;
}

// Flatter than the inverse square, so that a wall at arm's length does not burn out.
float TorchFalloff(float distance2) {
  float window = Saturate(1.0 - distance2 * uTorchPosition.w);
  return window / (1.35 + 0.042 * distance2);
}
