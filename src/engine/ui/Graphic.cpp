/*
 * Asks for a new layout only if the node's rules fit it to its content on at least one axis.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace qv {

void Graphic::InvalidateSize() {
  Node* node = GetNode();
  if (!node) return;
  const LayoutElement* element = node->Get<LayoutElement>();
  if (element && glm::any(element->Rules().fit)) layout::Invalidate(*node);
}

}  // namespace qv
