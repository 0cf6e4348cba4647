/*
 * Drains SDL's event queue once per call and turns each event into a call on the input, the window
 * or the application. Mouse and finger positions become screen positions on the way, the mouse's
 * through the window and a finger's by its share of the screen. Touches reach SDL's clients twice,
 * as fingers and as an imitated mouse, so the mouse paths drop the second kind. Only window events
 * can report a lost picture, and one such report among many is enough for the answer.
 */
#include "platform/device/window_events.h"

#include <memory>

#include <SDL.h>

#include "platform/device/application.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/log.h"
#include "platform/ui/input/input.h"

namespace {

// Presses and releases both go through here, so the two ends of a keystroke get the same name.
// Keys without a case share Key::Other.
Key KeyOf(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      return Key::Other;
  }
}

void HandleKeyDown(const SDL_KeyboardEvent& event) {
  // KMOD_CTRL covers the left and the right key. The pasted text takes the same way in as typed
  // text.
  const bool isPaste = event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL);
  isPaste ? Input::TypeText(Application::ClipboardText()) : Input::PressKey(KeyOf(event));
}

void HandleButton(const SDL_MouseButtonEvent& event, const Window& window) {
  // Touches come through HandleFinger(), so letting their imitated clicks pass would press twice
  // for one tap.
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  const Vec2 position = window.ToScreen(Vec2(event.x, event.y));
  event.state == SDL_PRESSED ? Input::PressPointer(position) : Input::ReleasePointer(position);
}

/// Each finger on a touch screen is a pointer of its own, so that two can pinch. The mouse events that the system makes
/// of the first finger are dropped.
void HandleFinger(const SDL_TouchFingerEvent& event) {
  // Leaves out touchpads, whose fingers do not point at a place on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives a finger's place as fractions of the window with y running down, while the screen's
  // y runs up. On a screen of 800 by 600, (0.25, 0.25) becomes (200, 450).
  const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size().ToVec2();
  // Finger numbers start just above the mouse's, so no finger is taken for it. Only the low 16
  // bits of SDL's wider id are used: finger 3 becomes kMouse + 4.
  const int pointer = Input::kMouse + 1 + static_cast<std::uint16_t>(event.fingerId);
  if (event.type == SDL_FINGERDOWN) return Input::PressPointer(position, pointer);
  event.type == SDL_FINGERUP ? Input::ReleasePointer(position, pointer) : Input::MovePointer(position, pointer);
}

void HandleDrop(const SDL_DropEvent& event) {
  // SDL leaves the freeing of this text to the receiver. Taking it before the check on the type
  // means that dropped text, which is otherwise ignored, is freed too.
  const std::unique_ptr<char, decltype(&SDL_free)> file(event.file, SDL_free);
  if (event.type != SDL_DROPFILE) return;
  Log::Protect("a dropped file", [&] { Application::OnFileDropped()(file.get()); });
}

/// Answers whether the picture was lost.
bool HandleWindowChange(const SDL_WindowEvent& event, Window& window) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
      window.NotePlace();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      window.SyncSize();
      window.NotePlace();
      return true;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_EXPOSED:
      return true;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Application::SetFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Application::SetFocus(false);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      Input::LeavePointer();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      // SDL says quit only as the last of its windows closes, and the picture loader keeps a hidden one.
      Application::Quit();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace

bool PumpWindowEvents(Window& window) {
  bool isPictureLost = false;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        // The call stands on the right of |= so that it runs for every event; a short-circuiting
        // || would skip later window events once the picture was lost.
        isPictureLost |= HandleWindowChange(event.window, window);
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::MovePointer(window.ToScreen(Vec2(event.motion.x, event.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        HandleButton(event.button, window);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        break;
      case SDL_MOUSEWHEEL:
        Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
      case SDL_KEYDOWN:
        HandleKeyDown(event.key);
        break;
      case SDL_KEYUP:
        Input::ReleaseKey(KeyOf(event.key));
        break;
      case SDL_TEXTINPUT:
        Input::TypeText(event.text.text);
        break;
      case SDL_DROPFILE:
      case SDL_DROPTEXT:
        HandleDrop(event.drop);
        break;
      default:
        break;
    }
  }
  return isPictureLost;
}
