// The ball caller. It draws a round's whole call list in advance, so that the cards can be numbered against it, and
// then calls one number per interval, sending CallNumber for each and CallNumberFinish after the last.
#pragma once

#include <vector>

#include "framework/services/service.h"

class CallNumberManager : public SingleObject<CallNumberManager> {
 public:
  /// As a step width: the whole range is one group.
  static constexpr int kOneGroup = -1;

  /// Stops calling and draws a new list of `count` numbers from `min` to `max` inclusive, spread evenly over groups of
  /// `stepWidth` numbers. The list is empty when the range is too small or absurdly large.
  void RandomInitCallNumber(int min, int max, int count, int stepWidth);
  /// Extra balls: appends up to `count` numbers from `min` to below `max` that the list does not hold yet.
  void RandomAddCallNumber(int min, int max, int count);
  void AddWillCallNumber(const std::vector<int>& numbers);
  /// Replaces the call list, and the called numbers unless `aleryCall` is empty.
  void ResetNumbers(std::vector<int> willCall, std::vector<int> aleryCall = {});
  void Claern();

  /// Starts over with `numbers` as the list, unless there are none.
  void StartCallNumber(std::vector<int> numbers, bool immediately);
  /// Resumes calling. Either flag restarts the interval; `immediately` also calls a number now.
  void Contiune(bool immediately, bool isRestTime);
  void Stop() { isStop_ = true; }
  void SetCallSpeed(float interval) { callNumberIntarval_ = interval; }
  /// Calls the next number now, if there is one.
  void DoCallNumber();

  bool IsStop() const { return isStop_; }
  bool CallNumberIsFinish() const { return SurplusCount() <= 0; }
  bool IsCalled(int number) const;
  /// The balls still to come.
  int SurplusCount() const { return static_cast<int>(std::ssize(willCallNumbers_) - std::ssize(aleryCallNumbers_)); }
  /// The whole list, in calling order.
  const std::vector<int>& WillCallNumbers() const { return willCallNumbers_; }
  const std::vector<int>& AleryCallNumbers() const { return aleryCallNumbers_; }
  /// What the draw left out.
  const std::vector<int>& NoCallNubmers() const { return noCallNubmers_; }

 protected:
  void OnUpdate() override;

 private:
  bool isStop_ = true;
  std::vector<int> willCallNumbers_;
  std::vector<int> aleryCallNumbers_;
  std::vector<int> noCallNubmers_;
  float callNumberIntarval_ = 1;     // Seconds.
  float changeNumberTimeFlage_ = 0;  // Seconds since the last call.
};

namespace BCCDAF {
/// `count` different random numbers from `min` to below `max`; none when the range has too few.
std::vector<int> RandomCreateNumbers(int min, int max, int count);
}  // namespace BCCDAF
