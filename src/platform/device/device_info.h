// Facts about the machine that the game runs on.
#pragma once

#include <string>
#include <vector>

enum class Reachability { None, Carrier, LocalNetwork };

namespace DeviceInfo {

/// Whether the game should behave as on a phone: the setting `mobile`.
bool IsMobile();
std::string Model();
/// A text that is the same in every run on this machine, or "n/a" when the system has none.
std::string UniqueId();
/// The first network adapter's physical address as upper-case hex digits, loopback aside; "" when there is none.
std::string AdapterAddress();
/// How the device could reach a network. It asks the system only, and sends nothing.
Reachability NetworkReachability();
/// The addresses that the device's own host name resolves to.
std::vector<std::string> HostAddresses();

}  // namespace DeviceInfo
