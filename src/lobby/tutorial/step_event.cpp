/*
 * Reads one call of a step's event from layout text: the method's name, then at most one argument,
 * which is stored in the field that the method will read.
 */
#include "lobby/tutorial/step_event.h"

#include "core/enum_names.h"
#include "platform/scene/properties.h"

// A new method needs its name here and a case in CoomTouristGuidUICtrl::Call.
constexpr auto NamesOf(StepMethod) {
  using enum StepMethod;
  return NameTable<StepMethod>({
      {OnClickButton, "OnClickButton"},
      {AutoClose, "AutoClose"},
      {OlderPlayAnimation, "OlderPlayAnimation"},
      {ReserverAnimation, "ReserverAnimation"},
      {ShowObjects, "ShowObjects"},
      {HiddenObjects, "HiddenObjects"},
      {SetShowHidenObjects, "SetShowHidenObjects"},
      {AddData, "AddData"},
  });
}

bool ParseProperty(std::string_view text, StepCall& call, Node& node) {
  const std::vector<std::string_view> words = SplitList(text, ' ');
  // A third word fails the parse, so a node path or text cannot contain a space.
  if (words.empty() || words.size() > 2 || !ParseProperty(words[0], call.method, node)) return false;
  // Without an argument the defaults of StepCall stand, so a bare "OnClickButton" closes after 0
  // seconds.
  if (words.size() == 1) return true;
  switch (call.method) {
    case StepMethod::OnClickButton:
    case StepMethod::AutoClose:
      return ParseProperty(words[1], call.seconds, node);
    case StepMethod::SetShowHidenObjects:
      return ParseProperty(words[1], call.isOn, node);
    default:
      return ParseProperty(words[1], call.text, node);
  }
}
