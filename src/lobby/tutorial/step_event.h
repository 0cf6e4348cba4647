// The calls that a tutorial step's layout makes on the step's controller: a list of methods, each with one argument at
// most. A node is given as a path from the step's root.
//
//   <CoomTouristGuidUICtrl finishEvent="ReserverAnimation Content"/>
//   <StepButton onClick="AddData 1, OnClickButton 0.3"/>
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Node;

enum class StepMethod {
  OnClickButton,
  AutoClose,
  OlderPlayAnimation,
  ReserverAnimation,
  ShowObjects,
  HiddenObjects,
  SetShowHidenObjects,
  AddData,
};

struct StepCall {
  StepMethod method = StepMethod::OnClickButton;
  // The argument, in the form that the method takes.
  float seconds = 0;
  bool isOn = false;
  std::string text;
};

using StepEvent = std::vector<StepCall>;

bool ParseProperty(std::string_view text, StepCall& call, Node& node);
