/*
 * Turns the degrees of a chord into sorted keys for the backing parts.
 */
#include "studio/music/compose/Harmony.h"

#include "engine/core/Lists.h"

namespace qv::studio {

std::vector<int> VoiceChord(const Scale& scale, int root, const Pattern& tones, int lowest) {
  std::vector<int> keys;
  for (const Step& tone : tones.Steps()) {
    int key = FoldKey(scale.KeyOf(root + tone.degree), lowest);
    if (Contains(keys, key)) key += 12;
    // Earlier tones take precedence: a later one a semitone from a key already chosen, or a
    // semitone above the root, is left out.
    const bool rubs = Contains(keys, key - 1) || Contains(keys, key + 1);
    const bool isFlatNinth = FoldKey(key - scale.KeyOf(root), 0) == 1;
    if (!rubs && !isFlatNinth) keys.push_back(key);
  }
  std::ranges::sort(keys);
  return keys;
}

}  // namespace qv::studio
