/*
 * Times dancing characters on an offscreen renderer, for an empty stage, a cast of ten and one
 * dancer close up. Each run loads its dancers, then poses, builds and draws 120 frames, timing the
 * three stages apart and reporting their averages per frame.
 */
#include <stdexcept>

#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "game/cast/Characters.h"
#include "game/cast/Dances.h"
#include "game/data/tables/ConfigCharacterData.h"

namespace qv::bench {
namespace {

constexpr int kFrames = 120;
constexpr int kDancersInARow = 5;
/// Steps through the catalogue, to meet cards of every rarity.
constexpr int kCardStride = 6;

void Measure(const std::string& name, int dancers, float distance) {
  // The context comes first because the renderer needs one for its OpenGL work; destroyed in
  // reverse order, it also outlives the renderer.
  const auto context = OffscreenContext::Create();
  if (!context) throw std::runtime_error("there is no OpenGL ES 3");
  Renderer renderer;
  Engine engine;
  RegisterCharacterTemplates();
  Node::Create("Camera")->Add<Camera>()->GetNode()->SetPosition({0, kCharacterHeight, -distance});

  const auto& cards = ConfigCharacterData::Instance()->records;
  Report(name + ".load_ms", MeasureMs([&] {
           for (int i = 0; i < dancers; ++i) {
             Node* dancer = CreateCharacter(cards[i * kCardStride % cards.size()].cardID);
             // Dancers 0 to 4 stand at x = 0, 1, 2, -2, -1 and the next five a row further back at
             // z = 1, so a lone dancer is in the middle.
             dancer->SetPosition(Vec3((i + 2) % kDancersInARow - 2, 0, i / kDancersInARow));
             dancer->SetLocalEuler({0, 180, 0});
             dancer->Get<Animator>()->SetTrigger(DancerTrigger::kDance);
           }
         }));
  renderer.WarmUp();

  double pose = 0, build = 0, draw = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    pose += MeasureMs([&] { engine.Step(1.0 / 60); });
    build += MeasureMs([&] { renderer.BuildFrame(); });
    draw += MeasureMs([&] { renderer.DrawOffscreen(); });
  }
  Report(name + ".triangles", Renderer::Stats().triangles);
  Report(name + ".pose_ms", pose / kFrames);
  Report(name + ".build_ms", build / kFrames);
  Report(name + ".draw_ms", draw / kFrames);
}

// The empty stage and the battle share a camera distance, so their difference is the dancers'
// cost.
const Benchmark kCast("cast", [] {
  Measure("cast.empty_stage", 0, 10);
  Measure("cast.battle", 10, 10);
  Measure("cast.close_up", 1, 4);
});

}  // namespace
}  // namespace qv::bench
