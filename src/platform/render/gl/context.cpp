/*
 * Numbers the contexts from 1 up, so that an object can tell by the number it was made under
 * whether its name still holds or went with an earlier context.
 */
#include "platform/render/gl/context.h"

namespace gl {
namespace {
// Not run state: a window may span several runs.
int contextsMade = 0;
int currentContext = 0;
}  // namespace

int ContextId() { return currentContext; }

void OnContextCreated() { currentContext = ++contextsMade; }

void OnContextDestroyed() { currentContext = 0; }

Bitmap ReadFramebuffer(PixelSize size) {
  Bitmap bitmap(size);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  // GL hands the rows over from the bottom up.
  bitmap.FlipVertically();
  return bitmap;
}

Object::~Object() {
  if (Exists()) delete_(1, &name_);
}

GLuint Object::Release() {
  const GLuint name = Exists() ? name_ : 0;
  context_ = 0;
  return name;
}

GLuint Object::Replace(GLuint name) {
  // Before the new context number is stored, since that number decides whether the old name still
  // counts.
  const GLuint replaced = Release();
  name_ = name;
  context_ = ContextId();
  return replaced;
}

GLuint Object::Name() {
  if (!Exists()) {
    generate_(1, &name_);
    context_ = ContextId();
  }
  return name_;
}

}  // namespace gl
