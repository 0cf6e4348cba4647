/*
 * Builds browser addresses for shipped pages, and lets a setting's link take their place.
 */
#include "defs/links.h"

#include "core/helpers/string_helper.h"
#include "framework/config/folder_layout.h"
#include "framework/nodes/util.h"
#include "platform/device/game_settings.h"
#include "platform/net/http.h"

std::string ShippedPage(const std::string& page) {
  // Escaping also turns the path's separators into %2F, so they are put back.
  return Util::ToLocalWebUrl(StringHelper::Replace(Http::Escape(CFDefine::ShippedDir() + page), "%2F", "/"));
}

std::string LinkOrShippedPage(std::string_view setting, const std::string& shippedPage) {
  if (std::string link = GameSettings::Text(setting); !link.empty()) return link;
  return ShippedPage(shippedPage);
}
