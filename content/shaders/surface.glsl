// Every lit or unlit mesh. Baked light comes from a lightmap (LIGHTMAP), from one texel of it for
// each vertex (VERTEX_LIGHT) or from an ambient cube; the torch and moving lights are added on top.
// A level's vertices that have a texel of their own give it negated, so that furniture can share a
// draw with the walls of its material, which takes both symbols.
#include "placement.glsl"

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;
#ifdef LIGHTMAP
VARYING vec2 vLightUv;
#endif
#if !defined(LIGHTMAP) || defined(VERTEX_LIGHT)
VARYING vec3 vLight;
#endif
#if defined(LIGHTMAP) && defined(VERTEX_LIGHT)
VARYING float vOwnTexel;
#endif

uniform sampler2D uLightmap;
uniform vec4 uParams; // roughness, metallic, tiling, dissolve

#ifdef VERTEX
layout(location = 6) in vec2 aLightTexel;
uniform vec4 uTint;
uniform vec4 uAmbientCube[6];

void main() {
  mat4x3 placement = Placement();
  vPosition = placement * vec4(aPosition, 1.0);
  vNormal = normalize(placement * vec4(aNormal, 0.0));
  vUv = aUv * uParams.z;
  vColor = vec4(aColor.rgb * aColor.rgb, aColor.a) * uTint;
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
#ifdef LIGHTMAP
  vLightUv = aLightTexel / vec2(textureSize(uLightmap, 0));
#endif
#ifdef VERTEX_LIGHT
  vec4 baked = texelFetch(uLightmap, ivec2(abs(aLightTexel)), 0);
  vLight = baked.rgb * baked.rgb * LIGHT_RANGE;
#ifdef LIGHTMAP
  vOwnTexel = aLightTexel.x < 0.0 ? 1.0 : 0.0;
  if (aLightTexel.x < 0.0) vColor.rgb *= baked.a;
#else
  vColor.rgb *= baked.a;
#endif
#endif
#if !defined(LIGHTMAP) && !defined(VERTEX_LIGHT)
  vec3 along = max(vNormal, 0.0) * vNormal;
  vec3 against = min(vNormal, 0.0) * vNormal;
  vLight = (uAmbientCube[0] * along.x + uAmbientCube[1] * against.x + uAmbientCube[2] * along.y +
            uAmbientCube[3] * against.y + uAmbientCube[4] * along.z + uAmbientCube[5] * against.z).rgb;
#endif
}

#else
uniform sampler2D uAlbedo;
uniform sampler2D uNormalMap;
uniform sampler2DShadow uShadowMap;
uniform vec4 uEmission;    // and in w how much of the torch's light this mesh takes
uniform vec4 uLamps[4];    // two baked lamps: position, colour
uniform vec4 uLights[9];   // three moving lights: position and 1 / range², colour, cone

const float kSharpen = -0.6; // mipmap bias: floors are mostly seen at a slant

struct Surface {
  vec3 normal;
  vec3 toEye;
  float alpha2; // roughness to the fourth power
};

// A GGX lobe with the usual one-term fit for visibility and Fresnel.
float Glint(Surface surface, vec3 toLight) {
  vec3 halfway = toLight + surface.toEye;
  float length2 = dot(halfway, halfway) + 1e-4;
  float facing = dot(surface.normal, halfway);
  float d = facing * facing / length2 * (surface.alpha2 - 1.0) + 1.0001;
  return 1.6 * surface.alpha2 / (d * d * max(length2, 0.2));
}

#ifdef NORMAL_MAP
// The tangent frame comes from screen-space derivatives, so meshes carry no tangents.
vec3 Perturb(vec3 normal, vec2 slope) {
  vec3 acrossX = cross(normal, dFdx(vPosition));
  vec3 acrossY = cross(dFdy(vPosition), normal);
  vec2 uvX = dFdx(vUv);
  vec2 uvY = dFdy(vUv);
  vec3 tangent = acrossY * uvX.x + acrossX * uvY.x;
  vec3 bitangent = acrossY * uvX.y + acrossX * uvY.y;
  float scale = inversesqrt(max(dot(tangent, tangent), dot(bitangent, bitangent)) + 1e-30);
  scale = dot(dFdx(vPosition), acrossY) < 0.0 ? -scale : scale;
  return normalize(normal + (tangent * slope.x + bitangent * slope.y) * scale);
}
#endif

