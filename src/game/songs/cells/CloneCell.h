#pragma once

#include "engine/scene/Node.h"

namespace qv {

/// An active copy of a hidden cell, as the parent's last child.
template <class Cell>
Cell& CloneCell(const Ref<Cell>& cellTemplate, Node* parent) {
  Node* copy = cellTemplate->GetNode()->Clone(parent);
  copy->SetActive(true);
  return *copy->Get<Cell>();
}

}  // namespace qv
