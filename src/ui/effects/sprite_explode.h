// Bursts of sprites that fly outward from its node.
#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/ui/graphics/image.h"

/// Layout: the public fields. A range is a minimum and a maximum.
class SpriteExplode : public Component {
 public:
  /// One burst; bursts may overlap.
  void Play();

  void Describe(Properties& properties) override;

  /// What each flying sprite is a copy of.
  Handle<Image> SpritePrefab;
  std::vector<SpriteRef> Sprites;
  Vec2 CountRange{5, 10};
  Vec2 DistanceRange{50, 150};
  /// Seconds.
  Vec2 LifeTimeRange{0.5f, 1};
  /// Degrees clockwise from straight up. Each sprite of a burst flies in its own share of them.
  Vec2 AngleRange{0, 360};
  /// Degrees a second.
  Vec2 RotationRange{35, 45};
  Color LiftStartColor;
  Color LiftEndColor;
  /// From a flight's progress to the blend of the two colours.
  Curve LiftColorCurve;
  /// Ranges of the scale, and likewise their blend.
  Vec2 LiftStartSize{1, 1};
  Vec2 LiftEndSize{1, 1};
  Curve LiftSizeCurve;
  /// Bursts every LoopInterval seconds.
  bool AutoPlay = false;
  float LoopInterval = 1;

 protected:
  void OnStart() override;

 private:
  Handle<Image> TakeImage();
  void Launch(const Handle<Image>& image, float degrees);

  /// Images whose flight is over.
  std::vector<Handle<Image>> imageCaches_;
};
