// Shows the text that one shared table holds under a key, and can show it again after the table has changed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/helpers/string_helper.h"
#include "platform/ui/graphics/text.h"

/// Layout: textComp, key, AwakeSet.
class MulitText final : public Component {
 public:
  /// Replaces the table. Of keys that count as the same, the first wins.
  static void Init(const std::vector<std::pair<std::string, std::string>>& kvMap);
  /// For a key that is not in the table: the key itself with `notFindBackKey`, and otherwise "".
  static std::string GetValue(std::string_view key, bool notFindBackKey);
  /// Whether letter case tells keys apart. Set it before Init().
  static bool& IsStrictMode();

  /// Any values fill the text's "{0}", "{1}" and so on.
  template <class... Values>
  void SetText(std::string textKey, const Values&... value) {
    if (!textComp) return;
    key = std::move(textKey);
    dynaValue_ = {StringHelper::ToText(value)...};
    Show();
  }
  void ReShow();

  void Describe(Properties& properties) override;

  /// The one on the same node, unless set.
  Handle<Text> textComp;
  std::string key;
  /// Shows the key on waking. Without a key, the text already shown is taken as one.
  bool AwakeSet = false;

 protected:
  void OnAwake() override;

 private:
  void Show();

  std::vector<std::string> dynaValue_;
};

/// These add the component where it is missing.
namespace MulitTextExtent {

Handle<MulitText> Of(const Handle<Text>& textComp);

template <class... Values>
void SetMulitText(const Handle<Text>& textComp, std::string key, const Values&... value) {
  if (textComp) Of(textComp)->SetText(std::move(key), value...);
}

void ReShowMulitText(const Handle<Text>& textComp);

}  // namespace MulitTextExtent
