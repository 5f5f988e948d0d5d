/*
 * Builds one scrolling page under a canvas, then times moving its scroll offset, changing one
 * label's text and building a second page. One engine, renderer and canvas serve all three, so the
 * first page is still there when the second is built. Frames are built but not drawn, so drawing
 * is in none of the figures.
 */
#include <string>

#include "bench/Bench.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/NodeSpec.h"
#include "engine/ui/ScrollView.h"

namespace qv::bench {
namespace {

constexpr int kCards = 100;
constexpr int kFrames = 300;

NodeSpec Card(int index) {
  return Column({
                    Stack({Picture("rounded").Size(240, 320), Text("Lv " + std::to_string(index)).At(anchor::kBottom)}),
                    Row({Picture("circle").Size(40), Text("4/10").Grow()}).Background("pill"),
                })
      .With<Button>();
}

/// A page of a hundred cards: building it, scrolling it, and laying it out again in every frame.
void MeasureInterface() {
  Engine engine;
  Renderer renderer;
  Node& canvas = *Node::Create("Canvas");
  canvas.Add<Canvas>();
  const auto frame = [&] { engine.Step(1.0 / 60, [&] { renderer.BuildFrame(); }); };
  const auto build = [&]() -> Node& { return Scrolling(Grid(4, Times(kCards, Card)).Gap(20)).BuildUnder(canvas); };

  Node& page = build();
  frame();
  // Looked up once, so that the search through the page's labels stays out of the timed frames.
  Label& count = *page.GetAllInChildren<Label>().back();
  const auto perFrame = [&](const std::function<void(int)>& change) {
    return MeasureMs([&] {
             for (int i = 0; i < kFrames; ++i) {
               change(i);
               frame();
             }
           }) /
           kFrames;
  };
  Report("ui.scroll_frame_ms", perFrame([&](int i) { page.Get<ScrollView>()->SetOffset(static_cast<float>(i * 20)); }));
  Report("ui.relayout_frame_ms", perFrame([&](int i) { count.SetText(std::to_string(i)); }));
  // The flush is timed as well, so that layout left pending by the build counts towards it.
  Report("ui.build_ms", MeasureMs([&] {
           build();
           layout::Flush();
         }));
}

const Benchmark kInterface("ui", MeasureInterface);

}  // namespace
}  // namespace qv::bench
