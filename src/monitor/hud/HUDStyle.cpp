/*
 * Draws styled text, buttons and filled boxes with Dear ImGui, and must be called while an ImGui
 * window is open. Style sizes are unscaled and go through S, while positions read back from ImGui
 * are pixels already. The text methods set the window's font scale before they measure or draw,
 * and it stays in force for what follows in that window.
 */
#include "monitor/hud/HUDStyle.h"

#include <imgui.h>

namespace qv {
namespace {

/// Dear ImGui sizes a font by its line, and the style sheet by its letters.
constexpr float kLineToLetter = 1.25f;
constexpr Vec2 kBoxPadding{6, 4};

ImVec4 ToGui(Color color) { return {color.r, color.g, color.b, color.a}; }
ImVec2 ToGui(Vec2 point) { return {point.x, point.y}; }
Vec2 FromGui(ImVec2 point) { return {point.x, point.y}; }

void UseFont(const HUDStyle::Style& style) {
  const auto letters = static_cast<float>(RoundToInt(HUDStyle::S(static_cast<float>(style.fontSize))));
  // The lower bound of 1 keeps the scale above zero. For 12-pixel letters and a font of 13 pixels,
  // it is 12 * 1.25 / 13, about 1.15.
  ImGui::SetWindowFontScale(std::max(letters, 1.0f) * kLineToLetter / ImGui::GetFont()->FontSize);
}

}  // namespace

const HUDStyle::Style& HUDStyle::ValueStyle(float value, float good, float bad, bool higherIsBetter) {
  // Reaching a mark exactly is enough. With marks of 60 and 30 and higher being better, 60 is
  // good, 45 a warning and 20 critical; otherwise the comparisons turn round.
  const auto reaches = [&](float mark) { return higherIsBetter ? value >= mark : value <= mark; };
  return reaches(good) ? ValueGood : reaches(bad) ? ValueWarning : ValueCritical;
}

void HUDStyle::DrawText(const std::string& text, const Style& style) {
  UseFont(style);
  ImGui::TextColored(ToGui(style.text), "%s", text.c_str());
}

void HUDStyle::DrawCentered(const std::string& text, const Style& style) {
  UseFont(style);
  // The font must be set by now, because CalcTextSize measures at the current scale.
  ImGui::SetCursorPosX((ImGui::GetWindowWidth() - ImGui::CalcTextSize(text.c_str()).x) / 2);
  DrawText(text, style);
}

void HUDStyle::DrawRow(const std::string& label, float labelWidth, const std::string& value, const Style& style) {
  // Read before the label moves the cursor, so that values line up whatever the label's length.
  const float left = ImGui::GetCursorPosX();
  DrawText(label, LabelStyle);
  ImGui::SameLine(left + S(labelWidth));
  DrawText(value, style);
}

bool HUDStyle::DrawButton(const std::string& caption, const Style& style, Vec2 scaledSize) {
  UseFont(style);
  ImGui::PushStyleColor(ImGuiCol_Text, ToGui(style.text));
  ImGui::PushStyleColor(ImGuiCol_Button, ToGui(style.background));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToGui(style.hovered));
  // The size goes to ImGui unchanged, so the caller must have scaled it.
  const bool isPressed = ImGui::Button(caption.c_str(), ToGui(scaledSize));
  // Must equal the number of pushes above, or ImGui's colour stack loses its balance.
  ImGui::PopStyleColor(3);
  return isPressed;
}

void HUDStyle::DrawBox(const std::string& title, const std::string& message, const Style& style) {
  UseFont(style);
  const Vec2 padding = kBoxPadding * _scale;
  const float wrap = ImGui::GetContentRegionAvail().x - 2 * padding.x;
  const auto height = [&](const std::string& text) {
    return ImGui::CalcTextSize(text.c_str(), nullptr, false, wrap).y;
  };
  // ReserveStrip scales its height itself, so the pixel sum is divided by the scale first. At a
  // scale of 2, 32 pixels of text and 16 of padding are passed as 24.
  const Rect box = ReserveStrip((height(title) + height(message) + 2 * padding.y) / _scale, style.background);
  const auto write = [&](const std::string& text, float top, Color color) {
    // A null font and a size of 0 make ImGui use the current ones, which match the heights
    // measured above.
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToGui(box.min + padding + Vec2(0, top)),
                                        ImGui::GetColorU32(ToGui(color)), text.c_str(), nullptr, wrap);
  };
  write(title, 0, style.text);
  write(message, height(title), Label);
}

void HUDStyle::Space(float height) { ImGui::Dummy({0, S(height)}); }

Rect HUDStyle::ReserveStrip(float height, Color fill) {
  // The dummy item advances the layout, and its rectangle gives the screen coordinates that the
  // draw list needs.
  ImGui::Dummy({ImGui::GetContentRegionAvail().x, S(height)});
  const Rect strip{FromGui(ImGui::GetItemRectMin()), FromGui(ImGui::GetItemRectMax())};
  DrawRect(strip, fill);
  return strip;
}

void HUDStyle::DrawRect(const Rect& rect, Color color) {
  ImGui::GetWindowDrawList()->AddRectFilled(ToGui(rect.min), ToGui(rect.max), ImGui::GetColorU32(ToGui(color)));
}

// Takes screen coordinates and leaves the layout cursor where it is.
void HUDStyle::DrawTextAt(Vec2 topLeft, const std::string& text, const Style& style) {
  UseFont(style);
  ImGui::GetWindowDrawList()->AddText(ToGui(topLeft), ImGui::GetColorU32(ToGui(style.text)), text.c_str());
}

}  // namespace qv
