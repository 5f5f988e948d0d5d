#pragma once

#include <string>

#include "engine/core/Math.h"

namespace qv {

/// The overlay's style sheet, and the pieces that its panels are drawn from. Sizes are in points before scaling.
class HUDStyle {
 public:
  struct Style {
    int fontSize;
    Color text;
    Color background;
    Color hovered;
  };

  static constexpr Color Good{0.2f, 0.9f, 0.3f, 1};
  static constexpr Color Warning{0.95f, 0.75f, 0.1f, 1};
  static constexpr Color Critical{0.95f, 0.25f, 0.25f, 1};
  static constexpr Color Label{0.75f, 0.75f, 0.8f, 1};
  static constexpr Color Header{0.9f, 0.9f, 1, 1};
  static constexpr Color PanelBg{0, 0, 0, 0.72f};
  static constexpr Color TabBg{0.08f, 0.08f, 0.12f, 0.92f};
  static constexpr Color TabActive{0.18f, 0.45f, 0.85f, 1};

  static constexpr Style Panel{10, kWhite, PanelBg, kClear};
  static constexpr Style TabButton{10, {0.8f, 0.8f, 0.85f, 1}, TabBg, {0.2f, 0.2f, 0.28f, 1}};
  static constexpr Style TabButtonActive{10, kWhite, TabActive, TabActive};
  static constexpr Style ValueGood{11, Good, kClear, kClear};
  static constexpr Style ValueWarning{11, Warning, kClear, kClear};
  static constexpr Style ValueCritical{11, Critical, kClear, kClear};
  static constexpr Style LabelStyle{10, Label, kClear, kClear};
  static constexpr Style HeaderStyle{12, Header, kClear, kClear};
  static constexpr Style NotifCritical{10, kWhite, {0.6f, 0.08f, 0.08f, 0.9f}, kClear};
  static constexpr Style NotifWarning{10, kWhite, {0.5f, 0.38f, 0.04f, 0.9f}, kClear};
  static constexpr Style NotifInfo{10, kWhite, {0.08f, 0.18f, 0.5f, 0.9f}, kClear};

  static void Rebuild(float scale) { _scale = scale; }
  static float S(float base) { return base * _scale; }
  static const Style& ValueStyle(float value, float good, float bad, bool higherIsBetter);

  // These draw into the current Dear ImGui window, at its cursor.
  static void DrawText(const std::string& text, const Style& style);
  static void DrawCentered(const std::string& text, const Style& style);
  static void DrawRow(const std::string& label, float labelWidth, const std::string& value, const Style& style);
  static bool DrawButton(const std::string& caption, const Style& style, Vec2 scaledSize);
  /// A title and a wrapped message on the style's background.
  static void DrawBox(const std::string& title, const std::string& message, const Style& style);
  static void Space(float height);
  /// Takes a filled strip as wide as the panel. Its y counts downwards.
  static Rect ReserveStrip(float height, Color fill);

  // These draw at a given place.
  static void DrawRect(const Rect& rect, Color color);
  static void DrawTextAt(Vec2 topLeft, const std::string& text, const Style& style);

 private:
  static inline float _scale = 1;
};

}  // namespace qv
