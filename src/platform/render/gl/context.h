// What everything that holds GL objects needs to know about the context.
#pragma once

#include <GLES3/gl3.h>

#include "platform/render/bitmap.h"

namespace gl {

/// Tells the current context from earlier ones, whose objects went with them. 0 while there is none.
int ContextId();
void OnContextCreated();
void OnContextDestroyed();

/// Reads the bound framebuffer, as it is stored (premultiplied).
Bitmap ReadFramebuffer(PixelSize size);

/// One GL object, deleted with its owner unless its context has gone first.
class Object {
 public:
  using Generate = void (*)(GLsizei, GLuint*);
  using Delete = void (*)(GLsizei, const GLuint*);

  Object(Generate generate, Delete destroy) : generate_(generate), delete_(destroy) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  bool Exists() const { return context_ != 0 && context_ == ContextId(); }
  /// Makes the object on first use.
  GLuint Name();
  /// Gives the object up without deleting it, which is then the caller's business; 0 when there is none.
  GLuint Release();
  /// Takes over `name`, of the current context, in place of the object it had, which is given up as by Release().
  GLuint Replace(GLuint name);

 private:
  Generate generate_;
  Delete delete_;
  GLuint name_ = 0;
  int context_ = 0;
};

}  // namespace gl
