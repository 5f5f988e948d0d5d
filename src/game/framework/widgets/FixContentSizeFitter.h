#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace qv {

/// Sizes its node to its content, and may be changed while a layout is under way.
class FixContentSizeFitter : public Component {
 public:
  /// Content has a single size here, so the last two are alike.
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return m_HorizontalFit; }
  FitMode verticalFit() const { return m_VerticalFit; }
  void SetHorizontalFit(FitMode mode) { SetFit(m_HorizontalFit, mode); }
  void SetVerticalFit(FitMode mode) { SetFit(m_VerticalFit, mode); }

  void SetDirty();
  void SetLayoutHorizontal() { Drive(kHorizontal, m_HorizontalFit); }
  void SetLayoutVertical() { Drive(kVertical, m_VerticalFit); }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  void SetFit(FitMode& field, FitMode mode);
  void Drive(Axis axis, FitMode mode);

  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace qv
