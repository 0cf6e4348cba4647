#include "platform/render/gl/texture_loader.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <SDL.h>

namespace gl {
namespace {

struct Loader {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::shared_ptr<TextureLoad>> waiting;
  bool isStopping = false;
  /// Hidden: a context is made current with a window, and the window's own may be current on one thread only.
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::thread thread;
};

/// Not run state: it belongs to the window, which may span several runs.
Loader& TheLoader() {
  static Loader loader;
  return loader;
}

}  // namespace

void TextureLoader::Run() {
  Loader& loader = TheLoader();
  SDL_GL_MakeCurrent(loader.window, loader.context);
  for (;;) {
    std::shared_ptr<TextureLoad> load;
    {
      std::unique_lock lock(loader.mutex);
      loader.changed.wait(lock, [&] { return loader.isStopping || !loader.waiting.empty(); });
      if (loader.isStopping) break;
      load = std::move(loader.waiting.front());
      loader.waiting.pop_front();
      if (load->isGivenUp_) {
        glDeleteTextures(1, &load->texture_);
        continue;
      }
    }
    glBindTexture(GL_TEXTURE_2D, load->texture_);
    bool isSound = false;
    try {
      isSound = load->work_(*load);
    } catch (const std::exception&) {
      // As for pixels that are damaged: out of memory, say, for a picture that its size made too large.
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // The window's context may draw the texture only once the GPU has all of it.
    glFinish();
    // The pixels it read from are no longer wanted.
    load->work_ = {};
    const std::lock_guard lock(loader.mutex);
    load->isDone_ = true;
    load->isSound_ = isSound;
    if (load->isGivenUp_) glDeleteTextures(1, &load->texture_);
    loader.changed.notify_all();
  }
  SDL_GL_MakeCurrent(loader.window, nullptr);
  // SDL keeps what is current for each thread, and frees it by itself only for threads of its own making.
  SDL_TLSCleanup();
}

bool TextureLoad::IsDone() const {
  const std::lock_guard lock(TheLoader().mutex);
  return isDone_;
}

bool TextureLoad::IsSound() const {
  const std::lock_guard lock(TheLoader().mutex);
  return isSound_;
}

bool TextureLoader::Start(SDL_Window* window, void* context) {
  Loader& loader = TheLoader();
  if (loader.thread.joinable()) return true;
  loader.window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR);
  if (loader.window) {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    loader.context = SDL_GL_CreateContext(loader.window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making a context makes it current; the window's goes back, and the loader's is then free for its thread.
    SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), context);
  }
  if (loader.context) {
    loader.isStopping = false;
    try {
      loader.thread = std::thread(&TextureLoader::Run);
      return true;
    } catch (const std::system_error&) {
    }
    SDL_GL_DeleteContext(loader.context);
    loader.context = nullptr;
  }
  if (loader.window) SDL_DestroyWindow(std::exchange(loader.window, nullptr));
  SDL_ClearError();
  return false;
}

void TextureLoader::Stop() {
  Loader& loader = TheLoader();
  if (!loader.thread.joinable()) return;
  {
    const std::lock_guard lock(loader.mutex);
    loader.isStopping = true;
    // Their textures go with the window's context.
    loader.waiting.clear();
  }
  loader.changed.notify_all();
  loader.thread.join();
  SDL_GL_DeleteContext(std::exchange(loader.context, nullptr));
  SDL_DestroyWindow(std::exchange(loader.window, nullptr));
}

bool TextureLoader::IsRunning() { return TheLoader().thread.joinable(); }

std::shared_ptr<TextureLoad> TextureLoader::Begin(GLuint texture, TextureLoad::Work work) {
  Loader& loader = TheLoader();
  auto load = std::make_shared<TextureLoad>(texture, std::move(work));
  {
    const std::lock_guard lock(loader.mutex);
    loader.waiting.push_back(load);
  }
  loader.changed.notify_all();
  return load;
}

void TextureLoader::Wait(const TextureLoad& load) {
  Loader& loader = TheLoader();
  std::unique_lock lock(loader.mutex);
  loader.changed.wait(lock, [&] { return load.isDone_ || loader.isStopping; });
}

bool TextureLoader::GiveUp(TextureLoad& load) {
  const std::lock_guard lock(TheLoader().mutex);
  load.isGivenUp_ = !load.isDone_;
  return load.isDone_;
}

}  // namespace gl
