/*
 * Runs Dear ImGui on the engine's input, clock and draw list. `Update` creates the context once a
 * panel is enabled, feeds it the frame's events, lets the panels build their windows and ends with
 * finished draw data, which `Draw` turns into canvas triangles. When no panel is left, `Close`
 * withdraws the hooks from `Input` and destroys the context.
 */
#include "engine/render/DebugGui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>
#include <memory>
#include <utility>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Content.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DebugSymbols.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/scene/Time.h"

namespace qv {
namespace {

constexpr float kFontSize = 17;
constexpr float kRounding = 5;
// Dear ImGui expects time to pass between frames, so a zero delta is raised to this many seconds.
constexpr float kShortestFrame = 1e-4f;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_Z, Key::Z},
};

// Halves the units and flips y: on a canvas 1000 high, (200, 900) becomes (100, 50).
ImVec2 ToGui(Vec2 point) {
  return {point.x / DebugGui::kCanvasUnitsPerUnit, (Screen::Size().y - point.y) / DebugGui::kCanvasUnitsPerUnit};
}

Vec2 ToCanvas(float x, float y) {
  return {x * DebugGui::kCanvasUnitsPerUnit, Screen::Size().y - y * DebugGui::kCanvasUnitsPerUnit};
}

bool IsUnderWindow(Vec2 point) {
  return std::ranges::any_of(ImGui::GetCurrentContext()->Windows, [&](const ImGuiWindow* window) {
    return window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs) &&
           window->OuterRectClipped.Contains(ToGui(point));
  });
}

/// The ImGui context, which exists only while a panel is enabled.
class Layer {
 public:
  Layer() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // `KeysDown` is indexed by the engine's key values, as in `Feed`; this map tells Dear ImGui
    // where to look.
    for (const auto& [guiKey, key] : kKeys) io.KeyMap[guiKey] = static_cast<int>(key);
    ImGui::GetStyle().WindowRounding = ImGui::GetStyle().FrameRounding = kRounding;
    LoadFont(*io.Fonts);
  }
  ~Layer() { ImGui::DestroyContext(); }

  void Run(const std::vector<DebugPanel*>& panels) {
    ImGuiIO& io = ImGui::GetIO();
    // A canvas y of 0 is the bottom edge, so `ToGui` gives the full height here.
    io.DisplaySize = ToGui({Screen::Size().x, 0});
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    Feed(io);
    ImGui::NewFrame();
    for (DebugPanel* panel : panels) panel->OnGui();
    ImGui::Render();

    Input::SetOverlay(IsUnderWindow);
    io.WantTextInput ? Input::TakeTextFocus(this) : Input::ReleaseTextFocus(this);
  }

  void Draw(DrawList& list) const {
    list.SetTransform(Mat4{1});
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, data.CmdListsCount)) {
      std::vector<DrawVertex> vertices;
      for (const ImDrawVert& vertex : source->VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        vertices.push_back(
            {ToCanvas(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}});
      }
      for (const ImDrawCmd& command : source->CmdBuffer) {
        const ImVec4 clip = command.ClipRect;
        // With y flipped, the clip's bottom edge, `w`, becomes the canvas minimum.
        list.PushClip({ToCanvas(clip.x, clip.w), ToCanvas(clip.z, clip.y)});
        // Indices count from the start of the source list, so a command is given all of that
        // list's vertices. The font texture serves plain shapes too, as the atlas holds a white
        // pixel for them.
        list.AddTriangles(vertices, {source->IdxBuffer.Data + command.IdxOffset, command.ElemCount}, font_.get());
        list.PopClip();
      }
    }
  }

 private:
  // Fonts must be added before the pixels are requested, which builds the atlas, and the
  // pictographs painted before the copy into the texture. Without the first font file, Dear ImGui
  // uses its built-in font and the symbols are left out.
  void LoadFont(ImFontAtlas& atlas) {
    ImFontConfig config;
    config.OversampleH = config.OversampleV = 2;
    if (Content::Exists(kFontFiles[0])) {
      atlas.AddFontFromFileTTF(Content::PathOf(kFontFiles[0]).c_str(), kFontSize, &config);
      symbols_.AddTo(atlas, kFontSize);
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    symbols_.Paint(atlas, pixels, width);
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.pixels.data(), pixels, bitmap.pixels.size());
    font_ = std::make_unique<Texture>(bitmap);
  }

  /// ImGui reads states once a frame, so a release is held back until the frame after it came.
  void Feed(ImGuiIO& io) {
    for (bool* state : std::exchange(released_, {})) *state = false;
    const auto press = [&](bool& state) {
      state = true;
      // Cancels a release that came earlier in the same frame, so up and then down leaves the
      // button held. Down and then up shows as pressed now and released in the next frame.
      std::erase(released_, &state);
    };
    for (const InputEvent& event : Input::Events()) {
      bool& key = io.KeysDown[static_cast<int>(event.key)];
      switch (event.type) {
        using enum InputEvent::Type;
        case PointerDown:
          press(io.MouseDown[0]);
          break;
        case PointerUp:
          released_.push_back(&io.MouseDown[0]);
          break;
        case PointerMove:
          break;
        case Wheel:
          io.MouseWheel += event.wheel.y;
          break;
        case KeyDown:
          press(key);
          break;
        case KeyUp:
          released_.push_back(&key);
          break;
        case Text:
          io.AddInputCharactersUTF8(event.text.c_str());
          break;
      }
    }
    io.MousePos = ToGui(Input::PointerPosition());
    io.KeyCtrl = io.KeysDown[static_cast<int>(Key::Control)];
    io.KeyShift = io.KeysDown[static_cast<int>(Key::Shift)];
  }

  DebugSymbols symbols_;
  std::unique_ptr<Texture> font_;
  // These point into the context's `ImGuiIO`, so they must not be used after it is destroyed.
  std::vector<bool*> released_;
};

std::unique_ptr<Layer> layer;

}  // namespace

void DebugGui::Update() {
  const std::vector<DebugPanel*> panels = DebugPanel::OnStage();
  if (panels.empty()) return Close();
  if (!layer) layer = std::make_unique<Layer>();
  layer->Run(panels);
}

void DebugGui::Close() {
  if (!layer) return;
  // The hook reads the context's windows and the text focus is held under the layer's address, so
  // both are given up before the layer goes.
  Input::SetOverlay({});
  Input::ReleaseTextFocus(layer.get());
  layer.reset();
}

void DebugGui::Draw(DrawList& list) {
  if (layer) layer->Draw(list);
}

}  // namespace qv
