#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace qv {

class DrawList;

/// Each particle draws its own value between the two.
struct Spread {
  float min = 0;
  float max = 0;

  Spread() = default;
  Spread(float value) : min(value), max(value) {}
  Spread(float min, float max) : min(min), max(max) {}
};

struct ParticleBurst {
  /// Seconds after the start.
  float time = 0;
  int count = 0;
};

enum class EmitterShape {
  /// From inside a circle of radius `extent.x` in the xy plane, outwards.
  Circle,
  /// From the rim of that circle, outwards.
  Ring,
  /// From inside a ball of radius `extent.x`, outwards.
  Sphere,
  /// From inside a box of half-size `extent`, along `direction`, fanned out by up to `fanDegrees` about z.
  Box,
};

/// Lengths are in the emitter's own units: world units, or canvas units in the interface.
struct ParticleSettings {
  /// Without one, particles are plain squares.
  TextureRegion picture;
  bool additive = false;

  /// Seconds of emitting; bursts later than this still fire.
  float duration = 1;
  bool looping = false;
  /// Particles a second.
  float rate = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 256;

  EmitterShape shape = EmitterShape::Circle;
  Vec3 extent{0, 0, 0};
  Vec3 direction{0, 1, 0};
  float fanDegrees = 0;

  Spread lifetime = 1;
  Spread speed = 1;
  /// The width; the height follows the sprite's shape.
  Spread size = 1;
  /// Degrees, and degrees a second.
  Spread rotation = 0;
  Spread spin = 0;
  Vec3 gravity{0, 0, 0};
  /// The rate at which speed dies away, per second.
  float drag = 0;

  /// Each particle takes one of these; white when there are none.
  std::vector<Color> colors;
  /// Factors at even steps from birth to death; an empty list changes nothing.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;

  /// The part of its life for which a particle flies freely before it makes for the attraction point.
  float attractionDelay = 0.3f;
};

/// A particle as it is to be drawn.
struct ParticleQuad {
  Vec3 center;
  /// From the centre to the middle of the right and the top edge, in the plane of the picture.
  Vec2 right;
  Vec2 up;
  Color color;

  /// From the centre, anticlockwise from the bottom left.
  std::array<Vec2, 4> Corners() const;
};

/// Where an effect's particles may yet be seen, from now to the end of its play, in the plane z = 0 of the space that
/// they live in. It takes every particle at its largest and fastest, so it is a little larger than what is seen.
struct ParticleReach {
  /// From infinity to minus infinity where it reaches nowhere.
  Rect bounds{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
  /// An effect that spreads evenly around its centre stays inside this disc, which is narrower than its bounds.
  std::optional<float> radius;

  bool Contains(Vec2 point) const;
};

/// The simulation behind particle effects, in the world and in the interface. Its chance is its own, so effects never
/// disturb the game's random numbers.
class ParticleEmitter {
 public:
  ParticleSettings settings;
  /// Where new particles start, in the space that the particles live in.
  Mat4 origin{1};
  /// When set, every particle arrives there at the end of its life, even if the point moves.
  std::optional<Vec3> attractionPoint;

  /// Emits from the beginning; living particles stay.
  void Play();
  /// Emits no more; living particles live on.
  void Stop();
  /// Stops and removes every particle, without finishing.
  void Clear();
  /// True on the one step in which the effect finishes: nothing is left to emit and the last particle is gone.
  bool Advance(float seconds);

  bool IsEmitting() const { return emitting_; }
  /// From Play until it finishes or is cleared.
  bool IsPlaying() const { return playing_; }
  int Count() const { return static_cast<int>(particles_.size()); }
  ParticleQuad QuadOf(int index) const;
  /// Empty once it has finished or been cleared.
  ParticleReach Reach() const;

  /// Draws in the space of the list's transform.
  void Draw(DrawList& list, Color tint = kWhite) const;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    Color color;
  };

  void Emit(float seconds);
  void Spawn(int count);
  Vec3 PositionOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool playing_ = false;
};

}  // namespace qv
