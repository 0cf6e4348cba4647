// One line of text that the player types. A press begins editing; Enter, the back key or a press elsewhere ends it.
#pragma once

#include <string>

#include "core/signal.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/input/event_system.h"

class Text;

/// Layout: text, limit (in characters; 0 for none), blanks (false for a box whose text has none, such as a code, so
/// that blanks typed or pasted around it take no room), label (the node whose Text shows it) and placeholder (a node
/// that shows while it is empty).
class TextInput : public Control, public KeyboardHandler {
 public:
  TextInput() { SetPressedLook(false); }

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  /// Drops control characters and what exceeds the limit, and tells the listeners of a change.
  void SetText(std::string_view text) { Replace(0, text_.size(), text); }
  bool IsEditing() const { return EventSystem::KeyboardOwner().Get() == this; }

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnKey(Key key) override;
  void OnText(std::string_view utf8) override { Replace(caret_, caret_, utf8); }
  void OnKeyboardLost() override;

 private:
  /// Between two byte offsets; the caret ends up after what was put in.
  void Replace(std::size_t from, std::size_t to, std::string_view typed);
  void MoveCaret(std::size_t offset);
  std::size_t OffsetAt(Vec2 screenPoint) const;
  void ShowText();
  void ShowCaret();

  std::string text_;
  int limit_ = 0;
  bool takesBlanks_ = true;
  Handle<Text> label_;
  Handle<Node> placeholder_;
  Handle<Node> caretNode_;
  /// In bytes.
  std::size_t caret_ = 0;
  double blinkStart_ = 0;
};
