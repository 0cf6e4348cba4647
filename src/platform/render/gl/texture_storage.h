// The GPU's side of a texture. Each kind of texture says how its pixels get there.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/render/gl/context.h"
#include "platform/render/reduced_copies.h"
#include "platform/render/work_clock.h"

namespace gl {
class TextureLoad;
}

class TextureStorage {
 public:
  /// When a texture that is being made is to stop for the frame, by the processor time of the drawing thread.
  using Deadline = WorkClock::time_point;

  explicit TextureStorage(PixelSize size) : size_(size) {}
  /// The texture is deleted later, by DeleteRetired().
  virtual ~TextureStorage();

  /// Deletes textures that are no longer used: at least one, and more until `deadline`. The driver takes some
  /// milliseconds over each large one, so those of a screen that closes are better not deleted all in one frame.
  static void DeleteRetired(Deadline deadline);

  /// Binds the texture to the active unit, with its pixels up to date, and with its halved copies where asked, which
  /// are made the first time that they are needed. Which copy is sampled is the sampler's business: changing the
  /// texture's own settings while a frame is being drawn would have the driver wait for all that came before.
  void Bind(bool withReducedCopies = false);
  GLuint Name() { return object_.Name(); }
  /// Whether the pixels are on the GPU yet, all of them.
  bool IsMade() const { return object_.Exists() && !isMaking_; }
  /// Whether some of the pixels are on the GPU, and the rest are to follow.
  bool IsBeingMade() const { return object_.Exists() && isMaking_; }
  PixelSize Size() const { return size_; }
  /// Whether a bind would cost no more than binding.
  bool IsReady(bool withReducedCopies) const;
  /// Whether its pixels are being handed over, or are to be, on the loader's thread, which costs the frame nothing
  /// but asking after them.
  bool IsMadeElsewhere(bool withReducedCopies) const;
  /// Readies the texture ahead of its bind, and leaves it bound: at least a band of its pixels, and more until
  /// `deadline`. Answers whether it is ready; if not, a later call goes on where this one stopped. One made elsewhere
  /// is begun there, and waited for only without a deadline.
  bool Make(bool withReducedCopies, Deadline deadline);

  virtual const Bitmap* Pixels() const { return nullptr; }

  /// The pixels have been drawn over, so the reduced copies are stale.
  void OnPixelsChanged() { hasReducedCopies_ = false; }

 protected:
  /// Gives the bound, new texture its size and pixels, bottom row first. Where `copies` is given, it is to be handed
  /// every row too, from the top; a kind that cannot do so leaves it be, and the copies are made from the texture.
  /// A kind that can may stop once `deadline` has passed and answer false, to be called again, the texture bound
  /// and with the same copies, until it answers true.
  virtual bool Create(ReducedCopies* copies, Deadline deadline) = 0;
  /// Brings the bound texture up to date.
  virtual void Refresh() {}

  /// Hands the pixels of the bound texture over all at once, from pixels of its own, touching nothing of the storage,
  /// on whichever thread. `copies` as for Create(). Answers false for pixels that turn out damaged, or once
  /// `isWanted` says no, as for a texture that has gone meanwhile.
  using Work = std::function<bool(ReducedCopies* copies, const std::function<bool()>& isWanted)>;
  /// Whether the loader's thread may make the texture.
  virtual bool IsLoadable() const { return false; }
  /// Whether the kind's pixels stay as they are once made, so that the loader's thread may make the texture again
  /// with its halved copies, from what it shows.
  virtual bool KeepsItsPixels() const { return IsLoadable(); }
  /// Gives up its pixels to the loader's thread. Only for a loadable kind.
  virtual Work LoadElsewhere() { return {}; }
  /// On the main thread, with the texture bound, after Work answered false: mends it as Create() would have.
  virtual void OnDamaged() {}

  /// For pixels that turn out other than they said, as a damaged picture's do.
  void SetSize(PixelSize size) { size_ = size; }

 private:
  /// Hands over the pixels of the bound texture, which is new or being made.
  bool MakePixels(bool isNew, bool withReducedCopies, Deadline deadline);
  /// Reads the bound texture back, for a texture that was made before it was first drawn shrunk.
  void MakeReducedCopiesFromTexture();
  void BeginLoad(bool withReducedCopies);
  /// Has the loader's thread make a texture with room for the halved copies, from what this one shows.
  void BeginRemakeWithCopies();
  /// Takes over a load that is done, or waits for it where asked. Answers whether there is none left.
  bool TakeLoad(bool wait);

  gl::Object object_{glGenTextures, glDeleteTextures};
  PixelSize size_;
  /// Whether the texture has room for its halved copies, which the driver sets aside, a third more, when the texture
  /// gets its size. Most pictures are never shown shrunk, so only those first drawn so get the room at once; another
  /// is moved into a larger texture when it first needs it.
  bool hasRoomForReducedCopies_ = false;
  bool hasReducedCopies_ = false;
  /// Between the first call of Create() and the last, with the copies that are being filled in.
  bool isMaking_ = false;
  std::optional<ReducedCopies> makingCopies_;
  /// While the loader's thread hands the pixels over.
  std::shared_ptr<gl::TextureLoad> load_;
  /// Whether the load made all the halved copies. Written on the loader's thread before the load is done.
  std::shared_ptr<bool> loadMadeCopies_;
  /// The texture that the load makes in place of this one's; 0 where it fills in this one's.
  GLuint remade_ = 0;
};
