/*
 * Edits UTF-8 text at a caret that is kept as a byte offset. Typed text, erasing keys and
 * SetText() all change it through Replace(), which filters, limits and then moves the caret; that
 * redraws the label, so listeners are called once the display is up to date. Being edited is not
 * stored but follows from who owns the keyboard, so editing ends by giving the keyboard to nobody.
 */
#include "platform/ui/controls/text_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/helpers/unicode.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace {
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;

bool IsControlCharacter(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }
}  // namespace

void TextInput::Describe(Properties& properties) {
  Control::Describe(properties);
  properties("text", text_);
  properties("limit", limit_);
  properties("blanks", takesBlanks_);
  properties("label", label_);
  properties("placeholder", placeholder_);
  properties.CopyOnly(caretNode_);
}

void TextInput::OnAwake() {
  Control::OnAwake();
  if (!label_) label_ = OwnerNode().GetInTree<Text>();
  // A caret node that is already set is kept, so a second one is not made.
  if (label_ && !caretNode_) {
    // CaretAt() is asked with byte offsets into text_, so the label has to show the text as it
    // stands, on one line.
    label_->SetMarkup(false);
    label_->SetWrap(false);
    caretNode_ = Node::Create("Caret", label_->Owner());
    caretNode_->Add<Image>()->SetColor(label_->GetColor());
  }
  ShowText();
}

void TextInput::OnUpdate() {
  Control::OnUpdate();
  if (IsEditing() && !IsInteractable()) EventSystem::GiveKeyboardTo(nullptr);
  ShowCaret();
}

void TextInput::OnDisable() {
  Control::OnDisable();
  if (IsEditing()) EventSystem::GiveKeyboardTo(nullptr);
}

void TextInput::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!IsInteractable()) return;
  EventSystem::GiveKeyboardTo(this);
  MoveCaret(OffsetAt(event.position));
}

void TextInput::OnKey(Key key) {
  switch (key) {
    case Key::Back:
    case Key::Enter:
      return EventSystem::GiveKeyboardTo(nullptr);
    case Key::Backspace:
      return Replace(Unicode::PreviousOffset(text_, caret_), caret_, {});
    case Key::Delete:
      return Replace(caret_, Unicode::NextOffset(text_, caret_), {});
    case Key::Left:
      return MoveCaret(Unicode::PreviousOffset(text_, caret_));
    case Key::Right:
      return MoveCaret(Unicode::NextOffset(text_, caret_));
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(text_.size());
    case Key::Other:
      return;
  }
}

void TextInput::OnKeyboardLost() {
  ShowText();
  // Listeners get a copy, so one that calls SetText() does not alter the string that the next one
  // reads.
  onEndEdit(std::string(text_));
}

// Erasing comes first, so replaced characters make room under the limit: with a limit of 5,
// replacing all of "hello" by "worlds" counts from 0 and keeps "world". The work is done on a
// copy, so `typed` may be a view into text_ itself.
void TextInput::Replace(std::size_t from, std::size_t to, std::string_view typed) {
  std::string text = text_;
  text.erase(from, to - from);
  auto characters = static_cast<int>(Unicode::CountCharacters(text));
  for (const char byte : typed) {
    if (IsControlCharacter(byte) || (byte == ' ' && !takesBlanks_)) continue;
    // Only the first byte of a character counts, and the loop stops before that byte goes in, so
    // no character is cut in half.
    if (Unicode::BeginsCharacter(byte) && limit_ > 0 && ++characters > limit_) break;
    text.insert(from++, 1, byte);
  }

  const bool changed = std::exchange(text_, text) != text;
  MoveCaret(from);
  if (changed) onValueChanged(text);
}

void TextInput::MoveCaret(std::size_t offset) {
  caret_ = offset;
  // Starting the blink afresh keeps the caret lit for the first half second after each move.
  blinkStart_ = FrameTime::UnscaledNow();
  ShowText();
}

std::size_t TextInput::OffsetAt(Vec2 screenPoint) const {
  if (!label_) return text_.size();
  const float x = ScreenToLocal(label_->OwnerNode(), screenPoint).x;
  std::size_t offset = 0;
  while (offset < text_.size()) {
    const std::size_t next = Unicode::NextOffset(text_, offset);
    // The middle of each character decides: for one that spans 10 to 20, a press at 14 lands
    // before it and one at 16 after it.
    if (x < (label_->CaretAt(offset).min.x + label_->CaretAt(next).min.x) / 2) break;
    offset = next;
  }
  return offset;
}

void TextInput::ShowText() {
  if (label_) label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty() && !IsEditing());
  ShowCaret();
}

void TextInput::ShowCaret() {
  if (!label_ || !caretNode_) return;
  const bool lit = std::fmod(FrameTime::UnscaledNow() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2;
  caretNode_->SetActive(IsEditing() && lit);
  if (!caretNode_->IsActiveSelf()) return;
  const Rect line = label_->CaretAt(caret_);
  caretNode_->SetSize({kCaretWidth, line.Height()});
  caretNode_->SetLocalPosition(line.Center());
}
