#include "data/player/player_options.h"

#include "data/player/sample_data_key.h"

std::shared_ptr<PlayerGOD> PlayerGOD::Create() { return Init(SampleDataKey::playerGameOtherDataKey); }

void PlayerGOD::InnerSave(bool immediately) { SaveUnder(SampleDataKey::playerGameOtherDataKey, immediately); }
