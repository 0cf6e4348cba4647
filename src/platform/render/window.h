// The game's window and its GL ES context. One may exist at a time; nothing can be drawn without it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/window_place.h"

struct SDL_Window;

struct WindowOptions {
  std::string title;
  PixelSize size{1334, 750};
  /// Where the window stood at the end of an earlier run. It wins over `size` where it fits the displays present.
  std::optional<WindowPlace> place;
  /// Draws into memory, with no display.
  bool offscreen = false;
};

/// Thrown when there is no display, or no GL ES on it. The message is one line, fit for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The WindowError for no display at all, where not even a message box can be shown.
class NoDisplayError : public WindowError {
 public:
  using WindowError::WindowError;
};

class Window {
 public:
  /// Starts SDL's video and events, opens the window and sets the screen's size (platform/render/screen.h).
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Call when the window reports a new size or display: it passes the size on to the screen.
  void SyncSize();
  /// Call when the window reports that it moved or changed its size, so that Place() knows its normal place.
  void NotePlace();
  /// Where it stands, to be given to the next run's window. Reads what the system has reported since the last events.
  WindowPlace Place();
  /// Turns a position of a mouse event (points from the top left) into screen pixels from the bottom left.
  Vec2 ToScreen(Vec2 windowPoint) const;
  /// False while it is minimised or hidden, when drawing would be wasted.
  bool IsVisible() const;
  /// Of the display that shows the window, in frames a second; 60 when it is not known.
  int RefreshRate() const;
  void SetIcon(const Bitmap& icon);

  /// What has been drawn since the last `Present`.
  Bitmap ReadPixels() const;
  /// Shows what has been drawn.
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  /// Its place when last neither maximised nor minimised.
  DesktopRect normal_;
};
