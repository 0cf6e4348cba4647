// Small animations that any screen may use: a counting text, a flashing image, and a screen that slides in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "framework/assets/game_asset.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace UICF {

/// Counts evenly over `time` seconds, dropping fractions. It stops, without calling back, with the text's node.
void LerpNumberText(const Handle<Text>& text, std::int64_t start, std::int64_t end, float time,
                    std::function<std::string(std::int64_t)> format = {}, Callback<> callback = {});

/// Dims and brightens the image `times` times, taking `time` seconds each way.
void DoAFlash(const Handle<Image>& image, int times, float time);

// Slides a screen in, from the top or from the right; then closes the others and calls back with the new one.
void VertAniOpenUI(const GameAsset& openUI, Callback<Handle<Node>> cb, std::vector<GameAsset> closeUIs);
void HoriAniOpenUI(const GameAsset& openUI, Callback<Handle<Node>> cb, std::vector<GameAsset> closeUIs);
inline void VertAniOpenUI(const GameAsset& openUI, std::vector<GameAsset> closeUIs) {
  VertAniOpenUI(openUI, {}, std::move(closeUIs));
}
inline void HoriAniOpenUI(const GameAsset& openUI, std::vector<GameAsset> closeUIs) {
  HoriAniOpenUI(openUI, {}, std::move(closeUIs));
}

}  // namespace UICF
