// The launcher, which is all that the launch scene does. It decides whether the bundles that earlier runs downloaded
// can still be trusted, moves a finished update into place, and loads the main scene.
#pragma once

#include <string>
#include <string_view>

#include "platform/assets/asset_bundle.h"
#include "platform/scene/component.h"

class GameApp : public Component {
 public:
  /// Stored as 1 from launch until the game is reached, so a 1 at launch tells of a launch that failed.
  static constexpr std::string_view IntoGameFailKey = "IntoGameFailKey_tamblin";
  /// Stored as 1 while a complete update waits in the staging folder.
  static constexpr std::string_view CanMoveResKey = "CanMoveResKey_tamblin";

  /// The staging folder, into which updates are downloaded.
  static std::string ResDownloadDir();
  /// This launch has reached the game.
  static void SetIntoGame();
  /// An update has been staged, for the next launch to move into place.
  static void SetCanMove();

 protected:
  void OnStart() override;

 private:
  Routine CheckAsset();
};
