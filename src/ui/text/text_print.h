// Types its node's text out character by character, and then removes itself.
#pragma once

#include <optional>
#include <string>

#include "core/callback.h"
#include "platform/scene/node.h"

class Text;

/// Layout: m_UseTime. Unless it is told otherwise, it types the text that the node has.
class TextPrint : public Component {
 public:
  /// Takes or adds the component and sets it up; nothing when `obj` has no text.
  static void TextLerp(const Handle<Node>& obj, std::string text, float time, Callback<> callback = {});

  void SetInfo(std::string text, float time, Callback<> callback = {});

  void Describe(Properties& properties) override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  Callback<> callback_;
  /// Seconds for the whole text.
  float useTime_ = 2;
  float gatheredTime_ = 0;
  std::optional<std::string> string_;
  Handle<Text> text_;
};
