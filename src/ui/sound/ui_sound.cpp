/*
 * Gives a screen its sounds from properties: one for opening, one for closing, background music,
 * and one for each button and toggle beneath its node. OnStart() plays or registers the first
 * three and has Init() walk the tree, at once or after a delay. Controls added after that walk get
 * no sound unless Init() is called on them.
 */
#include "ui/sound/ui_sound.h"

#include <algorithm>

#include "framework/nodes/screen_flags.h"
#include "framework/scheduling/scheduler.h"
#include "framework/sound/sound_manager.h"
#include "platform/scene/properties.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "round_engine/config/bingo_paths.h"
#include "ui/sound/bingo_sounds.h"

void UISoundCtrl::Describe(Properties& properties) {
  properties("exceptObjs", exceptObjs_);
  properties("backgroundSound", backgroundSound_);
  properties("isAutoPlayBackGroundSound", isAutoPlayBackGroundSound_);
  properties("isAutoStopBackGroundSound", isAutoStopBackGroundSound_);
  properties("buttonSound", buttonSound_);
  properties("toggleSound", toggleSound_);
  properties("toggleIsOnlyOn", toggleIsOnlyOn_);
  properties("isAutoInit", isAutoInit_);
  properties("delayInit", delayInit_);
  properties("openSound", openSound_);
  properties("closeSound", closeSound_);
  properties("playOpenSound", playOpenSound_);
  properties("playCloseSound", playCloseSound_);
}

void UISoundCtrl::OnStart() {
  // A delay of zero or less means at once. A longer one lets children that are made after the
  // start be found as well.
  if (isAutoInit_ && delayInit_ <= 0) {
    Init(Owner());
  } else if (isAutoInit_) {
    SchudleManger::I().Schudle([this] { Init(Owner()); }, delayInit_, this);
  }
  if (playOpenSound_) PlaySound(openSound_);
  if (playCloseSound_) {
    // The name is copied into the callback, which therefore does not need this component when the
    // screen closes.
    TransformExtensions::AddWillCloseCallback(Owner(), [name = closeSound_](const Handle<Node>&) { PlaySound(name); });
  }
  if (isAutoPlayBackGroundSound_) {
    // Music that is already playing is stopped first, even when `backgroundSound_` is empty;
    // PlayMusic() then starts nothing and the screen is silent.
    SoundManager::I().StopSound<MusicAudio>();
    VQPCD::PlayMusic(backgroundSound_);
  }
}

void UISoundCtrl::OnDestroy() {
  // Existing() is asked before StopMusic(), which goes through SoundManager::I(), so nothing is
  // stopped when there is no manager.
  if (isAutoStopBackGroundSound_ && SoundManager::Existing()) VQPCD::StopMusic(backgroundSound_);
}

// Leaves out an excepted node with all that is beneath it, and likewise a child with its own
// UISoundCtrl, which sees to its own part of the tree. Listeners are added without a check for
// earlier ones, so a second walk over the same nodes would double their sounds.
void UISoundCtrl::Init(const Handle<Node>& go) {
  if (!go || (go != Owner() && go->Get<UISoundCtrl>()) || std::ranges::count(exceptObjs_, go) > 0) return;

  // The listeners have no owner, so that a button whose action destroys the screen is heard too.
  if (const auto button = go->Get<Button>()) button->onClick.Add([name = buttonSound_] { PlaySound(name); });
  if (const auto toggle = go->Get<Toggle>()) {
    toggle->onValueChanged.Add([name = toggleSound_, onlyOn = toggleIsOnlyOn_](bool isOn) {
      // With `onlyOn` just switching on is heard; without it, both ways are.
      if (isOn || !onlyOn) PlaySound(name);
    });
  }
  for (const Handle<Node>& child : go->Children()) Init(child);
}

// Unlike VQPCD::PlaySound(), plays at once, does not merge repeats and takes no account of the
// voice.
void UISoundCtrl::PlaySound(const std::string& name) {
  SoundManager::I().PlaySound(SingleAudio(VQPCD::SoundPath + name));
}
