/*
 * Links the shared vertex program with the shader's fragment source, put behind a common prelude,
 * and remembers the outcome for Use().
 */
#include "platform/render/gl/program.h"

#include <array>
#include <string>

#include "platform/scene/log.h"

namespace gl {
namespace {
std::string InfoLog(GLuint object, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
  // Zeroed, so it reads as empty if GL writes nothing; 1023 characters at most.
  std::array<GLchar, 1024> text{};
  read(object, text.size(), nullptr, text.data());
  return text.data();
}

/// Answers what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  std::string remarks = InfoLog(shader, glGetShaderInfoLog);
  // Only marks it: being attached, the shader lives until the program is deleted.
  glDeleteShader(shader);
  return remarks;
}
}  // namespace

Program::Program(const Shader& shader) {
  std::string remarks = Attach(name_, GL_VERTEX_SHADER, std::string(shaders::kVertexProgram));
  remarks += Attach(name_, GL_FRAGMENT_SHADER, std::string(shaders::kFragmentPrelude).append(shader.source));
  glLinkProgram(name_);

  GLint status = GL_FALSE;
  // A stage that failed to compile fails the link too, so this one check covers both.
  glGetProgramiv(name_, GL_LINK_STATUS, &status);
  linked_ = status == GL_TRUE;
  if (!linked_) {
    Log::Error("The shader " + std::string(shader.name) + " does not compile: " + remarks +
               InfoLog(name_, glGetProgramInfoLog));
  }
}

Program::~Program() {
  // In a newer context the same number may name another program.
  if (context_ == ContextId()) glDeleteProgram(name_);
}

bool Program::Use() const {
  if (linked_) glUseProgram(name_);
  return linked_;
}

}  // namespace gl
