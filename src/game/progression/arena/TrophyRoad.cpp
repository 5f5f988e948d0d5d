/*
 * Draws the vertical road of trophies beside the arenas and rewards. TrophyRoadView builds one
 * stretch with its bar, milestone and marker, and ShowProgress sets them from a start, an end and
 * the player's trophies. Ladder puts the rows that carry the stretches in order, and RoadStart
 * gives the disc at which a road begins.
 */
#include "game/progression/arena/TrophyRoad.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kBarMiddle = 172;
constexpr float kBarWidth = 40;
constexpr float kBarRim = 7;
constexpr float kMilestoneSide = 68;

NodeSpec Marker(TrophyRoad& road) {
  const NodeSpec tag = Column({Skin("banner_pink"), Icon("trophy", 56), Outlined(Caption()).Into(road.txtTrophy)})
                           .Padding({8, 12, 8, 22})
                           .Width(124);
  return Group({Glow(190), Pulsing(Icon("star", 76), 0.1f), NodeSpec(tag).At(anchor::kCenter, {-106, 0})}).Size(0);
}

}  // namespace

void TrophyRoad::ShowProgress(int start, int end, int trophy) {
  const bool isReached = trophy >= end;
  // From 200 to 250, 240 trophies give 0.8. The marker's anchors take the same fraction, which
  // keeps it level with the top of the fill.
  const float progress = isReached ? 1 : Clamp01(InverseLerp(float(start), float(end), float(trophy)));
  imgFill->SetFillAmount(progress);
  goReached->SetActive(isReached);
  goMarker->Rect().SetAnchors({0.5f, progress}, {0.5f, progress});
  txtTrophy->SetText(std::to_string(trophy));
}

NodeSpec Ladder(NodeSpec foot, NodeSpecs stops) {
  return Column({std::move(foot)}).Children(std::move(stops)).Do([](Node& column) {
    // Each stop moves ahead of those before it, so foot, A, B becomes B, A, foot. The loop runs
    // over a copy, because a move changes the list of children.
    for (Node* stop : std::vector(column.Children())) stop->SetAsFirstSibling();
  });
}

NodeSpec RoadStart() {
  return Picture("round_gold")
      .Size(kMilestoneSide)
      .At(anchor::kTopLeft, {kBarMiddle, -kMilestoneDepth})
      .Pivot(anchor::kCenter);
}

NodeSpec TrophyRoadView(TrophyRoad& road) {
  const NodeSpec fill = Skin("white", {kBarRim, 0}).Tint(palette::kGold).With<Image>([](Image& image) {
    image.fillMethod = FillMethod::Vertical;
  });
  const NodeSpec milestone = Stack({Skin("round_dark"), Stack({Skin("round_gold")}).Stretch().Into(road.goReached)});
  const NodeSpec bar = Group({
      Solid(palette::kEdge).Stretch(),
      Solid(palette::kInk).Stretch({kBarRim, 0}),
      NodeSpec(fill).Into(road.imgFill),
      NodeSpec(milestone).Size(kMilestoneSide).At(anchor::kTop).Pivot(anchor::kCenter),
      Marker(road).At(anchor::kCenter).Named("Marker").Into(road.goMarker),
  });
  constexpr float kLeft = kBarMiddle - kBarWidth / 2;
  // Both ends are shifted down by the milestone's depth, so the bar runs past its own row and
  // meets the milestone of the row below.
  return NodeSpec(bar).Stretch({kLeft, kMilestoneDepth, metrics::kPageWidth - kLeft - kBarWidth, -kMilestoneDepth});
}

}  // namespace qv
