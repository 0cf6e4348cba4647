// The game as the system sees it: its name and version, its focus, its pace, and how it quits and reaches outside.
// Components learn of focus and quitting through their own OnFocusChange() and OnQuit(); the signals are for others.
#pragma once

#include <filesystem>
#include <string>

#include "core/signal.h"

namespace Application {

std::string Version();
std::string Identifier();
std::string ProductName();

bool HasFocus();
/// For the window, or a test: tells the components and then the listeners, when it is a change.
void SetFocus(bool focused);
Signal<bool>& OnFocusChange();

/// Asks to quit once the frame is over.
void Quit();
bool IsQuitRequested();
/// Fires after the components' OnQuit(), while everything still exists.
Signal<>& OnQuit();
/// Quits in order: announces it, destroys the scene and ends the run.
void Shutdown();

/// In frames a second; 0, as at first, follows the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Whether the screen is kept from going to sleep.
bool KeepsAwake();
void SetKeepAwake(bool keepAwake);

/// Has the system open a web, mail or file address; no shell reads it. An empty address opens nothing.
void OpenUrl(const std::string& url);
/// How such an address leaves the game. Only the window's loop hands it to the system, so a test opens no browser.
Signal<const std::string&>& OnOpenUrl();
/// Tells that no program took an address that OpenUrl() handed on, so that the player can be shown it instead.
void ReportUnopenedUrl(const std::string& url);
Signal<const std::string&>& OnUrlNotOpened();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// Fires for each file that the player drops on the window.
Signal<const std::filesystem::path&>& OnFileDropped();

}  // namespace Application
