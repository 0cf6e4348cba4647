/*
 * Builds the folder paths by joining fixed names to the platform's data and shipped folders, and
 * picks fields out of an asset list's heading.
 */
#include "framework/config/folder_layout.h"

#include "core/helpers/string_helper.h"
#include "platform/device/folders.h"

namespace CFDefine {
namespace {

// Looks at the first line only. For "120|1.0.1", index 0 gives "120" and index 1 gives "1.0.1";
// the size check covers a heading with fewer fields.
std::string HeadingField(std::string_view text, std::size_t index) {
  const std::vector<std::string> fields = StringHelper::Split(StringHelper::ReadLine(text, 0), '|');
  return index < fields.size() ? fields[index] : "";
}

}  // namespace

std::string PersistentDir() { return Folders::Data().string() + "/"; }
std::string ShippedDir() { return Folders::Shipped().string() + "/"; }
std::string ResDir() { return PersistentDir() + "GameRes/"; }
std::string DataDir() { return PersistentDir() + "GameData/"; }
std::string DownloadDir() { return PersistentDir() + "GameDownload/"; }
std::string CacheDir() { return PersistentDir() + "GameCache/"; }
std::string TempDir() { return PersistentDir() + "GameTemp/"; }

std::string ReadBundleBuildCode(std::string_view text) { return HeadingField(text, 0); }

std::string ReadBundleAppVersion(std::string_view text) { return HeadingField(text, 1); }

}  // namespace CFDefine
