// Between a level and its round: the player chooses how many cards to play and the bet on each, and pays the fee in
// gems. The level is ClassicBingoEngine::LevelConfig().
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "defs/item_type.h"
#include "framework/screens/view_binding.h"
#include "framework/tutorial/tutorial.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

class BetSelectUICtrl_Base : public ViewBinding<> {
 protected:
  struct CardItem_IC {
    explicit CardItem_IC(const Handle<Node>& tile);

    Handle<Node> self;
    Handle<Node> select;
    Handle<Node> cost;
    Handle<Text> costValue;
    Handle<Node> unLock;
    Handle<Text> unLockValue;
  };

  struct IconValue_IC {
    IconValue_IC() = default;
    explicit IconValue_IC(const Handle<Node>& group);

    Handle<Node> self;
    Handle<Image> icon;
    Handle<Text> value;
  };

  void FindObjs() override;
  void InitUIEvent() override;
  virtual void OnBetAddClick() {}
  virtual void OnBetReduceClick() {}
  virtual void OnRulerButtonClick() {}
  virtual void OnPlayNowClick() {}
  virtual void OnCloseClick() {}

  Handle<Image> background_;
  Handle<Image> levelName_;
  std::vector<CardItem_IC> cardItems_;
  Handle<Text> totalBetCount_;
  IconValue_IC cardBet_;
  IconValue_IC giftReward_;
  IconValue_IC puzzleReward_;
  Handle<Button> betAdd_;
  Handle<Button> betReduce_;
  Handle<Button> playNow_;
};

class BetSelectUICtrl : public BetSelectUICtrl_Base, public ITouristGuide {
 public:
  /// Ignores a count that is locked.
  void OnSelectCardCount(int count);

  void StartGuide(int, TouristGuideUICtrl&) override {}
  void EndGuide(int index, TouristGuideUICtrl& ui) override;

 protected:
  void OnStart() override;
  void OnBetAddClick() override { StepBet(+1, "bet_raise"); }
  void OnBetReduceClick() override { StepBet(-1, "bet_down"); }
  void OnRulerButtonClick() override;
  void OnPlayNowClick() override;
  void OnCloseClick() override;

 private:
  std::int64_t Fee() const { return std::int64_t{nowSelectCardCount_} * nowPerCardBetCount_; }

  void ShowLevel();
  void InitCardItems();
  void UpdateSelectMark();
  void UpdateBetUI();
  void UpdateCardCost(bool isAnimated);
  void StepBet(int steps, const char* sound);

  void StartNextFrame();
  void CheckUnlockCards();
  void CheckShowAutoShowRuler();

  int nowSelectCardCount_ = 2;
  int nowPerCardBetCount_ = 1;
  std::optional<CropItemType> cropCollectType_;
  /// Set once the clouds are on their way, so that nothing is paid or opened twice.
  bool isLeaving_ = false;
};
