// The GPU's side of a texture. Each kind of texture says how its pixels get there.
#pragma once

#include "platform/render/gl/context.h"

class Bitmap;
class ReducedCopies;

class TextureStorage {
 public:
  explicit TextureStorage(PixelSize size) : size_(size) {}
  virtual ~TextureStorage() = default;

  /// Binds the texture to the active unit, with its pixels up to date, and with its halved copies where asked, which
  /// are made the first time that they are needed. Which copy is sampled is the sampler's business: changing the
  /// texture's own settings while a frame is being drawn would have the driver wait for all that came before.
  void Bind(bool withReducedCopies = false);
  GLuint Name() { return object_.Name(); }
  /// Whether the pixels are on the GPU yet.
  bool IsMade() const { return object_.Exists(); }

  virtual const Bitmap* Pixels() const { return nullptr; }

  /// The pixels have been drawn over, so the reduced copies are stale.
  void OnPixelsChanged() { hasReducedCopies_ = false; }

 protected:
  /// Gives the bound, new texture its size and pixels, bottom row first. Where `copies` is given, it is to be handed
  /// every row too, from the top; a kind that cannot do so leaves it be, and the copies are made from the texture.
  virtual void Create(ReducedCopies* copies) = 0;
  /// Brings the bound texture up to date.
  virtual void Refresh() {}

  PixelSize Size() const { return size_; }
  /// For pixels that turn out other than they said, as a damaged picture's do.
  void SetSize(PixelSize size) { size_ = size; }

 private:
  /// Reads the bound texture back, for a texture that was made before it was first drawn shrunk.
  void MakeReducedCopiesFromTexture();

  gl::Object object_{glGenTextures, glDeleteTextures};
  PixelSize size_;
  /// Whether the texture has room for its halved copies, which the driver sets aside, a third more, when the texture
  /// gets its size. Most pictures are never shown shrunk, so only those first drawn so get the room at once; another
  /// is moved into a larger texture when it first needs it.
  bool hasRoomForReducedCopies_ = false;
  bool hasReducedCopies_ = false;
};
