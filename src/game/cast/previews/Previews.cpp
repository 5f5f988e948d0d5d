/*
 * Both previews come from one helper and differ in the render root that they pass to it. When the
 * view is set up, `PreparePreviews` runs before the camera is looked up below that root.
 */
#include "game/cast/previews/Previews.h"

#include "engine/render/Camera.h"
#include "engine/ui/View3D.h"
#include "game/data/GameManager.h"
#include "game/data/utilities/GameUlti.h"

namespace qv {
namespace {

NodeSpec ViewOf(Ref<Node> GameUlti::* renderRoot) {
  return NodeSpec().With<View3D>([renderRoot](View3D& view) {
    // Needs `GameManager::Awake` to have run, since that fills `gameUlti`.
    GameUlti& utilities = *GameManager::Instance()->gameUlti;
    utilities.PreparePreviews();
    view.camera = (utilities.*renderRoot)->GetInChildren<Camera>(true);
  });
}

}  // namespace

NodeSpec CharacterPreview() { return ViewOf(&GameUlti::goRenderCharacter).Named("CharacterPreview"); }

NodeSpec LeaderPreview() { return ViewOf(&GameUlti::goRenderLeaderCharacter).Named("LeaderPreview"); }

}  // namespace qv
