// The base of what the desktop shows in place of one of the phone's own screens. A prompt lies above the whole game,
// outside the screen stack, and keeps the back key from it. It takes presses only once it has fully opened, and only
// those that began on it.
#pragma once

#include "framework/screens/view_binding.h"

class DevicePrompt : public ViewBinding<> {
 public:
  /// Layout: panel, the node whose clip opens and closes the prompt.
  void Describe(Properties& properties) override;

 protected:
  /// Empty when the layout cannot be loaded.
  template <class Prompt>
  static Handle<Prompt> Open(std::string_view layout) {
    const Handle<Node> root = Instantiate(layout);
    return root ? root->Require<Prompt>() : nullptr;
  }

  /// Begins to close. Answers false when it has begun already, so that the first answer wins.
  bool Dismiss();
  bool IsDismissed() const { return isDismissed_; }
  const Handle<Node>& Panel() const { return panel_; }

  /// What the back key does.
  virtual void Cancel() = 0;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static Handle<Node> Instantiate(std::string_view layout);

  Handle<Node> panel_;
  bool isDismissed_ = false;
};
