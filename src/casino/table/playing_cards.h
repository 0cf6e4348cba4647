// Views of one playing card. Their layout has "Poker", "Poker/Back" and "Poker/Face", any of which may be missing.
#pragma once

#include "platform/animation/animation.h"
#include "platform/ui/graphics/image.h"

namespace casino {

class PokerCtrl : public Component {
 public:
  /// At once, or by playing the clip of "Poker", which turns the card face up.
  virtual void SetBackAndFace(bool back);
  virtual void ShowBackAndFace(bool back);

  virtual void SetPuker(int card, bool changeFace);
  /// Changes only the picture.
  virtual void ChangeFace(int card);

  /// For the owner's use.
  int Id = -1;
  /// A card of the poker evaluator.
  int PukerNumber = -1;

 protected:
  void OnAwake() final;
  void OnStart() final { ChildStart(); }
  virtual void ChildAwake() {}
  virtual void ChildStart() {}
  /// A subclass knows the pictures; without one the face shows its own.
  virtual SpriteRef GetPokerSprite(int /*card*/) { return nullptr; }

  Handle<Node> Poker;
  Handle<Image> Back;
  Handle<Image> Face;
};

/// A card at the table, with a "Light" and a turning clip of its own.
class TexasPukerCtrl : public PokerCtrl {
 public:
  void ShowFace(float speed);
  void ShowBack(float speed);
  void ChangeBackSprite(SpriteRef sprite) { Back->SetSprite(std::move(sprite)); }
  void ShowLight(bool shown);

  bool Selected() const { return isSelect_; }
  void SetSelect(bool selected) { isSelect_ = selected; }

 protected:
  void ChildAwake() override;

 private:
  Handle<Animation> pukerRotationAnimation_;
  Handle<Node> light_;
  bool isSelect_ = false;
};

}  // namespace casino