// A baked lamp's diffuse light is in the lightmap already; it adds relief and a reflection.
void AddLamp(Surface surface, vec3 bump, vec3 position, vec3 color, inout vec3 shine,
             inout vec2 relief) {
  vec3 toLamp = position - vPosition;
  float distance2 = dot(toLamp, toLamp);
  toLamp *= inversesqrt(distance2);
  vec3 arriving = color * (Saturate(dot(surface.normal, toLamp)) / (1.0 + distance2));
  shine += arriving * (Glint(surface, toLamp) * Saturate(toLamp.y * 3.0 + 0.6)); // lamps shine down
  relief += vec2(dot(bump, toLamp), 1.0) * Luma(arriving);
}

void AddLight(Surface surface, vec4 position, vec4 color, vec4 cone, inout vec3 diffuse,
              inout vec3 shine) {
  vec3 toLight = position.xyz - vPosition;
  float distance2 = dot(toLight, toLight);
  toLight *= inversesqrt(distance2);
  float window = Saturate(1.0 - distance2 * position.w);
  float falloff = window * window / (1.0 + distance2 * color.w);
  falloff *= Saturate(dot(cone.xyz, toLight) + cone.w) * Saturate(dot(surface.normal, toLight));
  diffuse += color.rgb * falloff;
  shine += color.rgb * (falloff * Glint(surface, toLight));
}

#ifdef LIGHTMAP
// Grime is brown where it is thin and black where it is thick. It dulls a wall, but on the floor it
// is where the water stands.
vec3 FromLightmap(vec3 smoothNormal, inout vec4 base, inout float roughness) {
  vec4 baked = textureLod(uLightmap, vLightUv, 0.0);
  base.rgb *= baked.a * mix(vec3(1.0, 0.74, 0.42), vec3(1.0), baked.a);
  float wet = Saturate(smoothNormal.y * (0.68 - baked.a) * 9.0);
  roughness = mix(mix(0.7, roughness, Saturate(baked.a * 1.4)), 0.2, wet * 0.85);
  return baked.rgb * baked.rgb * LIGHT_RANGE;
}
#endif

float Shadow(vec3 at) {
#if QUALITY == 2
  const float kStep = 0.0013;
  return 0.25 * (texture(uShadowMap, at + vec3(kStep, kStep * 0.4, 0)) +
                 texture(uShadowMap, at + vec3(-kStep * 0.4, kStep, 0)) +
                 texture(uShadowMap, at + vec3(-kStep, -kStep * 0.4, 0)) +
                 texture(uShadowMap, at + vec3(kStep * 0.4, -kStep, 0)));
#else
  return textureLod(uShadowMap, at, 0.0);
#endif
}

