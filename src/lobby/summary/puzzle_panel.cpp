/*
 * Shows a level's puzzle and plays the arrival of new pieces. The constructor sets the state
 * before the round's rewards; DoFlyPuzzle() then works through the rewards one after another,
 * calling itself with the rest of the list. For each it sends the pieces off through FlyPiece(),
 * and a completed puzzle goes on to Celebrate(). All sequences come from the shared timeline, so
 * that a skip can complete them.
 */
#include "lobby/summary/puzzle_panel.h"

#include <fmt/format.h>

#include "framework/animation/clip_helpers.h"
#include "framework/nodes/appearance.h"
#include "framework/nodes/util.h"
#include "round_engine/payout/puzzle_detail.h"
#include "round_screen/top_bar/bingo_top_bar.h"
#include "ui/assets/bingo_assets.h"
#include "ui/overlay/tip_manager.h"
#include "ui/sound/bingo_sounds.h"

namespace {

constexpr char kPuzzleRewardsTip[] = "You have completed one puzzle and get rewards";
constexpr float kStartScale = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPieceIntervalSeconds = 0.2f;
constexpr float kSettleSeconds = 0.7f;
constexpr float kFlagSeconds = 0.7f;

// Used on the flying copy and on the cover it lands on, which need the same "Shine" child.
void LightUp(const Handle<Node>& cover) { cover->Require("Shine")->SetActive(true); }

}  // namespace

PuzzlePanel::CollectPart_IC::CollectPart_IC(const Handle<Node>& self)
    : collectContaner(self->Require("CollectContaner")),
      collectIcon(self->Require("CollectProgress/CollectIcon")),
      progressValue(self->Require<Text>("CollectProgress/ProgressValue")),
      progressFill(self->Require<Image>("CollectProgress/Fill")),
      finishFlag(self->Require("FinishFlag")) {}

void PuzzlePanel::RequireParts(const Handle<Node>& collectPart) {
  // Built only for its lookups, so that the layout is checked for the same parts the panel will
  // use.
  const CollectPart_IC parts(collectPart);
  collectPart->Require("LevelName");
}

PuzzlePanel::PuzzlePanel(const Handle<Node>& collectPart, int level, const PuzzleDeatil* puzzle,
                         PlaybackTimeline& timeline)
    : timeline_(timeline), puzzleIc_(collectPart) {
  TransformExtensions::SetImageSprite(collectPart->Require("LevelName"), VQPCD::LoadLevelName(level), false);
  // The number of pieces selects the puzzle to load. Without puzzle data, or if none is loaded,
  // the panel shows just the level's name.
  if (puzzle) puzzleObj_ = VQPCD::LoadPuzzle(static_cast<int>(puzzle->Detail.size()), puzzleIc_.collectContaner);
  if (!puzzleObj_) return;
  Show(*puzzle);
  if (const SpriteRef picture = VQPCD::LoadPuzzleBg(std::to_string(level))) {
    TransformExtensions::SetImageSprite(puzzleIc_.collectContaner, picture, /*setNativeSize=*/false);
  }
}

Handle<Node> PuzzlePanel::CoverAt(int place) const {
  // The data may list more places than the loaded puzzle has covers, so callers must expect an
  // empty handle.
  return puzzleObj_ && place >= 0 && place < puzzleObj_->ChildCount() ? puzzleObj_->Child(place) : nullptr;
}

void PuzzlePanel::Show(const PuzzleDeatil& puzzle) {
  const int total = static_cast<int>(puzzle.Detail.size());
  for (int place = 0; place < total; ++place) {
    // A cover hides a piece that is still missing: 0 in the data keeps it on, and any other value
    // uncovers the picture.
    if (const Handle<Node> cover = CoverAt(place)) cover->SetActive(puzzle.Detail[place] == 0);
  }
  ShowProgress(puzzle.GetCount, total);
  puzzleIc_.finishFlag->SetActive(puzzle.IsFinish);
}

