/*
 * Ties the profile to one key, used alike for loading and for saving.
 */
#include "data/player/player_data.h"

#include "data/player/sample_data_key.h"

std::shared_ptr<PlayerData> PlayerData::Create() { return Init(SampleDataKey::playerDatakey); }

void PlayerData::InnerSave(bool immediately) { SaveUnder(SampleDataKey::playerDatakey, immediately); }
