/*
 * Calls numbers from a list that is fixed in advance. The sizes of the two lists hold the
 * position: the next ball is the entry of willCallNumbers_ at the index aleryCallNumbers_.size(),
 * and calling is finished once the called list is as long. Timed and immediate calls both go
 * through DoCallNumber, which sends the messages. The draw leaves the caller stopped, as does the
 * last ball, so Contiune or StartCallNumber must follow before OnUpdate calls again, even if balls
 * were added.
 */
#include "round_engine/round/call_number_manager.h"

#include <algorithm>
#include <numeric>

#include "core/helpers/collections_helper.h"
#include "core/helpers/random_helper.h"
#include "framework/messages/message_bus.h"
#include "platform/scene/frame_time.h"
#include "round_engine/round/round_events.h"

namespace {

constexpr int kWidestRange = 1000;

/// From `first` to below `end`.
std::vector<int> NumbersBetween(int first, int end) {
  // A negative length would turn into a huge unsigned size, so a reversed range gives an empty
  // list.
  std::vector<int> numbers(std::max(end - first, 0));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

}  // namespace

void CallNumberManager::RandomInitCallNumber(int min, int max, int count, int stepWidth) {
  // Whatever state the last round left the caller in, this list waits until its own round starts.
  Stop();
  Claern();
  noCallNubmers_.clear();
  const int span = max - min + 1;
  // Returns with the lists already emptied. Past this check the range holds at least `count`
  // numbers, so the topping up below cannot run out.
  if (span < count || span > kWidestRange) return;

  const int width = stepWidth == kOneGroup ? span : stepWidth;
  const int groups = width > 0 ? span / width : 0;
  for (int group = 0; group < groups; ++group) {
    std::vector<int> numbers = NumbersBetween(min + group * width, min + (group + 1) * width);
    RandomHelper::Confuse(numbers);
    // For 32 numbers from 1 to 75 in steps of 15, there are 5 groups and 32 / 5 gives 6 from each.
    // That makes 30, and the last 2 come from the 45 left out.
    const auto firstLeftOut = numbers.begin() + std::clamp(count / groups, 0, width);
    willCallNumbers_.insert(willCallNumbers_.end(), numbers.begin(), firstLeftOut);
    noCallNubmers_.insert(noCallNubmers_.end(), firstLeftOut, numbers.end());
  }
  // Numbers past the last full group can be called only through the topping up: 1 to 10 in steps
  // of 4 leaves 9 and 10 over.
  for (int number = min + groups * width; number <= max; ++number) noCallNubmers_.push_back(number);

  // The topping up takes from the tail, which without this shuffle would hold the last numbers
  // added.
  RandomHelper::Confuse(noCallNubmers_);
  while (std::ssize(willCallNumbers_) < count) willCallNumbers_.push_back(CollectionsHelper::PopTail(noCallNubmers_));
  // One pass of this shuffle would leave a trace of the groups' order.
  RandomHelper::Confuse(willCallNumbers_);
  RandomHelper::Confuse(willCallNumbers_);
}

void CallNumberManager::RandomAddCallNumber(int min, int max, int count) {
  std::vector<int> numbers = NumbersBetween(min, max);
  // The list also holds the numbers already called, so those cannot come a second time.
  std::erase_if(numbers, [this](int number) { return CollectionsHelper::Contains(willCallNumbers_, number); });
  RandomHelper::Confuse(numbers);
  // The clamp keeps resize from padding the list with zeros when fewer than `count` numbers are
  // left.
  numbers.resize(std::clamp(count, 0, static_cast<int>(numbers.size())));
  AddWillCallNumber(numbers);
}

void CallNumberManager::AddWillCallNumber(const std::vector<int>& numbers) {
  willCallNumbers_.insert(willCallNumbers_.end(), numbers.begin(), numbers.end());
}

// The position follows from the called numbers alone. If 4 were called and are kept, calling goes
// on at index 4 of the new list, and a list of 4 or fewer counts as finished.
void CallNumberManager::ResetNumbers(std::vector<int> willCall, std::vector<int> aleryCall) {
  willCallNumbers_ = std::move(willCall);
  if (!aleryCall.empty()) aleryCallNumbers_ = std::move(aleryCall);
}

void CallNumberManager::Claern() {
  willCallNumbers_.clear();
  aleryCallNumbers_.clear();
}

void CallNumberManager::StartCallNumber(std::vector<int> numbers, bool immediately) {
  // Checked before Claern, so an empty list leaves the current round as it is.
  if (numbers.empty()) return;
  Claern();
  willCallNumbers_ = std::move(numbers);
  Contiune(immediately, /*isRestTime=*/true);
}

void CallNumberManager::Contiune(bool immediately, bool isRestTime) {
  isStop_ = false;
  if (immediately || isRestTime) changeNumberTimeFlage_ = 0;
  if (immediately) DoCallNumber();
}

void CallNumberManager::DoCallNumber() {
  if (CallNumberIsFinish()) return;
  const int number = willCallNumbers_[aleryCallNumbers_.size()];
  // Recorded before the message goes out, so that IsCalled already knows the number when a
  // listener asks.
  aleryCallNumbers_.push_back(number);
  MessageManger::SendMessage(BingoGameEvent::CallNumber, number);
  if (!CallNumberIsFinish()) return;
  // Stops before announcing the finish, so that a listener that adds balls and resumes is not
  // stopped again afterwards.
  Stop();
  MessageManger::SendMessage(BingoGameEvent::CallNumberFinish);
}

bool CallNumberManager::IsCalled(int number) const { return CollectionsHelper::Contains(aleryCallNumbers_, number); }

void CallNumberManager::OnUpdate() {
  if (isStop_ || CallNumberIsFinish()) return;
  changeNumberTimeFlage_ += FrameTime::Delta();
  if (changeNumberTimeFlage_ < callNumberIntarval_) return;
  // Time beyond the interval is dropped, so a long frame calls one number and not several in a
  // row.
  changeNumberTimeFlage_ = 0;
  DoCallNumber();
}

std::vector<int> BCCDAF::RandomCreateNumbers(int min, int max, int count) {
  // Drawing until enough differ is quick only while the range is this many times larger than the count.
  constexpr int kSparseFactor = 5;
  if (count <= 0 || max - min < count) return {};
  std::vector<int> numbers;
  // For 1 to below 76, 75 / 5 is 15: a count of 24 shuffles the whole range and cuts it, while a
  // count of 10 draws singly and skips repeats.
  if ((max - min) / kSparseFactor < count) {
    numbers = NumbersBetween(min, max);
    RandomHelper::Confuse(numbers);
    numbers.resize(count);
  }
  while (std::ssize(numbers) < count) {
    if (const int number = RandomHelper::Random(min, max); !CollectionsHelper::Contains(numbers, number))
      numbers.push_back(number);
  }
  return numbers;
}
