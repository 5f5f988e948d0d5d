/*
 * On each click of the node's button, plays the chosen effect, which then takes the place of the
 * standard click.
 */
#include "game/services/sound/SoundFXClick.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/services/sound/SoundManager.h"

namespace qv {

void SoundFXClick::Start() {
  Button* button = GetNode()->Get<Button>();
  if (button)
    button->onClick.AddListener({this, [this] { SoundManager::Instance()->PlaySoundFX(soundIndex, isLoop); }});
}

}  // namespace qv
