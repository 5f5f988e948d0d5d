/*
 * Lays out the picture shared by the loading screens: dancers in a 3D view over a painted floor,
 * the logo above them, and a label over a progress bar at the foot. The caller passes in the label
 * and the bar's fill, already bound to its own fields, so nothing here changes the text or the
 * progress.
 */
#include "game/menu/loading/LoadingStage.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/View3D.h"
#include "game/cast/Dances.h"
#include "game/cast/previews/Booth.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr int kLayer = 12;
constexpr float kCameraDistance = 7.4f;
constexpr Vec2 kStageSize{1080, 1000};
constexpr float kLogoWidth = 880;
/// Low enough that the device's own prompts along the top leave it whole.
constexpr Vec2 kLogoPlace{0, 500};
constexpr float kBarWidth = 820;

struct Spot {
  const char* idCard;
  Vec3 place;
};
// The outer two stand 2.4 apart, and the middle one 1.3 away from them in depth, so the three form
// a triangle.
constexpr std::array kTrio{Spot{"Ovy_13_R1", {-1.2f, 0, 0.7f}}, Spot{"Ovy_25_R1", {1.2f, 0, 0.7f}},
                           Spot{"Ovy_07_C1", {0, 0, -0.6f}}};

void StageTrio(View3D& view) {
  Node& booth = *CreateBooth("Dancers", view.GetNode(), kLayer, kCameraDistance);
  for (const Spot& spot : kTrio) CreateDancer(spot.idCard, booth, DancerMedley::kDefault)->SetLocalPosition(spot.place);
  // The view shows what the booth's own camera sees, so the booth has to be made first.
  view.camera = booth.GetInChildren<Camera>(true);
}

NodeSpec Logo() {
  return Stack({Floating(Picture("logo").Width(kLogoWidth), 8), Sparkles({kLogoWidth, 320})}).Named("Logo");
}

NodeSpec Dancers() {
  return Group({Picture("stage_floor").Width(1040).At(anchor::kBottom, {0, 90}),
                NodeSpec().Stretch().With<View3D>(StageTrio)})
      .Size(kStageSize);
}

}  // namespace

NodeSpec LoadingStage(NodeSpec label, NodeSpec barFill) {
  return Group({
                   Dancers().At(anchor::kCenter, {0, -80}),
                   Logo().At(anchor::kCenter, kLogoPlace),
                   Column({Outlined(label).Height(64).FillWidth(), Bar(barFill).Width(kBarWidth)})
                       .Gap(metrics::kGap)
                       .Width(metrics::kPageWidth)
                       .At(anchor::kBottom, {0, 200}),
               })
      .Stretch();
}

}  // namespace qv
