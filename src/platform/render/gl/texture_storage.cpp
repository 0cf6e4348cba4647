#include "platform/render/gl/texture_storage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/texture_loader.h"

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
/// Settles how the bound, new texture is sampled, and gives it room for its copies where asked, with the sink that
/// fills them in.
std::optional<ReducedCopies> SetUpBound(PixelSize size, bool withReducedCopies) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (!withReducedCopies) return std::nullopt;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, DrawList::kReducedLevels);
  // Said before the pixels come, this has the driver set the room aside as it makes the texture, rather than make it
  // once for the pixels and once more with the room. The sampler still chooses the copy.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // The full size first: the driver guesses the whole texture from the first level it is told of, and told of a
  // halved copy first it would set aside room for one twice the size, then make the texture twice more.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return CopiesOfBound(size);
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

void Retire(GLuint texture) {
  if (texture == 0) return;
  Retired& retired = RetiredTextures();
  if (retired.context != gl::ContextId()) retired = {.context = gl::ContextId()};
  retired.textures.push_back(texture);
}
}  // namespace

TextureStorage::~TextureStorage() {
  // A texture that the loader is still filling in is the loader's to delete.
  if (load_ && object_.Exists()) {
    const bool isDone = gl::TextureLoader::GiveUp(*load_);
    if (!remade_) {
      if (!isDone) object_.Release();
    } else if (isDone) {
      Retire(remade_);
    }
  }
  Retire(object_.Release());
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

bool TextureStorage::IsMadeElsewhere(bool withReducedCopies) const {
  if (load_) return true;
  if (!gl::TextureLoader::IsRunning()) return false;
  if (!object_.Exists()) return IsLoadable();
  return KeepsItsPixels() && IsMade() && withReducedCopies && !hasReducedCopies_;
}

bool TextureStorage::Make(bool withReducedCopies, Deadline deadline) {
  const bool mayWait = deadline == Deadline::max();
  if (load_ && !TakeLoad(mayWait)) return false;
  if (IsMadeElsewhere(withReducedCopies)) {
    if (object_.Exists()) {
      BeginRemakeWithCopies();
    } else {
      BeginLoad(withReducedCopies);
    }
    if (!TakeLoad(mayWait)) return false;
  }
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
    hasRoomForReducedCopies_ = withReducedCopies;
    hasReducedCopies_ = false;
    makingCopies_ = SetUpBound(size_, withReducedCopies);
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

void TextureStorage::BeginLoad(bool withReducedCopies) {
  hasRoomForReducedCopies_ = withReducedCopies;
  hasReducedCopies_ = false;
  isMaking_ = true;
  loadMadeCopies_ = std::make_shared<bool>(false);
  load_ = gl::TextureLoader::Begin(object_.Name(), [work = LoadElsewhere(), size = size_, withReducedCopies,
                                                    madeCopies = loadMadeCopies_](const gl::TextureLoad& load) {
    std::optional<ReducedCopies> copies = SetUpBound(size, withReducedCopies);
    const bool isSound = work(copies ? &*copies : nullptr, [&load] { return load.IsWanted(); });
    if (copies) {
      copies->Finish();
      *madeCopies = copies->IsComplete();
    }
    return isSound;
  });
}

void TextureStorage::BeginRemakeWithCopies() {
  glGenTextures(1, &remade_);
  loadMadeCopies_ = std::make_shared<bool>(false);
  load_ = gl::TextureLoader::Begin(
      remade_, [from = object_.Name(), size = size_, madeCopies = loadMadeCopies_](const gl::TextureLoad& load) {
        // Framebuffers are each context's own.
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
        std::optional<ReducedCopies> copies = SetUpBound(size, /*withReducedCopies=*/true);
        // A band at a time from the top, as the copies take the rows, so that the picture is never in memory whole.
        constexpr int kBandRows = 32;
        Bitmap band;
        for (int top = size.height; top > 0 && load.IsWanted(); top -= kBandRows) {
          const int rows = std::min(kBandRows, top);
          if (band.Height() != rows) band = Bitmap({size.width, rows});
          glReadPixels(0, top - rows, size.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.Pixels().data());
          glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, top - rows, 0, top - rows, size.width, rows);
          band.FlipVertically();
          copies->Add(band);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        copies->Finish();
        *madeCopies = copies->IsComplete();
        return true;
      });
}

bool TextureStorage::TakeLoad(bool wait) {
  // Its texture went with the context that it was begun in.
  if (!object_.Exists()) {
    load_.reset();
    remade_ = 0;
    isMaking_ = false;
    return true;
  }
  if (!load_->IsDone()) {
    if (!wait) return false;
    gl::TextureLoader::Wait(*load_);
    if (!load_->IsDone()) return false;
  }
  const bool isSound = load_->IsSound();
  hasReducedCopies_ = *loadMadeCopies_;
  load_.reset();
  loadMadeCopies_.reset();
  isMaking_ = false;
  if (const GLuint remade = std::exchange(remade_, 0)) {
    if (isSound) {
      Retire(object_.Replace(remade));
      hasRoomForReducedCopies_ = true;
      return true;
    }
    // The loader ran short: the copies are made here, in the texture as it is.
    Retire(remade);
    glBindTexture(GL_TEXTURE_2D, object_.Name());
    hasReducedCopies_ = true;
    MakeReducedCopiesFromTexture();
    return true;
  }
  if (!isSound) {
    glBindTexture(GL_TEXTURE_2D, object_.Name());
    OnDamaged();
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
