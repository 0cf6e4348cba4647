/*
 * Simulates particles on the CPU and draws the living ones as one mesh. OnUpdate compares the
 * clock with the number already born, spawns the difference, then moves, ages and drops particles
 * and invalidates the mesh, which BuildMesh refills with a quad apiece. The clock and the birth
 * count only make sense together, so Play() resets both.
 */
#include "platform/ui/graphics/particle_graphic.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/device/platform_random.h"
#include "platform/scene/frame_time.h"
#include "platform/ui/graphics/graphic_properties.h"

namespace {
constexpr float kFullTurn = 360;

float DrawFrom(Vec2 range) { return std::lerp(range.x, range.y, PlatformRandom::Float()); }
}  // namespace

void ParticleGraphic::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties("sprite", sprite_);
  properties("colors", colors_);
  properties("delay", delay_);
  properties("burst", burst_);
  properties("rate", rate_);
  properties("duration", duration_);
  properties("life", life_);
  properties("size", size_);
  properties("speed", speed_);
  properties("angle", angle_);
  properties("spin", spin_);
  properties("tumble", tumble_);
  properties("gravity", gravity_);
  properties("drag", drag_);
  properties("scaleCurve", scaleCurve_);
  properties("alphaCurve", alphaCurve_);
}

void ParticleGraphic::Play() {
  elapsed_ = 0;
  emitted_ = 0;
}

// OnUpdate() returns early on an empty list, so the mesh has to be invalidated here.
void ParticleGraphic::OnDisable() {
  particles_.clear();
  InvalidateMesh();
}

int ParticleGraphic::DueCount() const {
  // A total since Play(), not a share per frame, so fractions of a birth carry over. With delay
  // 0.5, burst 40, rate 10 and duration 2, 1.25 seconds give 40 + 7 = 47, and from 2.5 seconds on
  // it stays at 60.
  return elapsed_ < delay_ ? 0 : burst_ + static_cast<int>(rate_ * std::min(elapsed_ - delay_, duration_));
}

ParticleGraphic::Particle ParticleGraphic::Spawn() const {
  // Sine goes to x and cosine to y, so 0 degrees is (0, 1), up, and 90 is (1, 0), right.
  const float direction = glm::radians(DrawFrom(angle_));
  // Colours go round in order of birth by `emitted_`, so the caller counts a particle only after
  // spawning it.
  return {.position = OwnerNode().LocalRect().At({PlatformRandom::Float(), PlatformRandom::Float()}),
          .velocity = Vec2(std::sin(direction), std::cos(direction)) * DrawFrom(speed_),
          .color = colors_.empty() ? kWhite : colors_[emitted_ % colors_.size()],
          .size = DrawFrom(size_),
          .rotation = spin_ == Vec2() ? 0 : PlatformRandom::Float(0, kFullTurn),
          .spin = DrawFrom(spin_),
          .tumble = DrawFrom(tumble_),
          .life = DrawFrom(life_)};
}

void ParticleGraphic::OnUpdate() {
  const float seconds = FrameTime::Delta();
  elapsed_ += seconds;
  for (; emitted_ < DueCount(); ++emitted_) particles_.push_back(Spawn());
  if (particles_.empty()) return;

  // An exponential, so that two half steps slow a particle exactly as much as one whole step.
  const float speedKept = std::exp(-drag_ * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * speedKept - Vec2(0, gravity_ * seconds);
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  // Survivors have age below life, which keeps AddParticle() from dividing by a zero life.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  InvalidateMesh();
}

void ParticleGraphic::BuildMesh(Mesh& mesh) {
  for (const Particle& particle : particles_) AddParticle(mesh, particle);
}

void ParticleGraphic::AddParticle(Mesh& mesh, const Particle& particle) const {
  const float progress = particle.age / particle.life;
  Color color = particle.color * GetColor();
  color.a *= alphaCurve_.Evaluate(progress);
  const Rect uv = sprite_ ? sprite_->Uv() : kWholeTexture;
  // Scaled to a width of 1: a 64 by 32 sprite becomes (1, 0.5), so size 16 draws 16 by 8.
  const Vec2 shape = sprite_ ? sprite_->size / sprite_->size.x : Vec2(1);
  const std::size_t first = mesh.vertices.size();
  mesh.AddQuad(Rect::Around({}, shape * particle.size * scaleCurve_.Evaluate(progress)), uv, color, DetailOf(uv));

  // The cosine squashes the height: 0 at 90 degrees, edge-on, and -1 at 180, upside down.
  const Affine placement = Affine::Compose(particle.position, particle.rotation + particle.spin * particle.age,
                                           {1, std::cos(glm::radians(particle.tumble * particle.age))});
  // The mesh already holds earlier particles, so only the vertices from `first` on are moved.
  for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.position = placement.Apply(vertex.position);
}

Paint ParticleGraphic::UsualPaint() const {
  return sprite_ ? Paint{&shaders::kPicture, sprite_->texture.get()} : Paint{};
}
