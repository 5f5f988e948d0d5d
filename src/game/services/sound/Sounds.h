#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/services/sound/SoundIndex.h"

namespace qv {

class AudioClip;

/// Plays an effect once, unless the player has switched effects off.
void PlaySound(SoundIndex index);

/// Where the content keeps the effect, hit sound or piece of music of that name.
std::string SoundPath(std::string_view name);
/// Null when there is no such clip.
std::shared_ptr<const AudioClip> LoadSound(std::string_view name);

}  // namespace qv
