#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qv {

/// A layer of the interface. The outermost canvas covers the screen. One inside another is drawn in its place in the
/// tree, unless it overrides the sorting.
class Canvas : public Component {
 public:
  Canvas() = default;
  explicit Canvas(int order) : sortingOrder(order) {}

  /// Higher orders lie on top; of equal ones, the one enabled last.
  int sortingOrder = 0;
  bool overrideSorting = false;

  bool IsOutermost() const;
  bool IsLayer() const { return overrideSorting || IsOutermost(); }
  /// The enabled layers, back to front.
  static std::vector<Canvas*> Layers();
  /// Keeps every outermost canvas as large as the screen.
  static void FitAllToScreen();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitToScreen();
};

}  // namespace qv
