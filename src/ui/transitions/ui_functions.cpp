/*
 * Builds its animations from tweens bound to the text, image or screen that they change. For a
 * slide, the screen is opened, put one root size away and moved to the origin; only on arrival are
 * the other screens closed and the caller told, so they stay behind it while it moves.
 */
#include "ui/transitions/ui_functions.h"

#include "core/helpers/fun_helper.h"
#include "core/helpers/math_helper.h"
#include "framework/screens/ui_manager.h"
#include "framework/tweens/value_tween.h"
#include "platform/animation/tweens.h"

namespace UICF {
namespace {

constexpr float kFlashAlpha = 0.3f;
constexpr float kSlideSeconds = 0.5f;

/// `from` is in sizes of the UI root.
void SlideIn(const GameAsset& openUI, Vec2 from, Callback<Handle<Node>> cb, std::vector<GameAsset> closeUIs) {
  UIManager::I().OpenUI(openUI, [from, cb = std::move(cb), closeUIs = std::move(closeUIs)](const Handle<Node>& screen) {
    // With a root of 720 by 1280, {0, 1} starts the screen at (0, 1280), just out of view.
    screen->SetLocalPosition(from * UIManager::RootSize());
    Tweens::Move(screen, {}, kSlideSeconds).Then([cb, closeUIs, screen] {
      for (const GameAsset& other : closeUIs) UIManager::I().Close(other, /*isDestroy=*/true);
      FunHelper::SafeInvoke(cb, screen);
    });
  });
}

}  // namespace

void LerpNumberText(const Handle<Text>& text, std::int64_t start, std::int64_t end, float time,
                    std::function<std::string(std::int64_t)> format, Callback<> callback) {
  if (!text) return;
  const auto show = [text, start, end, format = std::move(format)](float share) {
    // The cast cuts towards zero: from 0 to 10, a share of 0.39 gives 3.9 and shows 3. Doubles
    // hold whole numbers exactly up to 2^53.
    const auto value =
        static_cast<std::int64_t>(MathHelper::LerpDouble(static_cast<double>(start), static_cast<double>(end), share));
    text->SetText(format ? format(value) : std::to_string(value));
  };
  SampleTweenVaule::Float0To1Tween(text, time, show, std::move(callback));
}

void DoAFlash(const Handle<Image>& image, int times, float time) {
  if (!image) return;
  const Handle<Graphic> graphic = image;
  TweenSequence flashes = Tweens::Sequence(image);
  for (int i = 0; i < times; ++i) {
    // Two fades per flash, so 3 flashes of 0.2 seconds last 1.2. The image ends at full alpha,
    // whatever it had before.
    flashes.Append(Tweens::Fade(graphic, kFlashAlpha, time)).Append(Tweens::Fade(graphic, 1, time));
  }
}

void VertAniOpenUI(const GameAsset& openUI, Callback<Handle<Node>> cb, std::vector<GameAsset> closeUIs) {
  SlideIn(openUI, {0, 1}, std::move(cb), std::move(closeUIs));
}

void HoriAniOpenUI(const GameAsset& openUI, Callback<Handle<Node>> cb, std::vector<GameAsset> closeUIs) {
  SlideIn(openUI, {1, 0}, std::move(cb), std::move(closeUIs));
}

}  // namespace UICF
