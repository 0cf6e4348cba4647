/*
 * Throws a handful of images outward from the node and reuses them. Play draws how many there are,
 * and for each one takes an image, gives it a sprite and passes it to Launch with a direction.
 * Launch draws the rest of the flight and runs a tween that poses the image. When the tween ends,
 * the image is switched off and goes to imageCaches_, from which TakeImage serves later bursts
 * before it clones the prefab.
 */
#include "ui/effects/sprite_explode.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "core/helpers/random_helper.h"
#include "framework/scheduling/scheduler.h"
#include "platform/animation/tweens.h"
#include "platform/ui/graphics/graphic_properties.h"

namespace {
float DrawFrom(Vec2 range) { return RandomHelper::Random(range.x, range.y); }
// Keeps a curve that overshoots from taking the blend beyond either end value.
float Blend01(const Curve& curve, float progress) { return std::clamp(curve.Evaluate(progress), 0.f, 1.f); }
}  // namespace

void SpriteExplode::Describe(Properties& properties) {
  properties("SpritePrefab", SpritePrefab);
  properties("Sprites", Sprites);
  properties("CountRange", CountRange);
  properties("DistanceRange", DistanceRange);
  properties("LifeTimeRange", LifeTimeRange);
  properties("AngleRange", AngleRange);
  properties("RotationRange", RotationRange);
  properties("LiftStartColor", LiftStartColor);
  properties("LiftEndColor", LiftEndColor);
  properties("LiftColorCurve", LiftColorCurve);
  properties("LiftStartSize", LiftStartSize);
  properties("LiftEndSize", LiftEndSize);
  properties("LiftSizeCurve", LiftSizeCurve);
  properties("AutoPlay", AutoPlay);
  properties("LoopInterval", LoopInterval);
}

void SpriteExplode::OnStart() {
  if (!AutoPlay) return;
  const auto burst = [this] {
    Play();
    return true;
  };
  SchudleManger::I().LoopSchudle(burst, this, LoopInterval, /*immediately=*/true);
}

void SpriteExplode::Play() {
  // An empty list must stop here, as the loop below takes an index modulo its size.
  if (!SpritePrefab || Sprites.empty()) return;
  const auto count = static_cast<int>(std::nearbyint(DrawFrom(CountRange)));
  RandomHelper::Confuse(Sprites);
  for (int i = 0; i < count; ++i) {
    const Handle<Image> image = TakeImage();
    // Starts the list over when there are more images than sprites: with 3 sprites, images 0 to 4
    // get 0, 1, 2, 0, 1.
    image->SetSprite(Sprites[i % Sprites.size()]);
    image->Owner()->SetActive(true);
    image->SetNativeSize();
    // Spreads the burst evenly, yet at random within each share. With 0 to 360 degrees and 6
    // images a slice is 60, so image 2 flies somewhere between 120 and 180. A count of 0 never
    // gets to this division.
    const float slice = (AngleRange.y - AngleRange.x) / static_cast<float>(count);
    Launch(image, DrawFrom(AngleRange.x + slice * Vec2(i, i + 1)));
  }
}

Handle<Image> SpriteExplode::TakeImage() {
  // Cached images may have been destroyed since they landed, so empty handles are removed before
  // one is taken.
  std::erase_if(imageCaches_, [](const Handle<Image>& image) { return !image; });
  if (imageCaches_.empty()) return SpritePrefab->Owner()->Clone(Owner())->Get<Image>();
  const Handle<Image> image = imageCaches_.back();
  imageCaches_.pop_back();
  return image;
}

void SpriteExplode::Launch(const Handle<Image>& image, float degrees) {
  // Sine gives x and cosine gives y, so 0 degrees points to (0, 1), straight up, and 90 to (1, 0),
  // to the right.
  const Vec2 target = DrawFrom(DistanceRange) * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  const float life = DrawFrom(LifeTimeRange);
  const float startRotation = image->Owner()->Rotation();
  const float endRotation = life * DrawFrom(RotationRange);
  const float startScale = DrawFrom(LiftStartSize);
  const float endScale = DrawFrom(LiftEndSize);

  // The values drawn above are captured by copy and stay fixed for the flight. The colours and
  // curves are read through `this` at each step, so a change to them shows in flights under way.
  const auto pose = [=, this](float progress) {
    Node& node = image->OwnerNode();
    node.SetLocalPosition(target * progress);
    node.SetRotation(std::lerp(startRotation, endRotation, progress));
    node.SetScale(std::lerp(startScale, endScale, Blend01(LiftSizeCurve, progress)));
    image->SetColor(Color::Lerp(LiftStartColor, LiftEndColor, Blend01(LiftColorCurve, progress)));
  };
  // An image enters the cache only here, after its flight, so overlapping bursts cannot take one
  // that is still flying.
  const auto land = [this, image] {
    imageCaches_.push_back(image);
    image->Owner()->SetActive(false);
  };
  // Play has already switched the image on, and a reused one still has the pose and colour it
  // landed with, so it is put at its start before the tween takes over.
  pose(0);
  Tweens::Value(this, 0, 1, life, Guard(image, pose)).Then(Guard(image, land));
}
