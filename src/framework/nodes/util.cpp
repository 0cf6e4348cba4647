/*
 * Copies nodes, relates their places in the tree, and handles names, cached files and the state of
 * the device. The cached-file functions meet in the stored settings: a time of use is recorded
 * under the file's name, and the clean-up compares it with the present and forgets it once the
 * file is gone. The others stand alone.
 */
#include "framework/nodes/util.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "core/helpers/string_helper.h"
#include "core/time/time_helper.h"
#include "core/type_name.h"
#include "framework/services/md4.h"
#include "platform/device/device_info.h"
#include "platform/device/files.h"
#include "platform/device/stored_settings.h"

namespace Util {
namespace {

// Reads the first `sizeof(Unsigned)` bytes, so `bytes` must hold at least that many. Each goes
// through uint8_t so that a char of 0x80 or more does not turn negative, and is widened before the
// shift. The bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
template <class Unsigned, class Bytes>
Unsigned LittleEndian(const Bytes& bytes) {
  Unsigned value = 0;
  for (std::size_t i = 0; i < sizeof value; ++i) value |= Unsigned{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
  return value;
}

std::string WithoutTemplateArguments(std::string_view signature) {
  std::string plain;
  int depth = 0;
  for (const char letter : signature) {
    // Counting before the append and discounting after it drops both brackets:
    // "List<Map<int>>::Add" becomes "List::Add". A '>' outside any brackets, as in "operator->",
    // is kept.
    if (letter == '<') ++depth;
    if (depth == 0) plain += letter;
    if (letter == '>' && depth > 0) --depth;
  }
  return plain;
}

Handle<Node> TopOf(Handle<Node> node) {
  while (node->Parent()) node = node->Parent();
  return node;
}

}  // namespace

Handle<Node> CreateObj(const Handle<Node>& original, const Handle<Node>& parent, bool active) {
  const Handle<Node> copy = original->Clone(parent);
  // Set explicitly, so an inactive original can serve as a template for active copies.
  copy->SetActive(active);
  return copy;
}

Handle<Node> CreateObj(const Handle<Node>& original, const Handle<Node>& parent, Vec2 position, bool active) {
  const Handle<Node> copy = original->Clone(parent);
  copy->SetWorldPosition(position);
  copy->SetActive(active);
  return copy;
}

Handle<Node> CreateLocalObj(const Handle<Node>& original, const Handle<Node>& parent, Vec2 localPosition, bool active) {
  const Handle<Node> copy = original->Clone(parent);
  copy->SetLocalPosition(localPosition);
  copy->SetActive(active);
  return copy;
}

std::pair<Handle<Node>, Handle<Node>> FindCanSortTransform(const Handle<Node>& a, const Handle<Node>& b) {
  if (!a || !b) return {a, b};
  // Climbs from `b`, and for each step tries all of `a`'s line, so the first match lies under the
  // nearest shared parent. With a1 under A, b1 under B, and A and B under R, the answer for a1 and
  // b1 is A and B. If one node is above the other, the same node comes back twice; nodes of
  // separate trees give their tops.
  for (Handle<Node> y = b; y->Parent(); y = y->Parent()) {
    for (Handle<Node> x = a; x; x = x->Parent()) {
      if (x->Parent() == y->Parent()) return {x, y};
    }
  }
  return {TopOf(a), TopOf(b)};
}

std::string GetIntoMethName(const std::source_location& caller) {
  // The compiler gives a whole signature, such as "static void Shop::Buy(int)".
  std::string name =
      StringHelper::Replace(WithoutTemplateArguments(caller.function_name()), "(anonymous namespace)", "{anonymous}");
  // "static void Shop::Buy(int)" is cut to "static void Shop::Buy", then "Shop::Buy", then
  // "Shop:Buy". Template arguments and the anonymous namespace had to be replaced first, because
  // their own spaces and brackets would mislead these cuts.
  name.resize(std::min(name.find('('), name.size()));
  name.erase(0, name.rfind(' ') + 1);
  if (const std::size_t scope = name.rfind("::"); scope != std::string::npos) name.erase(scope, 1);
  return name;
}

std::int32_t ScriptFileId(const std::type_info& type) {
  using namespace std::string_literals;
  // The `s` suffix keeps the three zero bytes, at which a plain C string would end. Renaming the
  // class or its namespace changes the id.
  const std::string bytes = "s\0\0\0"s + StringHelper::Replace(TypeName(type), "::", "");
  return static_cast<std::int32_t>(LittleEndian<std::uint32_t>(HashMD4().ComputeHash(bytes)));
}

void SetFileLastAccessTime(std::string_view path, DateTime time) {
  // Only the file name counts, so files of the same name in different directories share one time.
  // A path that ends in a separator has no name and stores nothing.
  if (const std::string key = std::filesystem::path(path).filename().string(); !key.empty()) {
    StoredSettings::SetText(key, std::to_string(time.Ticks()));
  }
}

DateTime GetFileLastAccessTime(std::string_view path) {
  const std::string key = std::filesystem::path(path).filename().string();
  const std::int64_t ticks = key.empty() ? 0 : StringHelper::ToLong(StoredSettings::GetText(key), 0);
  return ticks <= DateTime::kMaxTicks ? DateTime(ticks) : DateTime::MinValue();
}

void DeleteTimeOutFile(const std::filesystem::path& dir, TimeSpan interval) {
  const DateTime now = DateTime::Now();
  // A file that cannot be deleted is tried again at the next launch.
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ignored)) {
    if (!entry.is_regular_file(ignored)) continue;
    // Earlier runs kept the time under the file's whole path, where nothing found it.
    if (const std::string whole = entry.path().string(); StoredSettings::Has(whole)) {
      // This must come before the age test, which looks under the name only and would take the
      // file for one never used. A time already kept under the name wins.
      const std::string name = entry.path().filename().string();
      if (!StoredSettings::Has(name)) StoredSettings::SetText(name, StoredSettings::GetText(whole));
      StoredSettings::Remove(whole);
    }
    // The time is forgotten only if the removal succeeded, so a file that stays keeps its age.
    if (now - GetFileLastAccessTime(entry.path().string()) > interval &&
        std::filesystem::remove(entry.path(), ignored)) {
      // Each file that was ever cached would otherwise leave its time in the stored settings for good.
      StoredSettings::Remove(entry.path().filename().string());
    }
  }
}

