// A shader compiled for the GPU.
#pragma once

#include "platform/render/gl/context.h"
#include "platform/render/shader.h"

namespace gl {

class Program {
 public:
  /// A shader that does not compile is logged, and draws nothing.
  explicit Program(const Shader& shader);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  /// False when it did not compile.
  bool Use() const;
  /// -1, which GL ignores, for a name that the shader does not use.
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_ = glCreateProgram();
  int context_ = ContextId();
  bool linked_ = false;
};

}  // namespace gl
