/*
 * Turns a chart's note code into the code to spawn: variants fold into their plain code, then the
 * rules may swap the kind.
 */
#include "game/rhythm/lanes/SpawnRules.h"

#include "game/data/chart/MidiNote.h"

namespace qv::Tessaline {
namespace {

using namespace NoteCode;

int PlainCode(int code) {
  switch (code) {
    case kStageEndVariant:
      return kStageEnd;
    case kTapVariant:
      return kTap;
    case kSwipeUpVariant:
    case kSwipeUpSecondVariant:
      return kSwipeUp;
    case kSwipeDownVariant:
    case kSwipeDownSecondVariant:
      return kSwipeDown;
    default:
      return code;
  }
}

}  // namespace

int SpawnedCode(int code, const SpawnRules& rules) {
  code = PlainCode(code);
  // This comes before the fever step, so a coin that is not kept turns into a tap and, during
  // fever, into a coin again.
  if ((IsSwipe(code) && rules.replacesSwipes) || (code == kCoin && !rules.keepsCoin)) code = kTap;
  return rules.isFever && (code == kTap || IsSwipe(code)) ? kCoin : code;
}

}  // namespace qv::Tessaline
