// A message that a service asks for while another is up waits for its turn, rather than being lost: a refund, for one,
// is told of once and truly only if it is told at all.
#include <gmock/gmock.h>

#include "play/play_test.h"
#include "services/service_hooks.h"
#include "ui/overlay/tip_manager.h"

namespace {

class MessageTurnTest : public PlayTest {};

TEST_F(MessageTurnTest, AServicesMessageWaitsForTheOneBeforeToClose) {
  Driver& game = StartAtMap();
  TipUIManagerCtrl::I().ShowErrorTimeByType(MessageButtons::Ok, "Sorry", "The first message.");
  game.Wait("ErrorTip/Content/TipInfo");
  int closed = 0;
  ServiceHooks::I().showMessage(
      {.title = "Purchase Refunded", .text = "The second message.", .onClose = [&] { ++closed; }});
  game.Step(1);
  EXPECT_EQ(game.Text("ErrorTip/Content/TipInfo"), "The first message.");

  game.Tap("ErrorTip/**/OK");
  game.Step(1);
  game.Wait("ErrorTip/Content/TipInfo");
  EXPECT_EQ(game.Text("ErrorTip/Content/Title"), "Purchase Refunded");
  EXPECT_EQ(game.Text("ErrorTip/Content/TipInfo"), "The second message.");
  EXPECT_EQ(closed, 0);
  game.Tap("ErrorTip/**/OK");
  game.WaitGone("ErrorTip");
  EXPECT_EQ(closed, 1);
}

}  // namespace
