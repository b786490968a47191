// Motes adrift in the torch's beam. They have no state: each one's place follows from its index
// and the time, wrapped into a box that travels with the torch.
VARYING vec3 vColor;

#ifdef VERTEX
const float kBox = 5.0;
void main() {
  float index = float(gl_VertexID);
  vec3 seed = vec3(Hash(vec2(index, 1.0)), Hash(vec2(index, 17.0)), Hash(vec2(index, 43.0)));
  float time = uEye.w;
  vec3 drift = sin(seed.yzx * 40.0 + time * (0.15 + 0.3 * seed.zxy)) * 0.14 + vec3(0.02, -0.025, 0.01) * time;
  vec3 offset = (fract(seed + (drift - uTorchPosition.xyz) / kBox) - 0.5) * kBox;
  vec4 position = vec4(uTorchPosition.xyz + offset, 1.0);
  vec4 projected = uTorchMatrix * position;
  float beam = projected.w > 0.9 ? Beam(projected.xy / projected.w * 2.0 - 1.0) : 0.0;
  float twinkle = 0.6 + 0.4 * sin(time * (1.0 + 3.0 * seed.x) + index);
  vColor = sqrt(uTorchColor.rgb * beam) * twinkle * 0.3 * Saturate(1.0 - dot(offset, offset) * 4.0 / (kBox * kBox));
  gl_Position = beam > 0.0 ? uViewProjection * position : vec4(2.0, 2.0, 2.0, 1.0);
  gl_PointSize = max(uScreen.z * (0.003 + 0.004 * seed.y) / gl_Position.w, 1.5);
}
#else
void main() {
  vec2 corner = gl_PointCoord * 2.0 - 1.0;
  oColor = vec4(vColor * Saturate(1.0 - dot(corner, corner)), 0.0);
}
#endif
