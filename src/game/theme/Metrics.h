#pragma once

#include "engine/core/Screen.h"

namespace qv {

/// In canvas units.
namespace text_size {
inline constexpr float kShout = 110;
inline constexpr float kTitle = 64;
inline constexpr float kHeading = 48;
inline constexpr float kBody = 40;
inline constexpr float kCaption = 36;
inline constexpr float kHint = 32;
/// No text is smaller, also after shrinking to fit.
inline constexpr float kSmallest = 28;
}  // namespace text_size

/// In canvas units.
namespace metrics {
inline constexpr float kSmallGap = 12;
inline constexpr float kGap = 24;
inline constexpr float kLargeGap = 40;
/// No control is smaller.
inline constexpr float kTouch = 96;

inline constexpr float kTopBarHeight = 150;
inline constexpr float kTabBarHeight = 190;
inline constexpr float kPageMargin = 36;
/// The room for a page's content.
inline constexpr float kPageWidth = Screen::kWidth - 2 * kPageMargin;
inline constexpr float kPopupMargin = 48;
/// The room for a popup's content.
inline constexpr float kPopupWidth = 864;
}  // namespace metrics

}  // namespace qv
