// JackpotBingo's card, which ticks off its jackpot numbers, and the display of the level's pool.
#include <algorithm>
#include <string>

#include "framework/messages/message_bus.h"
#include "framework/scheduling/scheduler.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/text.h"
#include "rooms/pattern/jackpot_bingo.h"
#include "rooms/views/cell_hints.h"
#include "rooms/views/components.h"
#include "round_engine/round/classic_bingo_engine.h"
#include "round_engine/round/round_events.h"
#include "round_screen/cards/room_card_views.h"
#include "ui/text/number_format.h"

namespace rooms {
namespace {

// How long the jackpot sign shows before RulerFinish is called.
constexpr float kDemoJackpotSeconds = 2;

class JackpotBingoCtrl_Base : public ClassicSpecialPanelCtrl {
 protected:
  // A short-lived handle on one coin, made from its node wherever it is needed. It finds the
  // number's text and the tick by name, so a coin must have both children.
  struct JackpotNum_IC {
    explicit JackpotNum_IC(const Handle<Node>& self)
        : number(self->Require<Text>("Number")), select(self->Require("Select")) {}

    Handle<Text> number;
    Handle<Node> select;
  };

  void FindObjs() override {
    jackpotNumbers_ = Require("CollectPart/JackpotNumbers");
    jackpotWon_ = Require("CollectPart/JackpotWon");
    jackpotHint_ = Require("Hints/Jackpot");
    // Each coin shows a jackpot number, and whether it has been daubed.
    for (const Handle<Node>& coin : jackpotNumbers_->Children()) JackpotNum_IC{coin};
  }

  // The coins, one child for each jackpot number and in the same order, then the sign for a win
  // and the hint that marks jackpot cells.
  Handle<Node> jackpotNumbers_;
  Handle<Node> jackpotWon_;
  Handle<Node> jackpotHint_;
};

class JackpotBingoPanelCtrl : public JackpotBingoCtrl_Base {
 public:
  // Deals the numbers out to the coins in list order, which MarkJackpotNumber relies on later. The
  // layout must therefore have at least as many coins as there are numbers. Ticks are switched off
  // here, and the cell of each number gets a hint.
  void InitPanel(const Handle<BingoPanel>& card) override {
    JackpotBingoCtrl_Base::InitPanel(card);
    jackpotNumber_ = JackpotNumbersOf(*card);
    for (int index = 0; const int number : jackpotNumber_) {
      const JackpotNum_IC coin(jackpotNumbers_->Child(index++));
      coin.select->SetActive(false);
      coin.number->SetText(std::to_string(number));
      ShowHint(*BingoNodeToGridNode(*card->NumberToNode(number)), jackpotHint_);
    }
  }

 protected:
  // The win is read from the card's rule state and not worked out from the ticked coins, because
  // the prize also takes four bingos: five ticks alone do not bring up the sign.
  void DoNodeSelectSpecilAction(const DaubResult& result) override {
    MarkJackpotNumber(result->Node->Number);
    if (HasWonJackpot(*PanelData())) {
      jackpotWon_->SetActive(true);
      SchudleManger::I().Schudle([this] { RulerFinish(); }, kDemoJackpotSeconds, this);
    }
    UpdateJackpotValue();
    JackpotBingoCtrl_Base::DoNodeSelectSpecilAction(result);
  }

 private:
  // The position of a number in the list is also that of its coin: with 7, 22, 41 in front,
  // daubing 22 ticks coin 1. A number that is not in the list changes nothing. The tick takes the
  // place of the number, whose node is hidden.
  void MarkJackpotNumber(int number) {
    const auto found = std::ranges::find(jackpotNumber_, number);
    if (found == jackpotNumber_.end()) return;
    const JackpotNum_IC coin(jackpotNumbers_->Child(static_cast<int>(found - jackpotNumber_.begin())));
    coin.select->SetActive(true);
    coin.number->Owner()->SetActive(false);
  }

  // Leaves the saved pool alone in the rules demo. Otherwise the pool grows before the message
  // goes out, because the display reads the saved figure again on receiving it.
  void UpdateJackpotValue() {
    if (IsRulePanel()) return;
    GrowJackpotPool();
    MessageManger::SendMessage(BingoGameEvent::JackpotCountChange);
  }

  // This card's numbers, copied once in InitPanel. The index is the link to the coins.
  std::vector<int> jackpotNumber_;
};

// Shows the pool of the level being played. It knows nothing of the cards: any of them may raise
// the pool, and the message tells this display to read it again.
class JackPotBingoValueCtrl : public Component {
 public:
  void Describe(Properties& properties) override { properties("jackpotValue", jackpotValue_); }

 protected:
  // The level is stored before the first update, which would otherwise look up level 0.
  void OnStart() override {
    MessageManger::AddEvent(this, BingoGameEvent::JackpotCountChange, &JackPotBingoValueCtrl::OnJackValueChange);
    nowLevel_ = ClassicBingoEngine::LevelConfig().Level;
    UpdateJackpotValue();
  }

  // Undoes the AddEvent of OnStart, so that no message is sent to a component that is gone.
  void OnDestroy() override { MessageManger::RemoveEvent(this); }

 private:
  void OnJackValueChange() { UpdateJackpotValue(); }

  // Reads the saved pool afresh on each call and keeps no sum of its own. Without a bound text it
  // does nothing.
  void UpdateJackpotValue() {
    if (jackpotValue_) jackpotValue_->SetText(NumberExtention::ToMoneyStr(JackpotPool(nowLevel_)));
  }

  Handle<Text> jackpotValue_;
  // Read once at the start, so the display stays with that level for as long as it lives.
  int nowLevel_ = 0;
};

}  // namespace

// Registers two independent components, the card and the pool's display, which meet only through
// JackpotCountChange.
void AddJackpotBingoView(ComponentTable& table) {
  table.Add<JackpotBingoPanelCtrl>("JackpotBingoPanelCtrl");
  table.Add<JackPotBingoValueCtrl>("JackPotBingoValueCtrl");
}

}  // namespace rooms
