// The fixture of tests that play rounds without a screen: an open account, small design tables and the real rooms.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "defs/quest_type.h"
#include "framework/messages/message_bus.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "support/framework_test.h"

/// What a room's view does with its card at each call, before the number is daubed.
using CallReaction = void (*)(BingoPanel& card, int number);

class RoundTest : public FrameworkTest, public Tracked {
 public:
  /// The level that the tests play: the last of the test tables, which have every level up to it.
  static constexpr int kLevel = 7;

 protected:
  RoundTest();

  /// Picks the level as the map does, as one that is played in the named room.
  static void ChooseRoom(std::string_view specialName);
  /// Deals a round of the chosen room and puts it in play, with nothing daubed or called. With `target`, every card is
  /// seeded to that many bingos instead of by the level's schedule.
  ClassicBingoEngine& StartRound(int cards, std::optional<int> target = {});
  BingoPanel& Card(int id = 0) const { return *engine->PanelDatas().at(id); }

  DaubResult Daub(int column, int row, DaubKind kind = DaubKind::Nst_Auto, int card = 0) const;
  void DaubFreeCentres() const;
  /// Calls the next number and auto-daubs it on every card.
  void CallAndDaub(CallReaction react = nullptr) const;
  /// The free centres, then the rest of the call list.
  void PlayOut(CallReaction react = nullptr) const;
  /// Ends the round and pays it out.
  void Finish() const;

  /// Collects the payloads of an event as the bus delivers them.
  template <class Payload>
  std::shared_ptr<std::vector<Payload>> Record(BingoGameEvent event) {
    auto payloads = std::make_shared<std::vector<Payload>>();
    MessageManger::AddEvent(this, event, [payloads](const Payload& payload) { payloads->push_back(payload); });
    return payloads;
  }

  std::shared_ptr<ClassicBingoEngine> engine;
  std::vector<std::pair<QuestType, int>> questReports;
};
