// Addresses that the game opens in the player's browser.
#pragma once

#include <string>
#include <string_view>

/// The address of a page that came with the game, such as "Legal/help.html".
std::string ShippedPage(const std::string& page);
/// The address that the setting holds, or when that is empty the one of a page that came with the game.
std::string LinkOrShippedPage(std::string_view setting, const std::string& shippedPage);