void PuzzlePanel::ShowProgress(int collected, int total) {
  puzzleIc_.progressValue->SetText(fmt::format("{}/{}", collected, total));
  // The lower bound of 1 keeps an empty puzzle from dividing by zero: 0 of 0 fills 0 / 1 = 0.
  puzzleIc_.progressFill->SetFillAmount(static_cast<float>(collected) / static_cast<float>(std::max(total, 1)));
}

void PuzzlePanel::DoFlyPuzzle(std::span<const RewardPuzzleInfo> list, Vec2 start, const Callback<>& done) {
  if (list.empty() || timeline_.IsSkipped()) return done();
  // A reference into the caller's storage, which the callbacks below use long after this method
  // returns. The storage behind `list` must therefore live until the playback ends.
  const RewardPuzzleInfo& info = list.front();

  TweenSequence sequence = timeline_.Sequence();
  for (int collected = info.BeforeCount; const int place : info.UseIndexs) {
    // The count is fixed when the flight is queued, not when it lands. With a BeforeCount of 4 and
    // three pieces, the landings show 5, 6 and 7.
    const auto onLanded = [this, count = ++collected, total = info.TargetCount] { ShowProgress(count, total); };
    sequence.Call([=, this] { FlyPiece(place, start, onLanded); }).Wait(kPieceIntervalSeconds);
  }
  const Callback<> flyTheRest = [=, this] { DoFlyPuzzle(list.subspan(1), start, done); };
  // Three pieces leave at 0, 0.2 and 0.4 seconds, and the last lands at 0.9. This step comes at
  // 0.6 + 0.7 = 1.3 seconds, when every piece has landed.
  sequence.Wait(kSettleSeconds).Call([this, &info, flyTheRest] {
    info.IsComplish ? Celebrate(info, flyTheRest) : flyTheRest();
  });
}

void PuzzlePanel::FlyPiece(int place, Vec2 start, Callback<> onLanded) {
  const Handle<Node> cover = CoverAt(place);
  // With nothing to fly, the progress still has to advance by this piece.
  if (!cover || timeline_.IsSkipped()) return onLanded();
  VQPCD::PlaySound(SoundType::sum_fly);
  // The copy is placed under the screen, not in the puzzle, so that it can travel from `start`
  // across the other panels.
  const Handle<Node> piece = Util::CreateObj(cover, timeline_.Screen()->Owner(), start);
  piece->SetScale(kStartScale);
  LightUp(piece);
  timeline_.Sequence()
      .Append(Tweens::MoveWorld(piece, cover->WorldPosition(), kFlightSeconds))
      .Join(Tweens::Scale(piece, 1, kFlightSeconds))
      .Call([this, piece, cover, onLanded] {
        piece->Destroy();
        LightUp(cover);
        AnimationExtension::OrderPlay(puzzleIc_.collectIcon->Get<Animation>());
        onLanded();
      })
      .Append(Tweens::Fade(cover, 0, kFadeSeconds))
      .Call([cover] { cover->SetActive(false); });
}

void PuzzlePanel::Celebrate(const RewardPuzzleInfo& info, const Callback<>& done) {
  if (timeline_.IsSkipped()) return;
  // Runs once the popup is closed, so that the gem counter and the finish flag are not played
  // behind it.
  const auto onClosed = [this, &info, done] {
    // The counter is left alone when the reward has no gems.
    if (constexpr ItemType kGems = ItemType::Diamond; info.GetRewardValue(kGems) != 0) {
      VQTopBarCtrl::LerpChangeItem(kGems, info.GetBeforeValue(kGems), info.GetAfterValue(kGems));
    }
    puzzleIc_.finishFlag->SetActive(true);
    AnimationExtension::OrderPlay(puzzleIc_.finishFlag->Get<Animation>());
    timeline_.Sequence().Wait(kFlagSeconds).Call(done);
  };
  // The popup does not open for nothing, and then would never call back.
  if (info.Rewards.empty()) return onClosed();
  // Guarded by the screen, since the player may close the popup at any later time and the callback
  // uses this panel.
  TipUIManagerCtrl::I().ShowRewardTip(kPuzzleRewardsTip, info.Rewards, Guard(timeline_.Screen(), onClosed), "Rewards");
}