std::string ToLocalWebUrl(std::string_view url) {
  const std::string scheme = "file://";
  return url.find(scheme) == std::string_view::npos ? scheme + std::string(url) : std::string(url);
}

std::string GetFileText(const std::filesystem::path& path) {
  std::optional<std::string> text = Files::Read(path);
  if (!text) throw std::runtime_error("Cannot read " + path.string());
  return std::move(*text);
}

std::int64_t GetFileVersion(const std::filesystem::path& path) {
  std::array<char, sizeof(std::int64_t)> bytes{};
  // A file shorter than eight bytes fails the read as a missing one does, and gives -1.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) return -1;
  return static_cast<std::int64_t>(LittleEndian<std::uint64_t>(bytes));
}

Vec3 ArrayToVector3(std::span<const float> values) {
  Vec3 vector;
  // Extra values are ignored, and parts without a value stay as Vec3 was constructed.
  for (int i = 0; i < Vec3::length() && i < std::ssize(values); ++i) vector[i] = values[i];
  return vector;
}

Color HexStringToColor(std::string_view text) { return Color::Parse(text).value_or(kWhite); }

std::int64_t GetTime() { return TimeHelper::NowMillisecond(); }

bool NetAvailable() { return DeviceInfo::NetworkReachability() != Reachability::None; }

bool IsWifi() { return DeviceInfo::NetworkReachability() == Reachability::LocalNetwork; }

}  // namespace Util
