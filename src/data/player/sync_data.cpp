/*
 * Turns the player's record into SyncData and back. Some fields travel directly, others ride as
 * one JSON text inside it, and the power stocks are a further JSON text within that one.
 */
#include "data/player/sync_data.h"

#include <algorithm>

#include "core/objects/object_helper.h"
#include "data/player/player_game_data.h"

namespace {

bool IsExcluded(std::string_view name) { return std::ranges::count(OtherSyncData::Excludes, name) > 0; }

}  // namespace

OtherSyncData OtherSyncData::GetFrom(PlayerGD& source) {
  OtherSyncData other;
  ObjectHelper::LCBFN(source, other, IsExcluded);
  return other;
}

void OtherSyncData::SetObj(PlayerGD& target) { ObjectHelper::LCBFN(*this, target, IsExcluded); }

SyncData PlayerGD::GetSyncData() {
  OtherSyncData other = OtherSyncData::GetFrom(*this);
  // Excluded from the copy above, so it is filled by hand, and before `other` itself becomes text
  // on the next line.
  other.PowerData = JsonHelper::ToJson(PowerData);
  SyncData sync{.OtherDatas = JsonHelper::ToJson(other)};
  ObjectHelper::LCBFN(*this, sync);
  return sync;
}

void PlayerGD::SetFromSyncData(SyncData sync) {
  // Decoded first, so that a damaged text leaves the record as it was.
  std::optional<OtherSyncData> other = JsonHelper::DecodeJosn<OtherSyncData>(sync.OtherDatas);
  if (!other) throw JsonError("The sync data lacks its second half");
  auto stocks = JsonHelper::DecodeJosn<decltype(PowerData)>(other->PowerData);

  ObjectHelper::LCBFN(sync, *this);
  other->SetObj(*this);
  // When decoding yields no stocks, the player's present ones are still replaced, by default ones.
  PowerData = stocks.value_or(decltype(PowerData){});
}
