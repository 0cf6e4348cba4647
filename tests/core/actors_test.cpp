/*
 * Follows one component through its life by the letters it notes on its actor, next to another
 * that throws at every update.
 */
#include "core/objects/actors.h"

#include <gtest/gtest.h>

namespace {

struct Player : ActorBase {
  ICompentManager* CompentManager() override { return &manager; }
  ::CompentManager manager;
  std::string steps;
};

struct Walker : ComponentBase, IStart, IUpdate {
  void Awake() override { Note('a'); }
  void Start() override { Note('s'); }
  void Update() override { Note('u'); }
  void OnDestroy() override { Note('d'); }
  // The cast holds only while a Walker is added to nothing but a Player.
  void Note(char step) { static_cast<Player*>(Actor())->steps += step; }
};

struct Broken : ComponentBase, IUpdate {
  void Update() override { throw std::runtime_error("broken"); }
};

TEST(Actors, AComponentLivesItsStepsDespiteAFailingNeighbour) {
  Player player;
  int failures = 0;
  player.AddComponent<Broken>();
  EXPECT_EQ(player.AddComponent<Walker>(), player.AddComponent<Walker>());
  player.manager.ExeUpdate([&](const std::exception&) { ++failures; });
  player.manager.ExeUpdate({});
  EXPECT_TRUE(player.RemoveComponent<Walker>());
  player.manager.ExeUpdate({});
  // The second AddComponent returns the existing Walker, hence one 'a'. Start comes just before
  // the first update, and nothing follows 'd'. Only the first ExeUpdate has a handler that counts.
  EXPECT_EQ(player.steps, "asuud");
  EXPECT_EQ(failures, 1);

  player.RemoveAllCompoent();
  EXPECT_EQ(player.GetComponent<ComponentBase>(), nullptr);
}

}  // namespace
