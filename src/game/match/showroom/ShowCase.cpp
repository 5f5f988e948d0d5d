/*
 * The game's time multiplied by the speed picks the one child to show, so at speed 2 second 1.6
 * picks index 3; children added after Start stay hidden.
 */
#include "game/match/showroom/ShowCase.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace qv {

void ShowCase::Start() { childc = GetNode()->ChildCount(); }

void ShowCase::Update() {
  const int shown = FloorToInt(Time::Now() * speed);
  for (int index = 0; index < GetNode()->ChildCount(); ++index) {
    GetNode()->Child(index)->SetActive(index == shown && index < childc);
  }
}

}  // namespace qv
