// A thread of its own that hands pictures to the GPU, in a context that shares its textures with the window's, so
// that the driver's making and clearing of a large texture's memory, and the decoding of its pixels, cost the frame
// nothing. The window starts it and stops it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include <GLES3/gl3.h>

struct SDL_Window;

namespace gl {

/// One texture to be filled in on the loader's thread. The main thread asks after it, waits for it or gives it up.
class TextureLoad {
 public:
  /// Run on the loader's thread with the texture bound and the loader's context current. Answers whether the pixels
  /// came out as they said; if not, the texture is left to the main thread to mend. Work that asks IsWanted() as it
  /// goes may stop when the answer is no.
  using Work = std::function<bool(const TextureLoad& load)>;

  TextureLoad(GLuint texture, Work work) : texture_(texture), work_(std::move(work)) {}

  /// Whether the GPU holds everything that the work handed over, so that the window's context may draw it.
  bool IsDone() const;
  /// Once done: whether the pixels came out as they said.
  bool IsSound() const;
  /// False once the texture has been given up.
  bool IsWanted() const { return !isGivenUp_; }

 private:
  friend class TextureLoader;

  GLuint texture_;
  Work work_;
  /// Guarded by the loader's lock.
  bool isDone_ = false;
  bool isSound_ = false;
  /// Set under the lock, and read without it by the work.
  std::atomic<bool> isGivenUp_ = false;
};

class TextureLoader {
 public:
  /// Starts the thread, with a context that shares the objects of `window`'s `context`, which is current. False where
  /// the driver cannot have two contexts; pictures are then handed over on the main thread.
  static bool Start(SDL_Window* window, void* context);
  /// Waits for the texture being filled in, drops those not yet begun, and stops the thread. Call while the window's
  /// context is current, before it goes.
  static void Stop();
  static bool IsRunning();

  /// Has `texture` filled in by `work` on the loader's thread, after the loads asked for before it.
  static std::shared_ptr<TextureLoad> Begin(GLuint texture, TextureLoad::Work work);
  /// Waits until `load` is done.
  static void Wait(const TextureLoad& load);
  /// For a texture that goes before its load is done: the loader deletes it once it is no longer filling it in.
  /// Answers true where the load was done after all, and the texture is the caller's to delete.
  static bool GiveUp(TextureLoad& load);

 private:
  static void Run();
};

}  // namespace gl
