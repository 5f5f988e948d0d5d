/*
 * Plays a light impact through the desktop platform, but only while the current save has vibration
 * on.
 */
#include "game/rhythm/effects/Haptics.h"

#include "game/data/save/GameSave.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"

namespace qv::Tessaline {

void PlayLightHaptic() {
  if (CurrentSave().VibrateOn) Platform::Get().GetDesktop().PlayHaptic(HapticPreset::LightImpact);
}

}  // namespace qv::Tessaline
