// Small operations on nodes, cached files and the device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/time/date_time.h"
#include "platform/assets/assets.h"
#include "platform/scene/node.h"

namespace Util {

/// True for an absent object and for a destroyed one.
template <class Pointer>
bool IsNull(const Pointer& obj) {
  if constexpr (std::is_convertible_v<Pointer, const Tracked*>) {
    return !Handle<const Tracked>(obj);
  } else {
    return !obj;
  }
}

/// A copy of `original` under `parent`, with the same local placement.
Handle<Node> CreateObj(const Handle<Node>& original, const Handle<Node>& parent, bool active = true);
/// The same, moved to a position in the world.
Handle<Node> CreateObj(const Handle<Node>& original, const Handle<Node>& parent, Vec2 position, bool active = true);
Handle<Node> CreateLocalObj(const Handle<Node>& original, const Handle<Node>& parent, Vec2 localPosition,
                            bool active = true);

/// The ancestors of `a` and `b`, or those nodes themselves, that are siblings and so decide which is drawn on top.
std::pair<Handle<Node>, Handle<Node>> FindCanSortTransform(const Handle<Node>& a, const Handle<Node>& b);

/// Frees the assets that nothing holds.
inline void ClearMemory() { Assets::FreeUnused(); }

/// "Class:Method" of the function at `caller`.
std::string GetIntoMethName(const std::source_location& caller = std::source_location::current());
/// A 32-bit id made from a class's name.
std::int32_t ScriptFileId(const std::type_info& type);

/// When a cached file was last used, kept in the stored settings under the file's name. Never is the earliest date.
void SetFileLastAccessTime(std::string_view path, DateTime time);
DateTime GetFileLastAccessTime(std::string_view path);
/// Deletes the files directly in `dir` that were last used more than `interval` ago, or never, with their times.
void DeleteTimeOutFile(const std::filesystem::path& dir, TimeSpan interval);

std::string ToLocalWebUrl(std::string_view url);
/// Throws std::runtime_error when the file cannot be read.
std::string GetFileText(const std::filesystem::path& path);
/// The file's first eight bytes as a little-endian number, or -1.
std::int64_t GetFileVersion(const std::filesystem::path& path);

Vec3 ArrayToVector3(std::span<const float> values);
/// White for a text that is not a colour.
Color HexStringToColor(std::string_view text);
/// Milliseconds since 1970 began in UTC.
std::int64_t GetTime();
bool NetAvailable();
bool IsWifi();

}  // namespace Util
