// The layer of the round screen that holds the two tool bars and shows the one for the card size in use. It makes the
// called balls, which a room can dress in a layer of its own, and it can mark the numbers that the player missed.
#pragma once

#include <array>
#include <vector>

#include "framework/screens/view_binding.h"

struct BingoGridNode;
class VesperQuillToolDynamicUICtrl;

class BingoGameMainToolUICtrl_Base : public ViewBinding<> {
 protected:
  void FindObjs() override;

  Handle<Node> smallCaradLayout_;
  Handle<Node> bigCardLayout_;
  Handle<Node> tempContaner_;
  Handle<Node> ballprefabs_;
  Handle<Node> tipMissBall_;
};

class VesperQuillToolUICtrl : public BingoGameMainToolUICtrl_Base {
 public:
  /// Empty outside a round.
  static Handle<VesperQuillToolUICtrl> I();

  /// A new ball under `parent`, or under the layer's own container. Its child "Number" shows the number.
  virtual Handle<Node> CreateBallPrefabByNumber(int number, const Handle<Node>& parent);
  /// Where powers fly from, in the world.
  Vec2 PowerIconPos() const;
  /// Puts the bars away, marks the cells and says how many were missed; calls back once that tip has gone.
  void ShowMissBall(const std::vector<BingoGridNode*>& nodes, Callback<> callback);

  // These go to both bars.
  void StartGuide();
  void LockEndButtons();
  void ShowNumberBoards(bool isShow);

  /// The round's one lot of extra balls has been bought.
  bool isAddBall = false;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void InitDynamics();
  void SetDynamics(VesperQuillToolDynamicUICtrl& bar, bool isShow);

  /// For big cards, and for small ones.
  std::array<Handle<VesperQuillToolDynamicUICtrl>, 2> dynamicUIs_;
  bool isTouristGuide_ = false;
};
