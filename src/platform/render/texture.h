// A picture that can be drawn. It is decoded and handed to the GPU when it is first drawn, so a run that never draws
// needs no window and decodes nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/render/bitmap.h"

class Texture;
class TextureStorage;
using TextureRef = std::shared_ptr<Texture>;

class Texture {
 public:
  /// From the bytes of a PNG or JPEG file; null when they do not begin as one. Damage further in is logged under
  /// `name` at the first draw, and the texture then shows nothing.
  static TextureRef FromEncoded(std::string bytes, std::string name);
  static TextureRef FromBitmap(Bitmap bitmap, std::string name = {});

  Texture(std::unique_ptr<TextureStorage> storage, PixelSize size, bool opaque, std::string name);
  ~Texture();

  const std::string& Name() const { return name_; }
  PixelSize Size() const { return size_; }
  /// Whether every pixel hides what is behind it, as in any JPEG. Opaque pictures are much cheaper to draw.
  bool IsOpaque() const { return opaque_; }
  /// The bitmap that it was made from, until it is first drawn; otherwise null.
  const Bitmap* Pixels() const;

  /// Whether it has been handed to the GPU, which it is at its first draw, at a cost of some milliseconds.
  bool IsUploaded() const;

  /// The GPU's side of the texture, for the renderer.
  TextureStorage& Storage() const { return *storage_; }

 private:
  std::unique_ptr<TextureStorage> storage_;
  PixelSize size_;
  bool opaque_;
  std::string name_;
};
