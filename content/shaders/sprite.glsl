// Particles and the halos of lamps: soft discs in premultiplied alpha, so that glowing and
// covering sprites share one draw call. Gizmo lines are sprites that are all centre.
VARYING vec2 vCorner;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
void main() {
  vCorner = aUv;
  vColor = aColor * (1.0 - FogAmount(distance(aPosition, uEye.xyz)) * 0.7);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
void main() {
  float r2 = dot(vCorner, vCorner);
  float disc = Saturate(1.0 - r2);
  oColor = vColor * (disc * disc / (1.0 + 3.0 * r2));
}
#endif
