/*
 * Keeps one table of texts for the run and looks a component's key up in it each time the text is
 * shown. The component remembers its key and values, so ReShow() can build the text again from a
 * table that has since been replaced.
 */
#include "framework/widgets/localised_text.h"

#include "core/helpers/map_helper.h"
#include "core/run_state.h"
#include "platform/scene/properties.h"

namespace {

struct TextTable {
  // Filling and looking up both pass through here. Unless the mode is strict, "Play" and "PLAY"
  // both become "play"; a switch to strict after Init() would leave "Play" unfound.
  std::string Normalised(std::string_view key) const {
    return isStrictMode ? std::string(key) : StringHelper::ToLower(key);
  }

  bool isStrictMode = false;
  std::map<std::string, std::string> keyToValueMap;
};

}  // namespace

void MulitText::Init(const std::vector<std::pair<std::string, std::string>>& kvMap) {
  TextTable& table = RunState<TextTable>();
  table.keyToValueMap.clear();
  for (const auto& [key, text] : kvMap) table.keyToValueMap.try_emplace(table.Normalised(key), text);
}

std::string MulitText::GetValue(std::string_view key, bool notFindBackKey) {
  if (key.empty()) return "";
  const TextTable& table = RunState<TextTable>();
  return CollectionsHelper::GetValue(table.keyToValueMap, table.Normalised(key),
                                     std::string(notFindBackKey ? key : ""));
}

bool& MulitText::IsStrictMode() { return RunState<TextTable>().isStrictMode; }

void MulitText::ReShow() {
  if (textComp && !key.empty()) Show();
}

void MulitText::Describe(Properties& properties) {
  properties("textComp", textComp);
  properties("key", key);
  properties("AwakeSet", AwakeSet);
}

void MulitText::OnAwake() {
  if (!textComp) textComp = OwnerNode().Get<Text>();
  // Without a key, a text "Play" becomes the key, and it stays on show when the table lacks it.
  if (AwakeSet && textComp) SetText(key.empty() ? textComp->GetText() : key);
}

void MulitText::Show() {
  const std::string text = GetValue(key, true);
  // Without values the text skips formatting.
  textComp->SetText(dynaValue_.empty() ? text : StringHelper::FormatTexts(text, dynaValue_));
}

namespace MulitTextExtent {

// The handle must not be null; the helpers that take a text check it first.
Handle<MulitText> Of(const Handle<Text>& textComp) {
  const Handle<MulitText> localised = textComp->OwnerNode().GetOrAdd<MulitText>();
  // On an inactive node it has not woken to find its text yet.
  if (!localised->textComp) localised->textComp = textComp;
  return localised;
}

void ReShowMulitText(const Handle<Text>& textComp) {
  if (textComp) Of(textComp)->ReShow();
}

}  // namespace MulitTextExtent
