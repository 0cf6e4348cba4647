// The card view of the classic levels: its daub marks keep their numbers, and a rosette counts its bingos.
#pragma once

#include "round_screen/cards/classic_card_view.h"

class VesperQuillClassicPanelCtrl_Base : public ClassicBingoPanelCtrl {
 protected:
  void FindObjs() override { bingoButtons_ = Find("BingoButtons"); }

  /// Optional. It has a child for each count of bingos, from 0.
  Handle<Node> bingoButtons_;
};

class VesperQuillClassicPanelCtrl : public VesperQuillClassicPanelCtrl_Base {
 public:
  using ClassicBingoPanelCtrl::ShowBingoEffect;
  void InitPanel(const Handle<BingoPanel>& panelData) override;

 protected:
  void InitBingoGrideNode(BingoGridNode& cell, const Handle<Node>& object) override;
  void ShowBingoEffect(TaskQuence& chain) override;
  virtual void UpdateBingoButtons(int bingoCount);
};
