// The device's own addresses, and dotted version numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace NetHelper {

std::vector<std::string> GetAddressIPs();

/// The first `length` parts of a version, each 0 when missing or not a number; no parts at all for "".
std::vector<int> VesrionCode(std::string_view src, int length);
/// Whether `server` is the later version, by its first three parts. Any version is later than "".
bool NeedUpdate(std::string_view local, std::string_view server);

}  // namespace NetHelper
