/*
 * Shows a growing prefix of a text in step with the time gathered, then the full text, and ends
 * with the callback. TextLerp() is the entry for other code; OnAwake() falls back to the node's
 * own text when SetInfo() has not supplied one.
 */
#include "ui/text/text_print.h"

#include "core/helpers/unicode.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/properties.h"
#include "platform/ui/graphics/text.h"
#include "ui/sound/bingo_sounds.h"

void TextPrint::TextLerp(const Handle<Node>& obj, std::string text, float time, Callback<> callback) {
  if (obj && obj->Get<Text>()) obj->GetOrAdd<TextPrint>()->SetInfo(std::move(text), time, std::move(callback));
}

void TextPrint::SetInfo(std::string text, float time, Callback<> callback) {
  string_ = std::move(text);
  useTime_ = time;
  callback_ = std::move(callback);
}

void TextPrint::Describe(Properties& properties) { properties("m_UseTime", useTime_); }

void TextPrint::OnAwake() {
  text_ = OwnerNode().Get<Text>();
  // On a node that was switched off, SetInfo() comes first.
  if (text_ && !string_) string_ = text_->GetText();
}

void TextPrint::OnStart() {
  if (!text_) return Remove();
  VQPCD::PlaySound("type");
}

void TextPrint::OnUpdate() {
  gatheredTime_ += FrameTime::Delta();
  // A time of 0 fails this test on the first update, so the full text appears at once and the
  // division below never sees a zero.
  if (gatheredTime_ < useTime_) {
    // Counts characters, not bytes. Ten characters over 2 seconds give 2.5 after half a second,
    // and the cast makes that 2.
    const float typed = static_cast<float>(Unicode::CountCharacters(*string_)) * gatheredTime_ / useTime_;
    return text_->SetText(std::string(Unicode::Prefix(*string_, static_cast<std::size_t>(typed))));
  }
  text_->SetText(*string_);
  // First, so that the callback can type another text on the same node.
  Remove();
  callback_();
}
