/*
 * Simulates short-lived particles and draws each as a textured quad. Play starts the clock; each
 * Advance then moves the living particles, removes the dead and lets Emit spawn new ones through
 * PickLaunch, until emission has ended and none are left. Particles are placed by `origin` at
 * birth and are independent of it afterwards. Drawing works out size, colour and attraction from a
 * particle's age without changing it, while Reach estimates the covered area from the settings
 * rather than from the living particles.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"

namespace qv {
namespace {

// The least lifetime and emission period, which keeps ages divisible by lifetimes and lets the
// loop in Emit move on.
constexpr float kShortest = 1e-3f;
/// Moments of a life, and headings of a fan, at which the reach of an effect is taken.
constexpr int kReachSteps = 64;
constexpr int kReachHeadings = 16;

// One generator with a fixed seed serves all emitters, so what one draws shifts the values that
// the next one gets.
Random& Chance() {
  static Random source(1);
  return source;
}

float Pick(Spread spread) { return Lerp(spread.min, spread.max, Chance().Value()); }

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

// Turns anticlockwise about z: (0, 1, 0) by 90 degrees becomes (-1, 0, 0).
Vec3 Turned(Vec3 along, float degrees) {
  const Vec2 turn = Heading(Radians(degrees));
  return {along.x * turn.x - along.y * turn.y, along.x * turn.y + along.y * turn.x, along.z};
}

/// How far a particle launched at unit speed has flown after the time, and how far gravity has taken it then, in
/// units of its gravity.
struct Flight {
  float launched;
  float fallen;
};

Flight FlightAfter(float seconds, float drag) {
  // The limit of the formulas below, which would divide by zero. After one second the result is 1
  // and 0.5 here, but about 0.63 and 0.37 with a drag of 1.
  if (drag <= 0) return {seconds, seconds * seconds / 2};
  const float launched = (1 - std::exp(-drag * seconds)) / drag;
  return {launched, (seconds - launched) / drag};
}

Rect Around(Vec2 center, Vec2 half) { return {center - half, center + half}; }

template <class T>
T OverLife(const std::vector<T>& steps, float life, T neutral) {
  if (steps.empty()) return neutral;
  // Steps {1, 3, 0} at life 0.75 give 1.5, halfway between the second and the third: 1.5.
  const float at = life * static_cast<float>(steps.size() - 1);
  const auto index = std::min(static_cast<std::size_t>(at), steps.size() - 1);
  return Lerp(steps[index], steps[std::min(index + 1, steps.size() - 1)], at - static_cast<float>(index));
}

struct Launch {
  Vec3 position;
  Vec3 direction;
};

Launch PickLaunch(const ParticleSettings& settings) {
  const Vec2 heading = Heading(Pick({0, 2 * kPi}));
  switch (settings.shape) {
    case EmitterShape::Circle:
      // Area grows with the square of the radius, so the root spreads starts evenly: a quarter of
      // them fall within half the radius.
      return {Vec3{heading, 0} * settings.extent.x * std::sqrt(Chance().Value()), {heading, 0}};
    case EmitterShape::Ring:
      return {Vec3{heading, 0} * settings.extent.x, {heading, 0}};
    case EmitterShape::Sphere: {
      // An even z makes directions even over the sphere; an even angle of latitude would crowd
      // them at the poles.
      const float z = Pick({-1, 1});
      const Vec3 direction{heading * std::sqrt(1 - z * z), z};
      // The cube root does for volume what the square root does for area: a draw of 0.125 gives
      // half the radius.
      return {direction * settings.extent.x * std::cbrt(Chance().Value()), direction};
    }
    case EmitterShape::Box:
      break;
  }
  return {settings.extent * Vec3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})},
          Turned(settings.direction, Pick({-settings.fanDegrees, settings.fanDegrees}))};
}

}  // namespace

bool ParticleReach::Contains(Vec2 point) const {
  return bounds.Contains(point) && (!radius || glm::length(point - bounds.Center()) <= *radius);
}

std::array<Vec2, 4> ParticleQuad::Corners() const { return {-right - up, right - up, right + up, up - right}; }

void ParticleEmitter::Play() {
  time_ = 0;
  owed_ = 0;
  emitting_ = true;
  playing_ = true;
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() {
  particles_.clear();
  emitting_ = false;
  playing_ = false;
}

bool ParticleEmitter::Advance(float seconds) {
  if (!playing_) return false;
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Velocity changes before position, so gravity already counts in the step in which it acts.
    particle.velocity = (particle.velocity + settings.gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Before Emit, so that the dead free their places under maxParticles. It also keeps age /
  // lifetime below 1 for drawing.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) Emit(seconds);
  playing_ = emitting_ || !particles_.empty();
  return !playing_;
}

void ParticleEmitter::Emit(float seconds) {
  float period = std::max(settings.duration, kShortest);
  // Reaches just past the last burst, so that one at 2 seconds fires even when the duration is 1.
  for (const ParticleBurst& burst : settings.bursts) period = std::max(period, burst.time + kShortest);

  // A long step can cross the end of several loops; each pass handles one stretch up to the end of
  // the period.
  while (emitting_ && seconds > 0) {
    const float end = std::min(time_ + seconds, period);
    for (const ParticleBurst& burst : settings.bursts) {
      // The end is excluded, so a burst that falls on the border between two steps fires once.
      if (burst.time >= time_ && burst.time < end) Spawn(burst.count);
    }
    // The rate stops at the duration even if later bursts lengthen the period. Fractions carry
    // over: 30 a second in steps of 1/60 owes 0.5 each time, which makes one particle every other
    // step.
    owed_ += settings.rate * std::max(std::min(end, settings.duration) - time_, 0.0f);
    Spawn(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);

    // Needs the old time_, so it comes before the assignment below.
    seconds -= period - time_;
    time_ = end;
    if (end < period) return;
    time_ = 0;
    emitting_ = settings.looping;
  }
}

void ParticleEmitter::Spawn(int count) {
  const float scale = glm::length(Vec3{origin[0]});
  const std::vector<Color>& colors = settings.colors;
  // What exceeds the limit is dropped, not put off, as Emit has already settled the debt.
  for (; count > 0 && Count() < settings.maxParticles; --count) {
    const Launch launch = PickLaunch(settings);
    particles_.push_back({
        .position = origin * Vec4{launch.position, 1},
        .velocity = origin * Vec4{launch.direction * Pick(settings.speed), 0},
        .age = 0,
        .lifetime = std::max(Pick(settings.lifetime), kShortest),
        .size = Pick(settings.size) * scale,
        .rotation = Pick(settings.rotation),
        .spin = Pick(settings.spin),
        .color = colors.empty() ? kWhite : Chance().Pick(colors),
    });
  }
}

Vec3 ParticleEmitter::PositionOf(const Particle& particle) const {
  const float flight = particle.age / particle.lifetime - settings.attractionDelay;
  // With a delay of 1 this returns before the division below could be by zero.
  if (!attractionPoint || flight <= 0) return particle.position;
  const float progress = flight / (1 - settings.attractionDelay);
  // Squaring makes the pull start gently: with a delay of 0.3, life 0.65 is half the way in time
  // and a quarter in distance. At the end of life the factor is 1, wherever the point is by then.
  return glm::mix(particle.position, *attractionPoint, progress * progress);
}

ParticleQuad ParticleEmitter::QuadOf(int index) const {
  // The index must be below Count(); it is not checked.
  const Particle& particle = particles_[index];
  const float life = particle.age / particle.lifetime;
  const Sprite* sprite = settings.picture.GetSprite();
  const float tallness = sprite && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1;
  const Vec2 right =
      Heading(Radians(particle.rotation)) * particle.size * OverLife(settings.sizeOverLife, life, 1.0f) / 2.0f;
  // Up is right turned by 90 degrees, lengthened by the sprite's height over its width.
  return {PositionOf(particle), right, Vec2{-right.y, right.x} * tallness,
          particle.color * OverLife(settings.colorOverLife, life, kWhite)};
}

ParticleReach ParticleEmitter::Reach() const {
  if (!playing_) return {};
  const Sprite* sprite = settings.picture.GetSprite();
  const float tallness = sprite && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1;
  const float growth = settings.sizeOverLife.empty() ? 1 : std::ranges::max(settings.sizeOverLife);
  const float scale = glm::length(Vec3{origin[0]});
  // Half the longer side of the largest particle.
  const float half = settings.size.max * scale * growth * std::max(1.0f, tallness) / 2;
  const Vec2 gravity(settings.gravity);
  const Vec2 center(origin * Vec4(0, 0, 0, 1));
  const auto flown = [&](float step) { return FlightAfter(settings.lifetime.max * step / kReachSteps, settings.drag); };

  ParticleReach reach;
  if (settings.shape != EmitterShape::Box) {
    // Each particle flies straight out from the centre, or in towards it and on past it, so at any moment they all
    // lie within one disc. Its distance from the centre is that of its start along its heading plus its flight.
    const float radius = settings.extent.x * scale;
    const float nearest = settings.shape == EmitterShape::Ring ? radius : 0;
    for (int step = 0; step <= kReachSteps; ++step) {
      const Flight flight = flown(static_cast<float>(step));
      float out = 0;
      for (const float start : {nearest, radius}) {
        for (const float speed : {settings.speed.min, settings.speed.max}) {
          // The distance is greatest at an extreme of start and speed. With radius 2, scale 1 and
          // speed -3, a flight of 1 takes starts 0 and 2 to distances 3 and 1, so 3 counts.
          out = std::max(out, std::abs(start + speed * scale * flight.launched) + half);
        }
      }
      reach.bounds = reach.bounds.Including(Around(center + gravity * flight.fallen, Vec2(out)));
    }
    // Without gravity all the discs share one centre, and the widest holds the rest.
    if (gravity == Vec2(0)) reach.radius = reach.bounds.Width() / 2;
  } else {
    Rect start = Around(center, Vec2(0));
    for (const float x : {-1.0f, 1.0f}) {
      for (const float y : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
          // All eight corners are taken, since the origin may turn the box and bring its depth
          // into the plane.
          start = start.Including(Around(Vec2(origin * Vec4(settings.extent * Vec3{x, y, z}, 1)), Vec2(0)));
        }
      }
    }
    const int headings = settings.fanDegrees > 0 ? kReachHeadings : 0;
    for (int step = 0; step <= kReachSteps; ++step) {
      const Flight flight = flown(static_cast<float>(step));
      for (int heading = 0; heading <= headings; ++heading) {
        // Runs evenly from one edge of the fan to the other: for 30 degrees, heading 0 is -30, 8
        // is 0 and 12 is 15.
        const float degrees = headings == 0 ? 0 : settings.fanDegrees * (2.0f * heading / headings - 1);
        const Vec2 along(origin * Vec4(Turned(settings.direction, degrees) * flight.launched, 0));
        for (const float speed : {settings.speed.min, settings.speed.max}) {
          const Vec2 moved = along * speed + gravity * flight.fallen;
          reach.bounds = reach.bounds.Including({start.min + moved, start.max + moved});
        }
      }
    }
    reach.bounds = {reach.bounds.min - half, reach.bounds.max + half};
  }
  if (attractionPoint) {
    // A pulled particle lies between its free position and the point, so a box around both holds
    // it. The disc need not, so its radius is dropped.
    reach.bounds = reach.bounds.Including(Around(Vec2(*attractionPoint), Vec2(half)));
    reach.radius.reset();
  }
  return reach;
}

void ParticleEmitter::Draw(DrawList& list, Color tint) const {
  static constexpr std::uint16_t kIndices[] = {0, 2, 1, 0, 3, 2};
  const auto parts = Corners({{0, 0}, {1, 1}});
  for (int index = 0; index < Count(); ++index) {
    const ParticleQuad quad = QuadOf(index);
    const auto corners = quad.Corners();
    DrawVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
      // Both arrays run anticlockwise from the bottom left, so one index pairs a corner with its
      // part of the picture.
      vertices[i] = {Vec2{quad.center} + corners[i], settings.picture.Uv(parts[i]), quad.color * tint};
    }
    list.AddTriangles(vertices, kIndices, settings.picture.GetTexture(),
                      settings.additive ? DrawMode::Additive : DrawMode::Normal);
  }
}

}  // namespace qv
