/*
 * Builds an address's cache key; addresses that differ only in letter case share one.
 */
#include "framework/assets/game_asset.h"

#include "core/helpers/string_helper.h"

std::string GameAsset::ToString() const { return StringHelper::ToLower(abName + assetName); }
