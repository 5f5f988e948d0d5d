/*
 * Lists the kinds of action that a note can stand for.
 */
#pragma once

#include "game/data/NoteAction.h"

namespace qv {

enum class NoteAction { Tap, LongPress, Swipe, End, EndLong, Coin, DoubleEnd, Double };

}  // namespace qv
