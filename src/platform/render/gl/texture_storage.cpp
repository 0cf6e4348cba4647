#include "platform/render/gl/texture_storage.h"

#include <utility>

#include "platform/render/draw_list.h"

void TextureStorage::Bind(bool withReducedCopies) {
  const bool isNew = !object_.Exists();
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  if (isNew) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    hasRoomForReducedCopies_ = false;
    hasReducedCopies_ = false;
  }
  if (withReducedCopies && !std::exchange(hasRoomForReducedCopies_, true)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, DrawList::kReducedLevels);
  }
  if (isNew) Create();
  Refresh();

  if (withReducedCopies && !std::exchange(hasReducedCopies_, true)) glGenerateMipmap(GL_TEXTURE_2D);
}
