#include "platform/render/window.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <malloc.h>

#include "platform/render/gl/context.h"
#include "platform/render/gl/sdl_surface.h"
#include "platform/render/gl/texture_loader.h"
#include "platform/render/screen.h"
#include "platform/scene/log.h"

namespace {
constexpr PixelSize kSmallestSize{480, 270};
constexpr int kUsualRefreshRate = 60;
constexpr int kGlesVersion = 3;
/// The part of the desktop that a new window takes at most, which leaves room for its title bar.
constexpr float kLargestShareOfDesktop = 0.94f;
constexpr auto kNoDisplay = "There is no display to open a window on";

template <class Error = WindowError>
[[noreturn]] void Fail(const std::string& what) {
  const std::string reason = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw Error(reason.empty() ? what : what + " (" + reason + ")");
}

void StartVideo(bool offscreen) {
  // With no session to look in, Wayland's library would only print a complaint of its own.
  if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail<NoDisplayError>(kNoDisplay);

  // Without a display SDL falls back on drivers that show nothing. They serve only when they were asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_ClearError();
    Fail<NoDisplayError>(kNoDisplay);
  }
}

/// Has the memory of a texture go back to the system with it. Left alone, the C library moves blocks of that size into
/// the heap, where they leave holes. And bounds the C library's heaps: left alone, it reserves 64 MB of address space
/// for each thread that allocates, up to eight times the processors, so that on a machine of 16 the game alone would
/// pass a 2 GB bound on its address space before it reads anything.
void KeepTexturesOutOfTheHeap() {
#ifdef M_MMAP_THRESHOLD
  constexpr int kSmallestTextureBytes = 400'000;
  mallopt(M_MMAP_THRESHOLD, kSmallestTextureBytes);
#endif
#ifdef M_ARENA_MAX
  constexpr int kMostHeaps = 4;
  mallopt(M_ARENA_MAX, kMostHeaps);
#endif
}

void AskForGles() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlesVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Tests open one window after another. The software rasteriser is slow to load, and leaks each time it is unloaded.
void KeepRasteriserLoaded() {
  [[maybe_unused]] static const bool isKept =
      SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

PixelSize FitToDesktop(PixelSize size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.width <= desktop.w && size.height <= desktop.h))
    return size;
  const Vec2 room = PixelSize{desktop.w, desktop.h}.ToVec2() / size.ToVec2();
  const Vec2 fitted = size.ToVec2() * std::min(room.x, room.y) * kLargestShareOfDesktop;
  return {static_cast<int>(fitted.x), static_cast<int>(fitted.y)};
}

std::vector<DesktopRect> UsableDisplays() {
  std::vector<DesktopRect> displays;
  for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(index, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  return displays;
}

/// Where a new window opens: its kept place, fitted to the displays, or else the middle of the first one.
WindowPlace FirstPlace(const WindowOptions& options, bool shown) {
  if (!shown) return {.normal = {.width = options.size.width, .height = options.size.height}};
  if (options.place) {
    if (const auto fitted = FitToDisplays(*options.place, UsableDisplays(), kSmallestSize)) return *fitted;
  }
  const PixelSize size = FitToDesktop(options.size);
  return {.normal = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height}};
}

PixelSize DrawableSize(SDL_Window* window) {
  PixelSize size;
  SDL_GL_GetDrawableSize(window, &size.width, &size.height);
  return size;
}
}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The sanitizer guesses where a loaded library keeps its thread-local data. For the rasteriser it now and then guesses
// wrong, and its search for leaks crashes. The data is searched all the same, as memory that the loader allocated.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

Window::Window(const WindowOptions& options) {
  KeepTexturesOutOfTheHeap();
  StartVideo(options.offscreen);
  AskForGles();
  if (options.offscreen) KeepRasteriserLoaded();

  const bool shown = SDL_GetCurrentVideoDriver() != std::string_view("offscreen");
  const WindowPlace place = FirstPlace(options, shown);
  const DesktopRect& rect = place.normal;
  const Uint32 maximised = place.isMaximised ? SDL_WINDOW_MAXIMIZED : 0;
  window_ = SDL_CreateWindow(options.title.c_str(), rect.x, rect.y, rect.width, rect.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | maximised);
  if (!window_) Fail("The window could not be opened");
  if (shown) SDL_SetWindowMinimumSize(window_, kSmallestSize.width, kSmallestSize.height);
  // A window that opens maximised goes back to the place that it was given.
  normal_ = rect;
  if (!place.isMaximised) {
    SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
    SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
  }

  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("The display does not offer OpenGL ES 3");
  SDL_GL_SetSwapInterval(shown ? 1 : 0);
  gl::OnContextCreated();
  if (!gl::TextureLoader::Start(window_, context_)) Log::Info("Pictures are handed to the GPU between frames");
  SyncSize();
}

Window::~Window() {
  gl::TextureLoader::Stop();
  gl::OnContextDestroyed();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SyncSize() { Screen::SetSize(DrawableSize(window_)); }

void Window::NotePlace() {
  constexpr Uint32 kAside = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_HIDDEN;
  if (SDL_GetWindowFlags(window_) & kAside) return;
  SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
  SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
}

WindowPlace Window::Place() {
  // The system may have moved the window since the events were last read, as when the run ends right after.
  SDL_PumpEvents();
  NotePlace();
  return {.normal = normal_, .isMaximised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0};
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  PixelSize points;
  SDL_GetWindowSize(window_, &points.width, &points.height);
  const Vec2 pixels = DrawableSize(window_).ToVec2();
  const Vec2 fromTopLeft = windowPoint * pixels / points.ToVec2();
  return {fromTopLeft.x, pixels.y - fromTopLeft.y};
}

bool Window::IsVisible() const { return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)); }

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0;
  return known ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::SetIcon(const Bitmap& icon) { SDL_SetWindowIcon(window_, SurfaceOver(icon).get()); }

Bitmap Window::ReadPixels() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Bitmap bitmap = gl::ReadFramebuffer(DrawableSize(window_));
  for (Pixel& pixel : bitmap.Pixels()) pixel.a = UINT8_MAX;
  return bitmap;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }
