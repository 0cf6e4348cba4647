/*
 * Runs an ad as a prompt that reports through the callbacks handed to Show(). OnUpdate() counts a
 * rewarded card down and reports the reward, while both buttons and the back key end in Cancel(),
 * which reports the closing.
 */
#include "shell/desktop/ad_card.h"

#include <cmath>

#include "platform/scene/frame_time.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace {

constexpr std::string_view kLayout = "TamblinTools/AdPrompt";
constexpr float kRewardSeconds = 5;

}  // namespace

bool AdCard::Show(AdFormat format, AdEvents events) {
  const Handle<AdCard> card = Open<AdCard>(kLayout);
  if (!card) return false;
  const bool isRewarded = format == AdFormat::Rewarded;
  card->events_ = std::move(events);
  card->secondsLeft_ = isRewarded ? kRewardSeconds : 0;
  card->Panel()->Require(isRewarded ? "Countdown" : "Notice")->SetActive(true);
  return true;
}

void AdCard::InitUIEvent() {
  for (const char* button : {"Close", "Earned"}) OnClick(Panel()->Require<Button>(button), &AdCard::Cancel);
}

void AdCard::Cancel() {
  // Dismiss() is true only the first time, so a second press during the closing reports nothing.
  if (Dismiss()) events_.closed();
}

void AdCard::OnUpdate() {
  DevicePrompt::OnUpdate();
  // Checked after the base update, in which the back key may just have dismissed the card: closed
  // early, it pays nothing.
  if (secondsLeft_ <= 0 || IsDismissed()) return;
  secondsLeft_ -= FrameTime::UnscaledDelta();
  const Handle<Node> countdown = Panel()->Require("Countdown");
  if (secondsLeft_ > 0) {
    // With 1.5 of the 5 seconds left, the fill is 0.7 and the text says 2.
    countdown->Require<Image>("Fill")->SetFillAmount(1 - secondsLeft_ / kRewardSeconds);
    countdown->Require<Text>("Text")->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
    return;
  }
  countdown->SetActive(false);
  Panel()->Require("Earned")->SetActive(true);
  // The time left is now zero or less, so the check above keeps this from running twice.
  events_.rewardEarned();
}
