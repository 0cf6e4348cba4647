#include "platform/render/gl/texture_storage.h"

#include <utility>

#include "platform/render/draw_list.h"

void TextureStorage::AllowReducedCopies() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, DrawList::kReducedLevels);
}

void TextureStorage::Bind(int level) {
  const bool isNew = !object_.Exists();
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  if (isNew) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    hasReducedCopies_ = false;
    baseLevel_ = 0;
    Create();
  }
  Refresh();

  if (level > 0 && !std::exchange(hasReducedCopies_, true)) {
    AllowReducedCopies();
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  // Plain filtering of one chosen copy: sampling through all of them would cost a level of detail for every pixel.
  if (std::exchange(baseLevel_, level) != level) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
}
