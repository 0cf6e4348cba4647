/*
 * Holds the state that the game shares with its window and system, one set for each run, and
 * passes changes on through signals. Focus changes and quitting are announced to the scene first
 * and to the other listeners after it. Calls that need a window check for SDL's video subsystem,
 * so a run without one works on the remembered values alone.
 */
#include "platform/device/application.h"

#include <cctype>
#include <memory>
#include <utility>

#include <SDL.h>

#include "core/run_state.h"
#include "platform/device/files_writer.h"
#include "platform/device/game_settings.h"
#include "platform/device/quit_signals.h"
#include "platform/device/stored_settings.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/input/input.h"

namespace {

struct State {
  bool hasFocus = true;
  bool isQuitRequested = false;
  bool keepsAwake = false;
  int targetFrameRate = 0;
  /// Stands in for the system's clipboard in a run without a window.
  std::string clipboard;
  Signal<bool> onFocusChange;
  Signal<> onQuit;
  Signal<const std::string&> onOpenUrl;
  Signal<const std::string&> onUrlNotOpened;
  Signal<const std::filesystem::path&> onFileDropped;
};

State& TheState() { return RunState<State>(); }

bool HasWindowSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Application::Version() { return BINGO_VERSION; }

std::string Application::Identifier() { return GameSettings::Text("appIdentifier"); }

std::string Application::ProductName() { return GameSettings::Text("productName"); }

bool Application::HasFocus() { return TheState().hasFocus; }

void Application::SetFocus(bool focused) {
  // The new value is stored before anyone is told, so a listener that asks HasFocus() gets the
  // present answer. A repeated value ends here and announces nothing.
  if (std::exchange(TheState().hasFocus, focused) == focused) return;
  if (!focused) Input::CancelPointers();
  Scene::AnnounceFocus(focused);
  Log::Protect("a focus listener", [focused] { OnFocusChange()(focused); });
  // Comes after the listeners, so that settings they change on losing focus are flushed too.
  if (!focused) StoredSettings::Flush();
}

Signal<bool>& Application::OnFocusChange() { return TheState().onFocusChange; }

// Only sets a flag; whoever runs the frames has to ask IsQuitRequested() and then call Shutdown().
void Application::Quit() { TheState().isQuitRequested = true; }

bool Application::IsQuitRequested() { return TheState().isQuitRequested || QuitSignals::HasArrived(); }

Signal<>& Application::OnQuit() { return TheState().onQuit; }

void Application::Shutdown() {
  Scene::AnnounceQuit();
  Log::Protect("a quit listener", [] { OnQuit()(); });
  // While the services are there to take the answers to the last saves.
  DiskWriter::Finish();
  Scene::Shutdown();
  StoredSettings::Flush();
  // A second time, for whatever the end of the scene and the flush of the settings have handed to
  // the writer since the first.
  DiskWriter::Finish();
  Log::DeliverQueued();
  // Must stay last: the steps above still use state that belongs to the run.
  EndRun();
}

int Application::TargetFrameRate() { return TheState().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { TheState().targetFrameRate = framesPerSecond; }

bool Application::KeepsAwake() { return TheState().keepsAwake; }

void Application::SetKeepAwake(bool keepAwake) {
  TheState().keepsAwake = keepAwake;
  // Without a window system the wish is only remembered, and KeepsAwake() still reports it.
  if (HasWindowSystem()) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Application::OpenUrl(const std::string& url) {
  if (url.empty()) return;
  // The system's opener would take anything without a scheme for one of its options, or for a program's path.
  if (!std::isalpha(static_cast<unsigned char>(url.front())) || url.find(':') == url.npos) {
    // "mailto:someone" passes. "-version" and "/bin/ls" fail on their first character, and
    // "readme" fails for want of a colon.
    return Log::Error("Not an address that can be opened: " + url);
  }
  OnOpenUrl()(url);
}

Signal<const std::string&>& Application::OnOpenUrl() { return TheState().onOpenUrl; }

void Application::ReportUnopenedUrl(const std::string& url) {
  Log::Info("No program opened " + url);
  OnUrlNotOpened()(url);
}

Signal<const std::string&>& Application::OnUrlNotOpened() { return TheState().onUrlNotOpened; }

std::string Application::ClipboardText() {
  if (!HasWindowSystem()) return TheState().clipboard;
  // SDL hands over a buffer that the caller must release with SDL_free, which the pointer does
  // after the text has been copied into the answer.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Application::SetClipboardText(const std::string& text) {
  TheState().clipboard = text;
  if (HasWindowSystem()) SDL_SetClipboardText(text.c_str());
}

Signal<const std::filesystem::path&>& Application::OnFileDropped() { return TheState().onFileDropped; }
