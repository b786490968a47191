/*
 * Builds a shader program from one source file and a set of feature bits, and sets its uniforms.
 * The constructor writes the bits as defines ahead of the shared and the chosen source, compiles
 * that text once for each stage, links it, then looks up every uniform and ties the samplers to
 * their texture units. Set reaches the program in use, so Use has to be called before it.
 */
#include "engine/render/detail/Program.h"

#include <fmt/core.h>

#include "engine/base/Data.h"
#include "engine/base/Files.h"
#include "engine/render/LevelData.h"
#include "engine/render/Model.h"

namespace Quorvale::Gpu {
namespace {

// The position in this list is the bit number in Feature, so the two must keep the same order.
// Features 9, which is 1 + 8, defines LIGHTMAP and ALBEDO_MAP.
constexpr std::array kFeatureSymbols{"LIGHTMAP",      "VERTEX_LIGHT",  "SKINNED",  "ALBEDO_MAP",
                                     "NORMAL_MAP",    "CUTOUT",        "DISSOLVE", "UNLIT",
                                     "TORCH",         "MOVING_LIGHTS", "GLASS",    "ABERRATION",
                                     "DEPTH_OF_FIELD"};

// Pastes each included file in place of its include, with the includes of that file already
// resolved. Names count from the shaders folder, not from the including file. A file included
// twice is pasted twice, and files that include each other would recurse without end.
std::string ReadSource(const std::string& file) {
  constexpr std::string_view kInclude = "#include \"";
  std::string source = ReadFile(ContentPath("shaders/" + file));
  for (auto at = source.find(kInclude); at != std::string::npos; at = source.find(kInclude)) {
    const std::size_t name = at + kInclude.size();
    const std::size_t end = source.find('"', name);
    source.replace(at, end + 1 - at, ReadSource(source.substr(name, end - name)));
  }
  return source;
}

GLuint Attach(GLuint program, GLenum stage, const std::string& source, const std::string& file) {
  const GLuint shader = glCreateShader(stage);
  // The version has to be the first line of the text, so it stands before the defines. Both stages
  // compile the same source, and VERTEX tells them apart.
  const std::array parts{"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "",
                         source.c_str()};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // Once it is detached.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  // A longer message is cut to fit, and still ends in a zero.
  std::array<char, 1024> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  throw ContentError(fmt::format("shaders/{}: {}", file, message.data()));
}

// The shader's name for a uniform is the enumerator with a u before it, as uTint for Tint. One
// that is absent, or that the shader never uses, gives -1, which the glUniform calls ignore.
template <class Enum>
GLint Locate(GLuint program, Enum name) {
  return glGetUniformLocation(program, fmt::format("u{}", EnumName(name)).c_str());
}

}  // namespace

Program::Program(Shader shader, unsigned features, int quality) {
  std::string file = fmt::format("{}.glsl", EnumName(shader));
  // Only the first letter is lowered: Surface is read from surface.glsl.
  file[0] = static_cast<char>(std::tolower(file[0]));
  // Quality is part of the text, so a program serves a single quality level.
  std::string source =
      fmt::format("#define QUALITY {}\n#define MAX_JOINTS {}\n#define LIGHT_RANGE {:.1f}\n",
                  quality, Model::kMaxJoints, kLightRange);
  for (std::size_t bit = 0; bit < kFeatureSymbols.size(); ++bit) {
    if (features & (1U << bit)) source += fmt::format("#define {}\n", kFeatureSymbols[bit]);
  }
  source += ReadSource("common.glsl") + ReadSource(file);
  const std::array stages{Attach(program_, GL_VERTEX_SHADER, source, file),
                          Attach(program_, GL_FRAGMENT_SHADER, source, file)};
  glLinkProgram(program_);
  // A shader already marked for deletion is freed once it is detached.
  for (const GLuint stage : stages) glDetachShader(program_, stage);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    std::array<char, 1024> message{};
    glGetProgramInfoLog(program_, message.size(), nullptr, message.data());
    throw ContentError(fmt::format("shaders/{}: {}", file, message.data()));
  }

  // glUniform1i below acts on the current program.
  Use();
  for (int i = 0; i < std::ssize(locations_); ++i)
    locations_[i] = Locate(program_, static_cast<Uniform>(i));
  // Sampler i reads texture unit i for the life of the program. Units from Upload onwards have no
  // sampler.
  for (int i = 0; i < static_cast<int>(Unit::Upload); ++i)
    glUniform1i(Locate(program_, static_cast<Unit>(i)), i);
}

// Needs at least one value, since the first is read to find the address.
void Program::Set(Uniform uniform, std::span<const Vec4> values) const {
  glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

void Program::Set(Uniform uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// Each matrix has four columns of three rows. An empty span is passed over, as there would be no
// first element to point at.
void Program::Set(Uniform uniform, std::span<const glm::mat4x3> values) const {
  if (values.empty()) return;
  glUniformMatrix4x3fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                       &values[0][0].x);
}

}  // namespace Quorvale::Gpu
