// Many small copies of one sprite, drawn as one mesh: confetti, sparkles. They are born anywhere in the node's
// rectangle, from the moment that it is switched on. Once the last has gone nothing is redrawn.
//
//   <ParticleGraphic sprite="..." burst="40" speed="300 700" angle="-30 30" gravity="900" colors="#f0435c, #ffc531"/>
#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphics/graphic.h"

/// Layout: its settings below. A pair is a range from which each particle draws.
class ParticleGraphic : public Graphic {
 public:
  /// Begins the emission anew; particles in flight fly on.
  void Play();
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Describe(Properties& properties) override;

 protected:
  void OnEnable() override { Play(); }
  void OnUpdate() override;
  void OnDisable() override;
  void BuildMesh(Mesh& mesh) override;
  Paint UsualPaint() const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float rotation;
    float spin;
    float tumble;
    float life;
    float age = 0;
  };

  /// How many should have been born since Play().
  int DueCount() const;
  Particle Spawn() const;
  void AddParticle(Mesh& mesh, const Particle& particle) const;

  /// Without one, plain squares.
  SpriteRef sprite_;
  /// Each particle takes one of these, times the graphic's colour.
  std::vector<Color> colors_;
  /// After `delay` seconds, `burst` particles at once and then `rate` a second for `duration` seconds.
  float delay_ = 0;
  int burst_ = 0;
  float rate_ = 0;
  float duration_ = 1;
  /// Seconds.
  Vec2 life_{1, 1};
  /// The width, in units.
  Vec2 size_{16, 16};
  /// Units a second, in a direction of degrees clockwise from straight up.
  Vec2 speed_{};
  Vec2 angle_{0, 360};
  /// Degrees a second: in the plane, and head over heels as paper falls.
  Vec2 spin_{};
  Vec2 tumble_{};
  /// Downward, in units a second each second.
  float gravity_ = 0;
  /// How quickly the air takes speed away, per second.
  float drag_ = 0;
  /// Over a particle's life, from 0 to 1.
  Curve scaleCurve_{{{0, 1}}};
  Curve alphaCurve_{{{0, 1}}};

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  int emitted_ = 0;
};
