/*
 * Finds the parts of a card on awaking and then turns the card or changes its picture through
 * them. SetBackAndFace() switches the two images directly, while ShowBackAndFace() plays one clip,
 * forwards for the face and in reverse for the back.
 */
#include "casino/table/playing_cards.h"

#include "framework/animation/clip_helpers.h"

namespace casino {

void PokerCtrl::OnAwake() {
  const auto imageAt = [this](std::string_view path) { return Find(path) ? Find(path)->Get<Image>() : nullptr; };
  Poker = Find("Poker");
  Back = imageAt("Poker/Back");
  Face = imageAt("Poker/Face");
  // Comes last so that a subclass finds the handles already set.
  ChildAwake();
}

void PokerCtrl::SetBackAndFace(bool back) {
  if (!Back || !Face) return;
  Back->Owner()->SetActive(back);
  Face->Owner()->SetActive(!back);
}

void PokerCtrl::ShowBackAndFace(bool back) {
  if (!Poker) return;
  if (back) {
    AnimationExtension::ReserverPlay(Poker->Get<Animation>());
  } else {
    AnimationExtension::OrderPlay(Poker->Get<Animation>());
  }
}

// Without `changeFace` the number changes but the old picture stays until ChangeFace() is called.
void PokerCtrl::SetPuker(int card, bool changeFace) {
  PukerNumber = card;
  if (changeFace) ChangeFace(card);
}

void PokerCtrl::ChangeFace(int card) {
  if (Face) Face->SetOverrideSprite(GetPokerSprite(card));
}

void TexasPukerCtrl::ChildAwake() {
  light_ = Find("Light");
  pukerRotationAnimation_ = Owner()->Get<Animation>();
}

void TexasPukerCtrl::ShowFace(float speed) { AnimationExtension::OrderPlay(pukerRotationAnimation_, {}, speed); }

void TexasPukerCtrl::ShowBack(float speed) { AnimationExtension::ReserverPlay(pukerRotationAnimation_, {}, speed); }

void TexasPukerCtrl::ShowLight(bool shown) {
  if (light_) light_->SetActive(shown);
}

}  // namespace casino
