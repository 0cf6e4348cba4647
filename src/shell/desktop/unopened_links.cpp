#include "shell/desktop/unopened_links.h"

#include <string>
#include <string_view>

#include "platform/device/application.h"
#include "ui/overlay/tip_manager.h"

namespace {

constexpr std::string_view kMailScheme = "mailto:";

bool IsMail(const std::string& url) { return url.starts_with(kMailScheme); }

/// What the player can do instead, with the mail address of a mail link (not its subject) or the page's address.
std::string Advice(const std::string& url) {
  if (!IsMail(url)) return "No browser opened the page. You can find it at\n" + url;
  const std::string mail = url.substr(kMailScheme.size());
  const std::string address = mail.substr(0, mail.find('?'));
  // A build may ship without a support address.
  return address.empty() ? "No mail program opened." : "No mail program opened. Write to us at\n" + address;
}

void Tell(const std::string& url) {
  TipUIManagerCtrl::I().ShowErrorTimeByType(MessageButtons::Ok, IsMail(url) ? "Write To Us" : "Open The Page",
                                            Advice(url));
}

}  // namespace

void UnopenedLinks::Watch() { Application::OnUrlNotOpened().Add(Tell); }
