// The base of a screen's binding: the class that knows the layout's paths and wires its buttons to virtual handlers,
// leaving only behaviour to the controller that derives from it.
//
//   class QuitUICtrl_Base : public ViewBinding<> {
//    protected:
//     void FindObjs() override { title_ = Require<Text>("Content/Title"); }
//     void InitUIEvent() override { yes_ = OnClick("Content/Yes", &QuitUICtrl_Base::OnYesClick); }
//     virtual void OnYesClick() {}
//   };
#pragma once

#include <string_view>
#include <utility>

#include "framework/nodes/screen_flags.h"
#include "platform/ui/controls/button.h"

/// What a screen's code needs of its layout. The screen stack binds every one in a screen as the screen loads, those on
/// pages that are switched off included, so that a layout which lacks a node that any part of the screen needs is
/// refused then, rather than showing a page with dead buttons when the player turns to it.
class LayoutBinding {
 public:
  virtual ~LayoutBinding() = default;
  /// Finds the nodes and wires the controls, once it has succeeded. Throws, naming the path, when the layout lacks one,
  /// and again on every later call: a part deep in a screen that failed as it woke still refuses the screen.
  virtual void BindLayout() = 0;
};

/// `Base` is the component that the screen must derive from, when that is more than a Component.
template <class Base = Component>
class ViewBinding : public Base, public LayoutBinding {
 public:
  void BindLayout() final {
    if (isBound_) return;
    FindObjs();
    InitUIEvent();
    isBound_ = true;
  }

 protected:
  /// Looks up every node and component that the screen's code uses, which is how the screen declares them: a lookup
  /// made later, when a page is shown or a button pressed, would fail only then.
  virtual void FindObjs() {}
  /// Wires its controls.
  virtual void InitUIEvent() {}

  void OnAwake() override {
    Base::OnAwake();
    try {
      BindLayout();
    } catch (...) {
      // The screen stack takes such a screen away again.
      TransformExtensions::SetUIIsBroken(this->Owner(), true);
      throw;
    }
  }

  /// Has the button call `handler`, a method of this class or a lambda, for as long as this component lives.
  template <class Self>
  void OnClick(const Handle<Button>& button, void (Self::*handler)()) {
    button->onClick.Add(this, Bind(static_cast<Self*>(this), handler));
  }
  void OnClick(const Handle<Button>& button, Callback<> handler) { button->onClick.Add(this, std::move(handler)); }

  /// The same for the button at `path`, which it answers.
  template <class Handler>
  Handle<Button> OnClick(std::string_view path, Handler handler) {
    const Handle<Button> button = this->Owner()->template Require<Button>(path);
    OnClick(button, std::move(handler));
    return button;
  }

 private:
  bool isBound_ = false;
};
