#pragma once

#include "engine/scene/Component.h"

namespace qv::Tessaline {

class SongManager;

/// The fail line, far behind the hit line. A head that reaches it ends the match or rewinds a lesson; a tail that has
/// passed it is a missed hold.
class AutoDestroyNote : public Component {
 public:
  void OnContactEnter(Collider& other) override;
  void OnContactLeave(Collider& other) override;

  Ref<SongManager> songManager;
};

}  // namespace qv::Tessaline
