/*
 * Loads the cast's data from packed JSON and turns its joint list into a skeleton.
 */
#include "game/cast/CastBook.h"

#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace qv::cast {

const CastBook& CastBook::Instance() {
  // Loaded on the first call and kept for the rest of the program, so references into it stay
  // valid.
  static const CastBook book = [] {
    CastBook loaded;
    // A missing file reads as empty text, so it is logged like one that cannot be parsed.
    if (!FromJson(Content::Read(kPath).value_or(""), loaded)) Log::Error("The cast did not load from {}", kPath);
    return loaded;
  }();
  return book;
}

Skeleton CastBook::MakeSkeleton() const {
  Skeleton skeleton;
  // IndexOf sees just the joints added so far, so a parent must be listed before its children.
  for (const JointSpec& joint : joints)
    skeleton.joints.push_back({joint.name, skeleton.IndexOf(joint.parent), joint.at});
  return skeleton;
}

}  // namespace qv::cast
