/*
 * A fixed table holds the colours, beam count and mote sprite of each arena, and the lookup
 * answers an index outside it with the first row, so callers always get a usable look.
 */
#include "game/match/stage/StageLook.h"

#include "engine/core/Lists.h"
#include "game/theme/Palette.h"

namespace qv::stage {
namespace {

using namespace palette;

// The row's position is the arena's index. If kArenaCount grows without a new row, the last look
// has no beams and a null mote.
constexpr StageLook kLooks[kArenaCount] = {
    {Color::Hex(0x5a3570), Color::Hex(0x301a52), Color::Hex(0xff8a4c), kPink, 2, "glow"},
    {Color::Hex(0x34408f), Color::Hex(0x1b2160), kCyan, kPink, 4, "sparkle"},
    {Color::Hex(0x6a3585), Color::Hex(0x38185e), kPink, kCyan, 4, "ring"},
    {Color::Hex(0x2c6470), Color::Hex(0x173c52), kGold, kPink, 2, "glow"},
    {Color::Hex(0x4f5cb8), Color::Hex(0x2a2c7a), Color::Hex(0x9ff0ff), Color::Hex(0xc05cff), 4, "sparkle"},
    {Color::Hex(0x2a4a8a), Color::Hex(0x16265e), kGreen, kCyan, 4, "spark_star"},
    {Color::Hex(0x5a2f96), Color::Hex(0x2f1666), kGold, kPink, 6, "confetti"},
};

}  // namespace

const StageLook& LookOfArena(int arenaIndex) { return kLooks[HasIndex(kLooks, arenaIndex) ? arenaIndex : 0]; }

}  // namespace qv::stage
