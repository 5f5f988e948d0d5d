#pragma once

#include <string>
#include <vector>

namespace qv::drive {

/// A text on screen that the player cannot read whole, and why.
struct Illegible {
  std::string path;
  std::string text;
  /// Such as "is cut by its box" or "lies under Popup/Window/Badge".
  std::string fault;
};

/// The texts now on screen that are cut by their box, a mask or the screen's edge, covered by a picture or a text
/// painted over them or by the particles of an effect drawn over them, which may come there at any moment of its play,
/// that run into the face of a button or a pill not their own, or that are smaller than the game's smallest. A text
/// that ends in "…" to fit its box is whole, and one that is still sliding in is judged where it comes to stand.
/// Texts, covers and controls marked `MeantOverlap` are let be, and so are rows that a scrolling list cuts at its edge.
std::vector<Illegible> FindIllegibleTexts();

}  // namespace qv::drive
