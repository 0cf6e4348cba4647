// Opens the screens that depend on the level: the round screen, and those of which a room may have its own copy. The
// choice is written into the shared address, and holds until that screen is opened or closed for another level.
#pragma once

#include "core/callback.h"
#include "data/tables/rows.h"
#include "framework/assets/game_asset.h"
#include "platform/scene/node.h"

namespace VQPCD {

/// Opens the round screen of ClassicBingoEngine::LevelConfig() at once; empty when it cannot open.
Handle<Node> OpenGameMain();
/// Reads that round screen's layout and its card while a cover plays, and keeps them for a while, so that the round's
/// first frame only makes their copies.
void ReadAheadGameMain();
void CloseGameMain();

/// `ui` is an entry of UITypeDefine or VQPUI.
void OpenUI(GameAsset& ui, const GameLevelConfig& config, Callback<Handle<Node>> callback = {});
/// The same at once; empty when the screen cannot open.
Handle<Node> OpenUISync(GameAsset& ui, const GameLevelConfig& config);
void CloseUI(GameAsset& ui, const GameLevelConfig& config);

}  // namespace VQPCD
