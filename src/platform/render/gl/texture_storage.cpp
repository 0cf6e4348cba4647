#include "platform/render/gl/texture_storage.h"

#include <utility>

namespace {
/// Halvings. With more, neighbours in an atlas would bleed into each other.
constexpr int kReducedCopies = 2;
}  // namespace

void TextureStorage::AllowReducedCopies() { glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReducedCopies); }

void TextureStorage::Bind(bool small) {
  const bool isNew = !object_.Exists();
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  if (isNew) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    hasReducedCopies_ = false;
    Create();
  }
  Refresh();

  if (!small) return;
  if (!std::exchange(hasReducedCopies_, true)) {
    AllowReducedCopies();
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}
