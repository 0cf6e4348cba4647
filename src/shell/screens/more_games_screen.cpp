/*
 * Fills a scrolling list with one icon for each link in the settings, all copied from the first
 * child of the list's content. The icons are made at the start while the list itself stays hidden
 * for 0.4 seconds, and is then shown from its beginning.
 */
#include "shell/screens/more_games_screen.h"

#include "framework/assets/resource_manager.h"
#include "framework/nodes/util.h"
#include "framework/scheduling/scheduler.h"
#include "platform/device/application.h"
#include "platform/device/game_settings.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/graphics/image.h"

namespace {

constexpr char kIconFolder[] = "CommonAssets/Sprite/MoreGame/";
constexpr std::string_view kIconList = "Content/IconList";
constexpr std::string_view kIcons = "Content/IconList/Viewport/Content";
constexpr float kListDelaySeconds = 0.4f;

}  // namespace

void MoreGameUICtrl::FindObjs() {
  iconList_ = Require(kIconList);
  icons_ = Require(kIcons);
  const Handle<Node> iconTemplate = icons_->Child(0);
  iconTemplate->Require<Image>();
  iconTemplate->Require<Button>();
}

void MoreGameUICtrl::InitUIEvent() {
  OnClick("Content/Close", [this] { CloseDialog(); });
}

void MoreGameUICtrl::OnStart() {
  AddIcons();
  iconList_->SetActive(false);
  SchudleManger::I().Schudle(Bind(this, &MoreGameUICtrl::ShowIconList), kListDelaySeconds);
}

void MoreGameUICtrl::AddIcons() {
  const Handle<Node> iconTemplate = icons_->Child(0);
  int number = 0;
  for (const std::string& link : GameSettings::TextList("moreGamesLinks")) {
    // Names count from 1 and double as sprite names: the third link gets the sprite "3".
    // Reordering the links therefore means renumbering the sprites.
    const std::string name = std::to_string(++number);
    const Handle<Node> icon = Util::CreateObj(iconTemplate, icons_);
    icon->SetName(name);
    icon->Require<Image>()->SetSprite(ResourceManager::I().LoadAsset<Sprite>(kIconFolder, name, this));
    // The handler outlives the loop, so it keeps its own copy of the link.
    OnClick(icon->Require<Button>(), Callback<>([link] { Application::OpenUrl(link); }));
  }
  // The template remains the first child, but must not be seen as an icon.
  iconTemplate->SetActive(false);
}

void MoreGameUICtrl::ShowIconList() {
  iconList_->SetActive(true);
  icons_->SetAnchoredPosition({0, 0});
}