void main() {
  vec4 base = vColor;
#ifdef ALBEDO_MAP
  vec4 texel = texture(uAlbedo, vUv, kSharpen);
  base *= vec4(texel.rgb * texel.rgb, texel.a);
#endif
#ifdef CUTOUT
  if (base.a < 0.5) discard;
#endif
  vec3 color = uEmission.rgb;
#ifdef ALBEDO_MAP
  color *= texel.rgb;
#endif
#ifdef DISSOLVE
  // Through a gap the far side of a shell shows its inside, flat and dark: only outsides dissolve.
  if (!gl_FrontFacing) discard;
  vec2 smoke = vec2(vPosition.x + vPosition.z, vPosition.y - uEye.w * 0.12);
  float solid = 0.65 * Noise(smoke * 9.0) + 0.35 * Noise(smoke * 37.0) - uParams.w;
  if (solid < 0.0) discard;
  color += vec3(0.12, 0.2, 0.26) * Saturate(1.0 - solid * 22.0);
#endif

  vec3 toEye = uEye.xyz - vPosition;
  float away = length(toEye);

#ifdef UNLIT
  color += base.rgb;
  oColor = vec4(sqrt(mix(color, uFog.rgb, FogAmount(away))), base.a);
#else
  toEye /= away;
  vec3 smoothNormal = vNormal * (inversesqrt(dot(vNormal, vNormal)) * (gl_FrontFacing ? 1.0 : -1.0));
  float roughness = uParams.x;
  vec3 normal = smoothNormal;
#ifdef NORMAL_MAP
  vec4 detail = texture(uNormalMap, vUv, kSharpen);
  normal = Perturb(normal, detail.xy * 2.0 - 1.0);
  roughness *= detail.a;
#endif

#if defined(LIGHTMAP) && defined(VERTEX_LIGHT)
  vec3 diffuse = vLight;
  if (vOwnTexel < 0.5) diffuse = FromLightmap(smoothNormal, base, roughness);
#elif defined(LIGHTMAP)
  vec3 diffuse = FromLightmap(smoothNormal, base, roughness);
#else
  vec3 diffuse = vLight;
#endif
  roughness = max(roughness, 0.2);
  roughness *= roughness;
  Surface surface = Surface(normal, toEye, roughness * roughness);

  vec3 shine = vec3(0.0);
  vec2 relief = vec2(0.0, 0.02);
  vec3 bump = normal - smoothNormal;
  AddLamp(surface, bump, uLamps[0].xyz, uLamps[1].rgb, shine, relief);
  AddLamp(surface, bump, uLamps[2].xyz, uLamps[3].rgb, shine, relief);
  shine *= Saturate(Luma(diffuse) / relief.y - 0.15); // a lamp in shadow does not reflect
  diffuse *= max(1.0 + relief.x / relief.y + bump.y * 0.5, 0.2);
  float grazing = 1.0 - Saturate(dot(normal, toEye));
  grazing *= grazing;
  shine += diffuse * (0.3 + grazing * grazing * 3.0 * (1.0 - roughness));

#ifdef MOVING_LIGHTS
  AddLight(surface, uLights[0], uLights[1], uLights[2], diffuse, shine);
  AddLight(surface, uLights[3], uLights[4], uLights[5], diffuse, shine);
  AddLight(surface, uLights[6], uLights[7], uLights[8], diffuse, shine);
#endif

  vec3 haze = vec3(0.0);
#ifdef TORCH
  vec3 toTorch = uTorchPosition.xyz - vPosition;
  float distance2 = dot(toTorch, toTorch);
  toTorch *= inversesqrt(max(distance2, 1e-6));
  vec4 projected = uTorchMatrix * vec4(vPosition + smoothNormal * (0.006 + 0.004 * away), 1.0);
  vec3 at = projected.xyz / max(projected.w, 1e-3);
  float beam = projected.w > 0.0 ? Beam(at.xy * 2.0 - 1.0) : 0.0;
  float facing = Saturate(dot(normal, toTorch) * 0.85 + 0.15);
  vec3 arriving = uTorchColor.rgb * (TorchFalloff(distance2) * facing * uEmission.w);
  float direct = beam * Shadow(at);
  diffuse += arriving * (direct + 0.012); // the rest has bounced off whatever the beam hit
  // Cloth and hair have no sheen at all, or the torch would turn their darks grey.
  shine += arriving * (direct * Glint(surface, toTorch) * (1.0 - surface.alpha2 * surface.alpha2));
  haze = uTorchColor.rgb * (uTorchColor.w * beam * away / (away + 4.0) * uEmission.w);
#endif

  color += base.rgb * diffuse * (1.0 - 0.7 * uParams.y) + shine * mix(vec3(0.04), base.rgb * 0.6, uParams.y);
  oColor = vec4(ToDisplay(mix(color, uFog.rgb, FogAmount(away)) + haze), base.a);
#endif
}
#endif
