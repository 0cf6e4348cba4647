/*
 * Splits dotted versions into lists of whole numbers, which can then be compared part by part.
 */
#include "data/net/net_helper.h"

#include "core/helpers/string_helper.h"
#include "platform/device/device_info.h"

namespace NetHelper {

std::vector<std::string> GetAddressIPs() { return DeviceInfo::HostAddresses(); }

std::vector<int> VesrionCode(std::string_view src, int length) {
  if (src.empty()) return {};
  std::vector<int> parts;
  for (const std::string& part : StringHelper::Split(src, '.')) parts.push_back(StringHelper::ToInt(part, 0));
  parts.resize(length);
  return parts;
}

bool NeedUpdate(std::string_view local, std::string_view server) {
  constexpr int kParts = 3;
  // As numbers, "1.9" gives {1, 9, 0} and "1.10" gives {1, 10, 0}, so the second is later.
  return VesrionCode(local, kParts) < VesrionCode(server, kParts);
}

}  // namespace NetHelper
