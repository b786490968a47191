// Flat quads, on the screen or in the world.
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
void main() {
  vUv = aUv;
  vColor = vec4(mix(aColor.rgb, sqrt(uFog.rgb), FogAmount(distance(aPosition, uEye.xyz))), aColor.a);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
uniform sampler2D uAlbedo;
void main() {
#ifdef ALBEDO_MAP
  oColor = vColor * texture(uAlbedo, vUv);
#else
  oColor = vColor;
#endif
}
#endif
