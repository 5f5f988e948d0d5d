#pragma once

#include "engine/ui/NodeSpec.h"

namespace qv {

// Live, see-through pictures of the characters that `GameUlti` loads. The character fills most of the height, with its
// feet a tenth above the lower edge; give the view a size, about 3 wide by 4 tall.

/// Shows the offer's, the online bonus's or the main character.
NodeSpec CharacterPreview();
NodeSpec LeaderPreview();

}  // namespace qv
