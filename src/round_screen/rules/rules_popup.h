// The rules of the chosen level on two pages: the gifts, then either the classic rules or the room's. The tutorial has
// a step on it.
#pragma once

#include "framework/tutorial/tutorial.h"
#include "platform/ui/controls/pager.h"
#include "platform/ui/graphics/text.h"
#include "ui/dialogs/dialog.h"

class BingoRulerCtrl_Base : public Dialog {
 protected:
  /// One page.
  struct RulerContentItem_IC {
    explicit RulerContentItem_IC(Handle<Node> page);

    Handle<Node> self;
    Handle<Node> contaner;
    Handle<Text> pageInfoText;
    Handle<Button> close;
  };

  const GameAsset& Address() const override { return VQPUI::I().BingoRuler; }
  void FindObjs() override;

  Handle<Pager> runerContentList_;
  Handle<Node> rulerContentItem_;
  Handle<Node> classRuler_;
  Handle<Node> specilRuler_;
  Handle<Node> giftRuler_;
};

class RulerUICtrl : public BingoRulerCtrl_Base, public ITouristGuide {
 public:
  void StartGuide(int /*index*/, TouristGuideUICtrl& /*ui*/) override { StandAboveGuide(); }
  void EndGuide(int /*index*/, TouristGuideUICtrl& /*ui*/) override { CloseDialog(); }

 protected:
  void OnStart() override;

 private:
  void InitUI();
  /// Makes a page that holds `rules`. Pages count from 1.
  void AddRulerInfos(const Handle<Node>& rules, int page, int pageCount);
};
