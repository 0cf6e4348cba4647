// HolyWood's card, on which a column's new colour spreads from the daubed cell, and the tool layer that colours the
// called balls.
#include <array>
#include <string>

#include "rooms/column/holy_wood.h"
#include "rooms/views/components.h"
#include "rooms/views/room_view.h"
#include "round_engine/cards/bingo_numbers.h"
#include "round_engine/round/bingo_engine.h"
#include "round_screen/toolbar/tool_layer.h"

namespace rooms {
namespace {

/// What a column looks like until it is given a colour.
constexpr int kFirstTheme = 1;
constexpr float kSpreadSeconds = 0.5f;

/// The children of `looks` are named after the colours.
void ShowOnlyColour(const Handle<Node>& looks, int colour) { ShowOnly(looks->Require(std::to_string(colour))); }

// The results are not kept. The lookups demand a child for each colour while the view is being set
// up, before a daub or a ball needs one.
void RequireColours(const Handle<Node>& looks) {
  for (int colour = 1; colour <= kWoodColours; ++colour) looks->Require(std::to_string(colour));
}

class HolyWoodCtrl_Base : public RoomView {
 protected:
  void FindObjs() override {
    themes_ = Require("Themes");
    fireIcon_ = Require("TempContaner/FireIcon");
    fireIconStartPos_ = Require("TempContaner/FireIconStartPos");
    for (const Handle<Node>& column : themes_->Children()) RequireColours(column);
  }

  Handle<Node> themes_;
  Handle<Node> fireIcon_;
  Handle<Node> fireIconStartPos_;
};

class HolyWoodPanelCtrl : public HolyWoodCtrl_Base {
 public:
  void InitPanel(const Handle<BingoPanel>& card) override {
    RoomView::InitPanel(card);
    // Reset together with the looks, so that memory and screen agree: no colour is stored and the
    // first theme is shown.
    colorInfos_ = {};
    for (const Handle<Node>& column : themes_->Children()) ShowOnlyColour(column, kFirstTheme);
  }

 protected:
  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    // The free centre is treated apart because its colour arrives with a flying flame, not at
    // once.
    if (result->SelectType == DaubKind::Nst_StartFree) {
      KindleCentre(CellOf(*result));
    } else if (const std::optional<int> colour = ColourGivenBy(*result)) {
      ShowChangeTheme(*colour, CellOf(*result));
    }
    RoomView::DoNodeSelectSpecilAction(result);
  }

  void ShowBingoEffect(TaskQuence& chain) override { ShowBingoEffectAfter(chain, kSpreadSeconds); }

 private:
  void KindleCentre(const BingoGridNode& cell) {
    const Handle<Node> fire = CopyAt(fireIconStartPos_, fireIcon_);
    fire->SetScale(0);
    Tweens::Scale(fire, 1, kFlightSeconds);
    // The cell is captured by reference, so the grid's cell must outlive the flight.
    FlyTo(fire, cell.NodeObj, [this, &cell] {
      // A ball that coloured the column meanwhile was daubed later, and stands.
      if (!colorInfos_.at(cell.horiPosIndex)) ShowChangeTheme(kWoodFreeColour, cell);
    });
  }

  void ShowChangeTheme(int colour, const BingoGridNode& cell) {
    const int column = cell.horiPosIndex;
    // An uncoloured column already looks like theme 1, so being given colour 1 first changes
    // nothing on the screen.
    const int before = colorInfos_.at(column).value_or(kFirstTheme);
    // Stored before the early return, because KindleCentre must find the column coloured even when
    // there was nothing to animate.
    colorInfos_[column] = colour;
    if (colour == before) return;

    PlaySpecilSound("holy_wood_row");
    const Handle<Node> looks = themes_->Child(column);
    const Handle<Node> theme = looks->Require(std::to_string(colour));
    theme->SetActive(true);
    // The new theme has to cover the old one, which stays visible beneath it until the spread is
    // over.
    theme->BringToFront();
    theme->SetWorldPosition(cell.NodeObj->WorldPosition());
    // Full width but no height: it starts as a flat line on the daubed cell and grows while it
    // slides to its resting place.
    theme->SetScale({1, 0});
    // The callback reads the stored colour and not `colour`, because spreads can overlap. If 2 is
    // followed by 3 within half a second, the end of the first spread already shows 3 and does not
    // bring back 2.
    Tweens::Sequence(this)
        .Append(Tweens::Move(theme, {0, 0}, kSpreadSeconds))
        .Join(Tweens::Scale(theme, 1, kSpreadSeconds))
        .Call([this, looks, column] { ShowOnlyColour(looks, *colorInfos_[column]); });
  }

  // By column, and empty until the column is given a colour.
  std::array<std::optional<int>, kBallColumns> colorInfos_;
};

class HolyWoodToolUICtrl : public VesperQuillToolUICtrl {
 protected:
  void FindObjs() override {
    // Goes first, so that the prefabs are there for the loop below.
    VesperQuillToolUICtrl::FindObjs();
    for (const Handle<Node>& ball : ballprefabs_->Children()) RequireColours(ball->Require("Number"));
  }

 public:
  Handle<Node> CreateBallPrefabByNumber(int number, const Handle<Node>& parent) override {
    const Handle<Node> ball = VesperQuillToolUICtrl::CreateBallPrefabByNumber(number, parent);
    // A number without a colour leaves the ball as the base class made it. The round's engine must
    // exist by the time balls are made.
    if (const std::optional<int> colour = BallColour(*BingoEngine::LastEngine(), number)) {
      ShowOnlyColour(ball->Require("Number"), *colour);
    }
    return ball;
  }
};

}  // namespace

void AddHolyWoodView(ComponentTable& table) {
  table.Add<HolyWoodPanelCtrl>("HolyWoodPanelCtrl");
  table.Add<HolyWoodToolUICtrl>("HolyWoodToolUICtrl");
}

}  // namespace rooms
