// Asks the player to accept the terms and the privacy policy, at every start until they have.
#pragma once

#include "framework/screens/view_binding.h"

class WelcomeUICtrl : public ViewBinding<> {
 public:
  static bool isAcceptPrivate();
  /// Calls back with true once the player has accepted, which is at once when they did so before. Declining quits.
  static void Show(const Handle<Node>& tfParent, Callback<bool> callback);

 protected:
  void InitUIEvent() override;
  void OnStart() override;

 private:
  void OnClickAccept();
  void OnClickTerms();
  void OnClickPrivacy();
  void OnCloseUI();

  Callback<bool> onfinish_;
};
