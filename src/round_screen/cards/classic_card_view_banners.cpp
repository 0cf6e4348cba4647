// The third step of a right daub: the lit pattern, and the banners of a card that has won or lost.
#include <string>

#include "framework/animation/clip_helpers.h"
#include "framework/nodes/util.h"
#include "platform/animation/tweens.h"
#include "round_screen/cards/classic_card_view.h"
#include "round_screen/cards/small_assets.h"
#include "ui/sound/sound_type.h"

namespace {

constexpr float kLightCellSeconds = 0.1f;
constexpr float kBannerDelaySeconds = 0.5f;
constexpr float kBannerSeconds = 1;
// An auto-hidden banner is gone after 3 + 0.5 = 3.5 seconds.
constexpr float kAutoHideDelaySeconds = 3;
constexpr float kAutoHideSeconds = 0.5f;
/// There are calls for one to four bingos.
constexpr int kMostBingosVoiced = 4;

// An active effect means that the cell is already lit, for instance by an earlier pattern that
// shares it.
bool CanLight(const BingoGridNode& cell) { return cell.bingoEffect && !cell.bingoEffect->IsActiveSelf(); }

void Light(const BingoGridNode& cell) {
  // Tested again although LightCells has done so, because patterns light up side by side: where
  // two lines cross, the second to arrive must not restart the effect.
  if (!CanLight(cell)) return;
  cell.HideAllParts();
  cell.bingoEffect->SetActive(true);
  AnimationExtension::OrderPlay(cell.bingoEffect->Get<Animation>());
}

}  // namespace

void ClassicBingoPanelCtrl::ShowBingoEffect(TaskQuence& chain) {
  const DaubResult result = ResultOf(chain);
  if (result->BingoInfos.empty()) return chain.ExeTask();
  // Each pattern gets its own sequence, so they run at the same time. Five unlit cells take 5 *
  // 0.1 = 0.5 seconds, which is just the delay before the banner; the chain goes on one second
  // after that.
  for (const PanelBingoInfo& bingo : result->BingoInfos) LightCells(bingo.Nodes);
  Tweens::Sequence(this)
      .Wait(kBannerDelaySeconds)
      .Call([this, result] { ShowBingoEffect(result->PanelBingoCount, result->BingoEffectAutoHidden); })
      .Wait(kBannerSeconds)
      .Call(chain.Next());
}

void ClassicBingoPanelCtrl::LightCells(const BingoNodes& nodes) {
  TweenSequence oneByOne = Tweens::Sequence(this);
  for (const BingoGridNode* cell : BingoNodeToGridNodes(nodes)) {
    // A cell that is already lit is left out together with its wait, so it makes no gap in the
    // run.
    if (CanLight(*cell)) oneByOne.Call([cell] { Light(*cell); }).Wait(kLightCellSeconds);
  }
}

void ClassicBingoPanelCtrl::ShowBingoEffect(int bingoCount, bool isAutoHidden, Callback<> hiddenCallback) {
  // Three bingos add "3" to the sound's name; five have no call of their own and add "1". The
  // banner still gets the true count.
  PlaySound(SoundType::bingo + std::to_string(bingoCount <= kMostBingosVoiced ? bingoCount : 1));
  ShowBanner(BingoSmallAssetsCtrl::I().BingoEffect(TempContaner, bingoCount), isAutoHidden, std::move(hiddenCallback));
}

void ClassicBingoPanelCtrl::ShowLoseEffect(bool isAutoHidden, Callback<> hiddenCallback) {
  ShowBanner(Util::CreateObj(BingoSmallAssetsCtrl::I().BingoLose(), TempContaner), isAutoHidden,
             std::move(hiddenCallback));
}

void ClassicBingoPanelCtrl::ShowBanner(const Handle<Node>& banner, bool isAutoHidden, Callback<> hiddenCallback) {
  banner->SetWorldPosition(GridRect->WorldPosition());
  // Stretches the banner over the grid: a grid 600 wide and a banner 300 wide give a scale of 2.
  banner->SetScale(GridRect->Size() / banner->Size());
  AnimationExtension::OrderPlay(banner->Get<Animation>());
  if (!isAutoHidden) return;
  Tweens::Fade(banner, 0, kAutoHideSeconds).Delay(kAutoHideDelaySeconds).Then([banner, hiddenCallback] {
    // The banner is destroyed before the callback runs, so the callback must not count on it.
    banner->Destroy();
    hiddenCallback();
  });
}
