#include "shell/desktop/unopened_links.h"

#include <string>
#include <string_view>

#include "platform/device/application.h"
#include "ui/overlay/tip_manager.h"

namespace {

constexpr std::string_view kMailScheme = "mailto:";

bool IsMail(const std::string& url) { return url.starts_with(kMailScheme); }

/// The mail address of a mail link, without its subject; any other address as it stands.
std::string Describe(const std::string& url) {
  if (!IsMail(url)) return url;
  const std::string address = url.substr(kMailScheme.size());
  return address.substr(0, address.find('?'));
}

void Tell(const std::string& url) {
  const std::string address = Describe(url);
  const std::string text = IsMail(url) ? "No mail program opened. Write to us at\n" + address
                                       : "No browser opened the page. You can find it at\n" + address;
  TipUIManagerCtrl::I().ShowErrorTimeByType(MessageButtons::Ok, IsMail(url) ? "Write To Us" : "Open The Page", text);
}

}  // namespace

void UnopenedLinks::Watch() { Application::OnUrlNotOpened().Add(Tell); }
