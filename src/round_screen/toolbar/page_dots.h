// The page dots beside the big cards. They show the page in view, and a tap on them turns to the next.
#pragma once

#include "platform/ui/controls/button.h"

class BigCardLayoutUICtrl : public Component {
 public:
  void InitChangePart(int planeCount);
  void UpdatePageButtons(int nowPage);
  void DoAddPage();

  /// Layout: PageButton, the path of a button whose four children are the dots, each with "On" and "Off".
  void Describe(Properties& properties) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Handle<Button> pageButton_;
};
