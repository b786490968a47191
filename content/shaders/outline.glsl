// A mesh in one colour, pushed out along its smoothed normals by a width in screen space.
#include "placement.glsl"
#ifdef VERTEX
layout(location = 7) in vec3 aSmoothNormal;
uniform vec4 uParams; // x: width in thousandths of the distance
void main() {
  mat4x3 placement = Placement();
  vec3 position = placement * vec4(aPosition, 1.0);
  vec3 outward = placement * vec4(aSmoothNormal, 0.0);
  outward *= inversesqrt(dot(outward, outward) + 1e-12);
  position += outward * distance(position, uEye.xyz) * uParams.x * 0.001;
  gl_Position = uViewProjection * vec4(position, 1.0);
}
#else
uniform vec4 uTint;
void main() { oColor = uTint; }
#endif
