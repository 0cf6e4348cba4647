/*
 * Fills the component table with the shell's classes, each under the string that stands for it in
 * a layout.
 */
#include "shell/components.h"

#include "platform/layout/component_table.h"
#include "services/ads/ads_manager.h"
#include "services/ads/offerwall.h"
#include "shell/desktop/ad_card.h"
#include "shell/desktop/desktop_billing.h"
#include "shell/desktop/photo_prompt.h"
#include "shell/screens/consent_dialog.h"
#include "shell/screens/debug_screen.h"
#include "shell/screens/loading_screen.h"
#include "shell/screens/more_games_screen.h"
#include "shell/startup/game_app.h"
#include "shell/startup/start_main.h"

// Prompts such as AdCard are looked up on the root of their instantiated layout, not added by
// code, so they must be registered before one is opened. A string here has to change together with
// the layouts that use it.
void AddShellComponents(ComponentTable& table) {
  table.Add<AdCard>("AdCard");
  table.Add<AdsSuperManager>("AdsSuperManager");
  table.Add<BillingDialog>("BillingDialog");
  table.Add<DebugUICtrl>("DebugUICtrl");
  table.Add<GameApp>("GameApp");
  table.Add<LoadUICtrl>("LoadUICtrl");
  table.Add<MoreGameUICtrl>("MoreGameUICtrl");
  table.Add<OfferwallController>("OfferwallController");
  table.Add<PhotoPrompt>("PhotoPrompt");
  table.Add<StartMain>("StartMain");
  table.Add<WelcomeUICtrl>("WelcomeUICtrl");
}
