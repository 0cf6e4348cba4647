/*
 * Records each node's extra size at the start and multiplies that record, so that repeated scales
 * do not compound.
 */
#include "ui/transitions/object_scale.h"

void UIObjScaleCtrl::OnStart() {
  for (Node* node : Owner()->Tree()) childObjects_.push_back({node, node->ExtraSize()});
  DoScale(nowScale_);
}

void UIObjScaleCtrl::DoScale(float scale) {
  nowScale_ = scale;
  for (const auto& [node, startSize] : childObjects_) {
    if (node) node->SetExtraSize(startSize * scale);
  }
}
