// The fixture of tests that need a player: a new guest account in a folder of its own, and the game's design tables.
// It is all in this header, so that the tests of earlier layers need not link the data layer.
#pragma once

#include <filesystem>
#include <string>

#include "core/time/wall_clock.h"
#include "data/player/pdm.h"
#include "data/tables/table_data_manager.h"
#include "defs/project_define.h"
#include "framework/config/app_configs.h"
#include "platform/assets/assets.h"
#include "platform/device/folders.h"
#include "platform/device/temporary_folder.h"
#include "support/scene_test.h"

// The folder is the first base so that it outlasts the run.
class AccountTest : private TemporaryFolder, public SceneTest {
 protected:
  /// After this many frames, a change to a record is on the disk.
  static constexpr int kSaveFrames = 17;

  AccountTest() { Launch(); }
  ~AccountTest() override { WallClock::Unpin(); }

  /// Kills the game and starts it again on the same data folder. What had not reached the disk is lost.
  void Restart() {
    RestartRun();
    Launch();
  }

  const std::filesystem::path& DataFolder() const { return Path(); }

 private:
  void Launch() {
    Folders::SetData(DataFolder());
    AppConfigs::I().logLevel = LogLevel::Warning;
    TableDataMannager::I().InitConfig([](const std::string& table) {
      const auto file = Assets::Find<TextAsset>(ProjectDefine::ExcelTableConfig.abName + table);
      return file ? file->bytes : std::string();
    });
    PDM::ChangeAccount(ProjectDefine::GuestId);
  }
};
