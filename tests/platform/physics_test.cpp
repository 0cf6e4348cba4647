/*
 * Moves a ball into and out of a flat box, frame by frame, and records the contact phases that the
 * box's component receives.
 */
#include "platform/scene/physics.h"

#include <gmock/gmock.h>

#include "support/scene_test.h"

namespace {

using Contacts = SceneTest;
using enum Contact::Phase;

struct Bumper : Component, ContactReceiver {
  void OnContact(const Contact& contact) override { phases.push_back(contact.phase); }
  std::vector<Contact::Phase> phases;
};

TEST_F(Contacts, BeginStayAndEndEvenWhenTheOtherBoxIsDestroyed) {
  const auto bumper = Node::Create("Bumper")->Add<Bumper>();
  bumper->Owner()->Add<BoxCollider>();
  Node::Create("Flat")->Add<BoxCollider>()->flat = true;
  const auto ball = Node::Create("Ball");
  ball->Add<BoxCollider>();

  StepFrames(2);
  // The two frames so far gave Begin and Stay. Moving away gives one End and then nothing,
  // returning gives Begin, and destroying the ball gives the last End.
  ball->SetZ(5);
  StepFrames(2);
  ball->SetZ(0);
  StepFrames();
  ball->Destroy();
  StepFrames(2);
  EXPECT_THAT(bumper->phases, testing::ElementsAre(Begin, Stay, End, Begin, End));
}

}  // namespace
