/*
 * Answers questions about the machine from Linux's own files and network calls, reading them
 * afresh each time. Nothing is cached, so an answer follows the adapters as they come and go.
 * Where a source fails, the answer is an empty or fallback value rather than an error.
 */
#include "platform/device/device_info.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

#include "platform/device/game_settings.h"

namespace {

// A file that is missing or unreadable gives an empty string, which the callers take as their cue
// to fall back.
std::string FirstLine(const char* file) {
  std::string line;
  std::ifstream stream(file);
  std::getline(stream, line);
  return line;
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

/// Calls `visit` with every address of every network adapter but the loopback one.
void ForEachAdapterAddress(auto visit) {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An adapter has one entry for each of its addresses, so it can be visited several times. The
    // address may be null, so it is checked here and visitors may read it freely.
    if (entry->ifa_addr && !(entry->ifa_flags & IFF_LOOPBACK)) visit(*entry);
  }
}

}  // namespace

bool DeviceInfo::IsMobile() { return GameSettings::Bool("mobile"); }

std::string DeviceInfo::Model() {
  const std::string product = FirstLine("/sys/class/dmi/id/product_name");
  const utsname names = SystemNames();
  // The fallback reads like "Linux x86_64".
  return product.empty() ? fmt::format("{} {}", names.sysname, names.machine) : product;
}

std::string DeviceInfo::UniqueId() {
  // The machine's id must not leave the machine, so the game gets one of its own that is derived from it.
  const std::string machine = FirstLine("/etc/machine-id");
  // Sixteen hex digits, padded with zeros. Changing the added text or the hash gives every player
  // a new id, and all machines without an id file share "n/a".
  return machine.empty() ? "n/a" : fmt::format("{:016x}", std::hash<std::string>{}(machine + "tallowmere-bingo"));
}

std::string DeviceInfo::AdapterAddress() {
  std::string address;
  ForEachAdapterAddress([&](const ifaddrs& entry) {
    // The first hardware address found wins; the visits cannot be stopped, so later ones return at
    // once.
    if (!address.empty() || entry.ifa_addr->sa_family != AF_PACKET) return;
    const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
    const std::size_t length = std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr);
    // The bytes are joined without separators: 0A, 1B and 2C become "0A1B2C".
    address = fmt::format("{:02X}", fmt::join(link.sll_addr, link.sll_addr + length, ""));
  });
  return address;
}

Reachability DeviceInfo::NetworkReachability() {
  Reachability best = Reachability::None;
  ForEachAdapterAddress([&](const ifaddrs& entry) {
    const int family = entry.ifa_addr->sa_family;
    if (!(entry.ifa_flags & IFF_RUNNING) || (family != AF_INET && family != AF_INET6)) return;
    // Linux's usual names for mobile broadband adapters begin this way, as in "wwan0".
    const bool isModem = std::string_view(entry.ifa_name).starts_with("ww");
    // The larger enumerator wins, so the order in which Reachability declares its values matters.
    best = std::max(best, isModem ? Reachability::Carrier : Reachability::LocalNetwork);
  });
  return best;
}

std::vector<std::string> DeviceInfo::HostAddresses() {
  // Without a socket type, each address would be listed once for every type.
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  if (getaddrinfo(SystemNames().nodename, nullptr, &hints, &first) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    std::array<char, NI_MAXHOST> text{};
    // Asks for the numeric form, so no name is looked up; an entry that cannot be converted is
    // left out.
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text.data());
    }
  }
  return addresses;
}
