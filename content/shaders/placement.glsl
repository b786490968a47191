// Takes a mesh's vertices to world space, for every shader that draws meshes.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

#if defined(SKINNED)
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4x3 uJoints[MAX_JOINTS];
mat4x3 Placement() {
  ivec4 joints = ivec4(aJoints);
  return uJoints[joints.x] * aWeights.x + uJoints[joints.y] * aWeights.y +
         uJoints[joints.z] * aWeights.z + uJoints[joints.w] * aWeights.w;
}
#elif defined(LIGHTMAP) || defined(VERTEX_LIGHT)
mat4x3 Placement() { return mat4x3(1.0); }
#else
uniform mat4 uModel;
mat4x3 Placement() { return mat4x3(uModel); }
#endif
#endif
