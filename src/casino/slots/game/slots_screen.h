// The screen side of a slot game: it binds a spinner to each reel, shows the bets and the win, and marks winning lines
// and cells. Its owner fills the public fields, then calls InitUI(), AddInitSpinner(), InitReelSpinners() and
// InitWinLineEffects(); from then on it follows the controller's events.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "casino/slots/game/reel_spinner.h"
#include "casino/slots/game/slots_game.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/polyline.h"
#include "platform/ui/graphics/text.h"

namespace casino {

namespace SlotsCF {

inline constexpr std::string_view SlotsLevelSpite = "ClassisSlots/Sprite/";
inline constexpr std::string_view LevelMapSpritePath = "ClassisSlots/Sprite/LevelMap/";
inline constexpr std::string_view ClassisSlotsConfigPath = "GameData/ClassicSlots/";

/// A copy of `lineTemplate` through the cells' world positions, which reaches `offset` past the first and the last.
/// Empty when the template is missing or has no line.
Handle<Polyline> DrawWinLine(const Cells& cells, const Handle<Node>& lineTemplate, const Handle<Node>& contaner,
                             const std::function<Vec2(int reel, int row)>& positionOf, float offset);

}  // namespace SlotsCF

class SlotsGameMainUI : public Tracked {
 public:
  /// For the owner to set; the kit does not.
  static Handle<SlotsGameMainUI>& I();

  SlotsGameMainUI(Handle<SlotsGameMain> gameMain, Handle<Component> host);
  /// Stops following the controller, as the screen's end does too.
  virtual void Destroy();

  virtual void SetObjs(const Callback<SlotsGameMainUI&>& setter) { setter(*this); }
  virtual void InitUI();
  virtual void InitTopbar() {}
  /// Each child of `contaner` carries the spinner of the next reel.
  virtual void AddInitSpinner(const Handle<Node>& contaner);
  virtual void InitReelSpinners();
  /// Draws a hidden line for each pay line, through the items as they lie now.
  virtual void InitWinLineEffects(const Handle<Node>& lineTemplate, const Handle<Node>& contaner, float offset);

  /// The item that shows that cell; empty outside the grid.
  virtual Handle<Node> GetSpinnerItem(int reel, int row) const;
  virtual void ForeachSpinnerItem(const Callback<int /*reel*/, int /*row*/, Handle<Node>>& action) const;
  /// For the lines of those ids, or for all.
  virtual void OprationWinLines(const Callback<Polyline&>& action,
                                const std::optional<std::vector<int>>& showLines = {}) const;

  Handle<Component> Host;
  std::vector<Handle<SlotReelSpinner>> ReelSpinners;
  /// By reel.
  std::vector<Handle<Node>> ReelItemTemplates;
  /// Draws a symbol on an item.
  Callback<const Symbol&, Handle<Node>> ShowReelItem;
  /// By reel and row.
  std::vector<std::vector<Handle<Node>>> SpinerReelItems;
  /// By pay line.
  std::map<int, Handle<Polyline>> WinLineEffects;

  // Any of these may be missing.
  Handle<Text> LineBetText;
  Handle<Text> TotalBetText;
  Handle<Text> TotalWinText;
  Handle<Button> BetAddButton;
  Handle<Button> BetReduceButton;
  Handle<Button> MaxBetButton;
  Handle<Button> StopAutoButton;

 protected:
  virtual void OnStopAutoClick() { gameMain->StopAutoSpin(true); }
  virtual void OnBetAddClick() { DoAddBetAdd(); }
  virtual void OnBetReduceClick() { DoReduceBetAdd(); }
  virtual void OnMaxBetClick() { DoMaxBet(); }
  virtual void DoAddBetAdd() { gameMain->UpdateLineBetIndex(gameMain->LineBetIndex + 1); }
  virtual void DoReduceBetAdd() { gameMain->UpdateLineBetIndex(gameMain->LineBetIndex - 1); }
  virtual void DoMaxBet() { gameMain->UpdateLineBetIndex(LastBetIndex()); }

  virtual void InitReelSpinner(SlotReelSpinner& spinner, int index, int rowCount);
  virtual void OnSpinerItemUpdate(const SlotReelSpinner& spinner, const Handle<Node>& item, int dataIndex,
                                  int posIndex);
  virtual void ShowSpinnerItem(const Symbol& symbol, const Handle<Node>& item) { ShowReelItem(symbol, item); }

  virtual void OnSpinStart();
  virtual void OnSpinFinish(const SpinResult& result);
  virtual void SpinFinishShowLine(const SpinResult& result);
  virtual void SpinFinishShowIconWinAni(const SpinResult& result);

  virtual void UpdateUIEvent();
  virtual void UpdateUIText();
  virtual void UpdateBetButtonState();
  virtual void SetBetButtonState(const Handle<Button>& button, bool interactable);

  Handle<SlotsGameMain> gameMain;

 private:
  const SlotsEngine& Engine() const { return *gameMain->Machine->Engine; }
  int LastBetIndex() const { return static_cast<int>(gameMain->LineBetList.size()) - 1; }
};

}  // namespace casino
