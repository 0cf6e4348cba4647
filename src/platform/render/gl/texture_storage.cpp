#include "platform/render/gl/texture_storage.h"

#include <utility>
#include <vector>

#include "platform/render/draw_list.h"

namespace {
/// Gives the bound texture room for its copies, and a sink that fills them in.
ReducedCopies CopiesOfBound(PixelSize size) {
  for (int level = 1; level <= DrawList::kReducedLevels; ++level) {
    const PixelSize copy = ReducedCopies::SizeAt(size, level);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, copy.width, copy.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  return {size, DrawList::kReducedLevels, [size](int level, int top, Bitmap& rows) {
            rows.FlipVertically();
            const PixelSize copy = ReducedCopies::SizeAt(size, level);
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, copy.height - top - rows.Height(), rows.Width(), rows.Height(),
                            GL_RGBA, GL_UNSIGNED_BYTE, rows.Pixels().data());
          }};
}
/// Not run state, as textures belong to the window's context, which may span several runs.
struct Retired {
  int context = 0;
  std::vector<GLuint> textures;
};

Retired& RetiredTextures() {
  static Retired retired;
  return retired;
}
}  // namespace

TextureStorage::~TextureStorage() {
  const GLuint name = object_.Release();
  if (name == 0) return;
  Retired& retired = RetiredTextures();
  if (retired.context != gl::ContextId()) retired = {.context = gl::ContextId()};
  retired.textures.push_back(name);
}

void TextureStorage::DeleteRetired(Deadline deadline) {
  Retired& retired = RetiredTextures();
  if (retired.context != gl::ContextId()) retired = {.context = gl::ContextId()};
  std::vector<GLuint>& textures = retired.textures;
  while (!textures.empty()) {
    glDeleteTextures(1, &textures.back());
    textures.pop_back();
    if (WorkClock::now() >= deadline) return;
  }
}

void TextureStorage::Bind(bool withReducedCopies) { Make(withReducedCopies, Deadline::max()); }

bool TextureStorage::IsReady(bool withReducedCopies) const {
  return IsMade() && (!withReducedCopies || (hasRoomForReducedCopies_ && hasReducedCopies_));
}

bool TextureStorage::Make(bool withReducedCopies, Deadline deadline) {
  const bool isNew = !object_.Exists();
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  if (isNew || isMaking_) {
    if (!MakePixels(isNew, withReducedCopies, deadline)) return false;
  }
  if (withReducedCopies && !std::exchange(hasRoomForReducedCopies_, true)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, DrawList::kReducedLevels);
  }
  Refresh();

  if (withReducedCopies && !std::exchange(hasReducedCopies_, true)) MakeReducedCopiesFromTexture();
  return true;
}

bool TextureStorage::MakePixels(bool isNew, bool withReducedCopies, Deadline deadline) {
  if (isNew) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    hasRoomForReducedCopies_ = withReducedCopies;
    hasReducedCopies_ = false;
    makingCopies_.reset();
    if (withReducedCopies) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, DrawList::kReducedLevels);
      // Said before the pixels come, this has the driver set the room aside as it makes the texture, rather than make
      // it once for the pixels and once more with the room. The sampler still chooses the copy.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
      // The full size first: the driver guesses the whole texture from the first level it is told of, and told of a
      // halved copy first it would set aside room for one twice the size, then make the texture twice more.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.width, size_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      makingCopies_.emplace(CopiesOfBound(size_));
    }
    isMaking_ = true;
  }
  if (!Create(makingCopies_ ? &*makingCopies_ : nullptr, deadline)) return false;
  isMaking_ = false;
  if (makingCopies_) {
    makingCopies_->Finish();
    hasReducedCopies_ = makingCopies_->IsComplete();
    makingCopies_.reset();
  }
  return true;
}

void TextureStorage::MakeReducedCopiesFromTexture() {
  GLint drawing = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  gl::Object reading{glGenFramebuffers, glDeleteFramebuffers};
  glBindFramebuffer(GL_FRAMEBUFFER, reading.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object_.Name(), 0);
  const Bitmap pixels = gl::ReadFramebuffer(size_);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));

  ReducedCopies copies = CopiesOfBound(size_);
  copies.Add(pixels);
  copies.Finish();
}
