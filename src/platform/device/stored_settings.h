// Small numbers and texts that the game remembers between runs: the sound switches, the consent, the device id.
#pragma once

#include <string>
#include <string_view>

/// Main thread only. Changes are handed to the disk's writer at the end of the frame, at the end of the run, or on
/// Flush(). A key holds one value; reading it as the other type answers the fallback.
namespace StoredSettings {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
std::string GetText(std::string_view key, std::string_view fallback = {});
void SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Remove(std::string_view key);
void RemoveAll();

/// Hands what has changed to the disk's writer now. A failure is logged once a cause, and the next Flush() tries again.
void Flush();
/// The frame's step: like Flush(), but a failed write waits for the next change rather than repeating every frame.
void FlushNewChanges();

}  // namespace StoredSettings
