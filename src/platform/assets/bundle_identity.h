// Whether a bundle's file is the bundle that its name says. A download may be any file at all under its true digest,
// as a server that lists and serves the wrong file gives, so a bundle is judged by what it holds before it is used.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/assets/file_source.h"

namespace BundleIdentity {

/// What keeps `source` from being the bundle `name`; nothing when it holds what that name promises. A name with the
/// bundle extension promises the folder that it is made from, or the layout of that path; any other name promises the
/// manifest. Only the file's name counts, not the folders above it. Any thread.
std::optional<std::string> FaultOf(const std::string& name, const FileSource& source);

/// What `source` lacks of `shipped`, the game's own copy of the same bundle, whose place it is to take: an asset, or
/// for the manifest a bundle, since the game asks for those by name. Nothing when it lacks nothing. The pages of an
/// atlas are left out, as a newer atlas may pack its sprites differently.
std::optional<std::string> ShortfallOf(const FileSource& source, const FileSource& shipped);

/// FaultOf(), and then ShortfallOf() against `shipped` when that names a copy that can be read, for a file on the disk
/// that is to take the place of the shipped copy.
std::optional<std::string> FaultOfFile(const std::filesystem::path& file,
                                       const std::optional<std::filesystem::path>& shipped);

}  // namespace BundleIdentity
