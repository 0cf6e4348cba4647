// The fixed file names, and the folders under the persistent data folder. Every folder ends in '/'; none is created
// here.
#pragma once

#include <string>
#include <string_view>

#include "platform/assets/baked_format.h"

namespace CFDefine {

inline constexpr std::string_view BundleListFile = "bundle_list.txt";
inline constexpr std::string_view BundleExtension = BakedFormat::kBundleExtension;
/// Added to the name of a downloaded file that failed to load. Kept aside, it tells the asset update not to fetch the
/// same file again.
inline constexpr std::string_view RefusedExtension = ".refused";

std::string PersistentDir();
/// The read-only files that came with the game.
std::string ShippedDir();
/// Downloaded bundles, which take the place of shipped ones.
std::string ResDir();
/// Save files.
std::string DataDir();
/// Downloads that wait for the next launch.
std::string DownloadDir();
std::string CacheDir();
std::string TempDir();

/// An asset list opens with the line "<build code>|<app version>". A field that is not there reads as "".
std::string ReadBundleBuildCode(std::string_view text);
std::string ReadBundleAppVersion(std::string_view text);

}  // namespace CFDefine
