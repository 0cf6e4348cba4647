/*
 * Ties the class names that layouts carry to the C++ types behind them, for the lobby. One
 * function fills the table it is handed and keeps nothing itself. The headers are needed because
 * Add takes the class itself as its template argument.
 */
#include "lobby/components.h"

#include "lobby/bet/bet_screen.h"
#include "lobby/dormant/crop_upgrade.h"
#include "lobby/dormant/daily_bonus.h"
#include "lobby/dormant/idle_farm.h"
#include "lobby/dormant/new_theme_popup.h"
#include "lobby/map/free_bonus.h"
#include "lobby/map/level_map.h"
#include "lobby/map/start_tasks.h"
#include "lobby/quests/quest_finished_dialog.h"
#include "lobby/quests/quest_screen.h"
#include "lobby/social/profile_screen.h"
#include "lobby/social/rank_screen.h"
#include "lobby/store/charge_list.h"
#include "lobby/store/power_shop.h"
#include "lobby/store/store_window.h"
#include "lobby/summary/summary_screen.h"
#include "lobby/tutorial/auto_finish.h"
#include "lobby/tutorial/bet_step.h"
#include "lobby/tutorial/daub_step.h"
#include "lobby/tutorial/opening_step.h"
#include "lobby/tutorial/step_button.h"
#include "lobby/videos/earn_dialog.h"
#include "lobby/videos/video_buttons.h"
#include "platform/layout/component_table.h"

// The string is the key and the template argument the class, and nothing here derives one from the
// other. Renaming a class therefore leaves its key as it was, and a key must keep its spelling,
// however odd, for as long as a layout uses it.
void AddLobbyComponents(ComponentTable& table) {
  table.Add<AdEarnUICtrl>("AdEarnUICtrl");
  table.Add<BetSelectUICtrl>("BetSelectUICtrl");
  table.Add<BingoBetGuideUICtrl>("BingoBetGuideUICtrl");
  table.Add<BingoShopUICtrl>("BingoShopUICtrl");
  table.Add<CoomTouristGuidUICtrl>("CoomTouristGuidUICtrl");
  // BetSelectUICtrl goes in as the derived controller, but this entry, like DailyBounsUICtrl_Base
  // and IdleFarmUICtrl_Base, registers the binding itself, whose click handlers are empty.
  table.Add<CropUpgradeUICtrl_Base>("CropUpgradeUICtrl_Base");
  table.Add<DailyBounsUICtrl_Base>("DailyBounsUICtrl_Base");
  table.Add<FreeBounsCtrl>("FreeBounsCtrl");
  table.Add<GameChargeUICtrl>("GameChargeUICtrl");
  table.Add<IdleFarmUICtrl_Base>("IdleFarmUICtrl_Base");
  table.Add<LevelMapCommonLogic>("LevelMapCommonLogic");
  table.Add<LevelMapUICtrl>("LevelMapUICtrl");
  table.Add<ListChargeUICtrl>("ListChargeUICtrl");
  table.Add<NewThemeOpenUICtrl>("NewThemeOpenUICtrl");
  table.Add<ProfileUICtrl>("ProfileUICtrl");
  table.Add<QuestFinihTipUICtrl>("QuestFinihTipUICtrl");
  table.Add<QuestUICtrl>("QuestUICtrl");
  table.Add<RankUICtrl>("RankUICtrl");
  table.Add<RewardVideoBtn>("RewardVideoBtn");
  table.Add<StartTipTouristyUICtrl>("StartTipTouristyUICtrl");
  table.Add<StepButton>("StepButton");
  table.Add<SummaryUICtrl>("SummaryUICtrl");
  table.Add<ToristAutoFinish>("ToristAutoFinish");
  table.Add<VideoBingoGuideUICtrl>("VideoBingoGuideUICtrl");
  table.Add<WatchVideoAdCtrl>("WatchVideoAdCtrl");
}
