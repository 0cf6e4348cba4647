// Tests for names that come from outside (a server's list, a manifest, an archive) before they are joined to a folder.
#pragma once

#include <string_view>

namespace FileHelper {

/// Whether the text names one entry of a folder: it is not "", "." or "..", and holds no separator.
bool IsPlainName(std::string_view name);
/// Whether the text is plain names joined by '/', and so stays inside any folder that it is joined to.
bool IsContainedPath(std::string_view path);

}  // namespace FileHelper
