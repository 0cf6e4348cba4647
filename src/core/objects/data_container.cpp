#include "core/objects/data_container.h"

#include <stdexcept>

void DataContanerBase::RemoveAll() {
  clear();
  for (int index = 0; index < kSlotCount; ++index) InnerSetHas(index, false);
}

void DataContanerBase::CloneTo(DataContanerBase* other) const {
  if (!other) return;
  other->flag_ = flag_;
  other->datas_ = datas_;
  for (const auto& extra : *this) {
    if (!other->insert(extra).second) throw std::invalid_argument("duplicate key: " + extra.first);
  }
}

void DataContanerBase::InnerSet(int index, std::any data) {
  datas_.resize(kSlotCount);
  datas_[index] = std::move(data);
  InnerSetHas(index, true);
}

void DataContanerBase::InnerSetHas(int index, bool has) {
  if (has) {
    flag_ |= 1 << index;
    return;
  }
  flag_ &= ~(1 << index);
  if (!datas_.empty()) datas_[index].reset();
}
