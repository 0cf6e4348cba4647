// Animates one reel. It knows no symbols: each time it places an item it tells its binder the result row that the item
// is to show, or a position index outside the rows for one that merely passes by.
#pragma once

#include <deque>
#include <string>

#include "framework/widgets/reel.h"
#include "platform/animation/ease.h"
#include "platform/animation/tween.h"

namespace casino {

/// Scrolls without end, and stops by stacking the result above the window and sliding it into place. The window should
/// be RowCount() items long. Layout: SpinerName.
class SlotReelSpinner : public LoopScrollReel {
 public:
  /// The position indexes of an item that scrolls past, and of one that pads a stop.
  static constexpr int kPassing = -1;
  static constexpr int kFiller = 100000;

  using LoopScrollReel::Init;
  virtual void Init(int index, int rowCount, Binder updateDataIndex, Handle<Node> itemTemplate,
                    Handle<Node> contaner = {});

  /// Speeds are units a second toward the lower end. During a spin these only change the speed.
  virtual void StartSpin(float startSpeed) { StartSpin(startSpeed, startSpeed, 0); }
  virtual void StartSpin(float startSpeed, float targetSpeed, float acceleratTime);
  /// With `isStopHalf` the last row rests with its centre, rather than its edge, on the window's lower end.
  virtual void StopSpin(float acceleratTime, bool isStopHalf);

  /// By `count` items, at an even pace.
  void MoveAllItem(int count, int dir, float time);
  void OprationItems(const Callback<int /*dataIndex*/, int /*posIndex*/, Handle<Node>>& action) const;
  Handle<Node> GetItemByPosIndex(int posIndex) const;

  int RowCount() const { return rowCount_; }
  bool IsSpining() const { return isSpining_; }

  void Describe(Properties& properties) override;

  /// For the owner's use.
  std::string SpinerName = "SlotReelSpinner";

 protected:
  virtual void DoStartSpin();
  /// One frame of scrolling; false ends it.
  virtual bool SpinUpdate(float elapsed, int frame);

  /// A shown item, from the pool or else new.
  Handle<Node> TakeItem();
  /// Takes the items that pass the test off the reel, and hides them in the pool.
  void ReleaseItems(const std::function<bool(const ReelCell&)>& test);

  float startSpeed_ = 0;
  bool isSpining_ = false;
  float itemHeight_ = 0;

 private:
  int GetPerfectStopCount(float seconds) const;
  void BuilStopReelItem(int count);
  float StopSpinDistance(bool isStopHalf) const;
  void SlideItems(float distance, float seconds, Ease ease);

  int rowCount_ = 0;
  float targetSpeed_ = 0;
  float acceleratTime_ = 0;
  float acceleratUseTime_ = 0;
  std::deque<Handle<Node>> objectPool_;
  Tween slide_;
};

using ISlotReelSpinner = SlotReelSpinner;

/// The tumbling kind: the items fall out of the window and the result falls in. Here the start speed is a time, twice
/// the seconds that an item falls. Layout: MoveDealy.
class SlotsDropSpinner : public SlotReelSpinner {
 public:
  void CreateItems(int startIndex = 0) override;
  void StopSpin(float, bool) override { isSpining_ = false; }

  // The steps of a cascade.

  void RemoveItemByPos(const std::vector<int>& positions);
  void RemoveAllItems();
  /// Lets the items fall to the lowest rows, and answers how many there are.
  int DropDownBottom(float useTime);
  /// Fills up to a whole column, which shows the result from one window above.
  void BuildResult();
  /// The lowest item moves first, and each next one `delay` later.
  void MoveDistance(float distance, float time, float delay);

  void Describe(Properties& properties) override;

  /// Seconds between two items of a fall.
  float MoveDealy = 0.05f;

 protected:
  void DoStartSpin() override;
};

}  // namespace casino
