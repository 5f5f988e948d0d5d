#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/theme/Palette.h"

namespace qv {
class Node;
class NodeSpec;
}  // namespace qv

/// What the cutscenes put on the stage and over the picture. Each starts anew when its parent is shown.
namespace qv::props {

/// A soft shadow in a ring of light, hidden, on a dancer's place.
Node* AddCutsceneShadow(Node& place, Color ring);
/// A beam from above, which keeps to that place.
void AddSpotlight(Node& parent, Node* place, Color color);
/// Beams that fan out into the sky from behind the stage.
void AddSearchlights(Node& parent, Color first, Color second);
/// Jets of sparks behind the dancers.
void AddFountains(Node& parent, Color color);
/// Rockets that burst over the stage, beat after beat.
void AddFireworks(Node& parent);
void AddConfetti(Node& parent);
void AddRain(Node& parent);

/// Large words above the dancers.
NodeSpec Headline(std::string text, Hue hue);
/// A band that slides in from the left (`side` -1) or the right. The name is asked for when the band is shown.
NodeSpec NameBand(std::string role, std::function<std::string()> name, Hue hue, float side);
/// White for an instant.
NodeSpec Flash();

}  // namespace qv::props
