#include "studio/skeletons/Skeletons.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/skeletal/SkeletonReader.h"
#include "game/theme/Palette.h"

namespace qv::studio {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 12;
constexpr glm::ivec2 kSheetSize{1080, 1920};
/// Leaves room for the light around a skeleton.
constexpr float kShareOfCell = 0.68f;

std::vector<Path> Sources(const Folders& folders) { return ListFiles(folders.Content() / "skeletons", ".json"); }

void DrawRow(DrawList& list, SkeletonGraphic& art, const SkeletonAnimation& animation, int row) {
  const Vec2 cell = Vec2(kSheetSize) / Vec2(kColumns, kRows);
  art.SetAnimation(0, animation.name, false);
  for (int column = 0; column < kColumns; ++column) {
    art.Advance(animation.seconds / kColumns);
    const Vec2 center = cell * (Vec2(column, kRows - 1 - row) + 0.5f);
    art.Draw(list, {center - cell * kShareOfCell / 2.f, center + cell * kShareOfCell / 2.f}, {});
  }
}

/// The rows take turns through the skins, and go on until every animation and every skin has had one.
void DrawPage(DrawList& list, SkeletonGraphic& art, int firstRow, int rowCount) {
  const SkeletonData& data = *art.Data();
  list.AddQuad({{0, 0}, kSheetSize}, nullptr, palette::kInk);
  for (int row = firstRow; row < std::min(rowCount, firstRow + kRows); ++row) {
    if (Count(data.skins) > 1) art.Wear(data.skins[1 + row % (Count(data.skins) - 1)]);
    DrawRow(list, art, data.animations[row % Count(data.animations)], row - firstRow);
  }
}

}  // namespace

void MakeSkeletons(Plan& plan) {
  for (const Path& file : Sources(plan.folders)) {
    const std::string text = ReadFile(file);
    plan.Add({"skeleton/" + file.stem().string(), text, [file, text](const Path& folder) {
                try {
                  ReadSkeleton(text, [](std::string_view) { return nullptr; });
                } catch (const SkeletonError& error) {
                  throw SourceError(file, error.field, error.what());
                }
                WriteFile(folder / "skeletons" / file.filename(), text);
              }});
  }
}

void CheckSkeletons(const Folders& folders, Findings& findings) {
  for (const Path& file : Sources(folders)) {
    ReadSkeleton(ReadFile(file), [&](std::string_view name) {
      findings.Require(Sprite::Exists(name), fmt::format("skeleton {}: no sprite {}", file.stem().string(), name));
      return nullptr;
    });
  }
}

void DrawSkeletonSheets(const Folders& folders, const Path& folder) {
  const auto context = OffscreenContext::Create();
  if (!context) throw std::runtime_error("the skeletons' sheets need OpenGL ES 3");
  Renderer renderer;
  const Engine engine;
  Screen::SetWindowSize(kSheetSize);
  SkeletonGraphic& art = *Node::Create("Skeleton")->Add<SkeletonGraphic>();

  for (const Path& file : Sources(folders)) {
    const std::string name = file.stem();
    art.SetData(SkeletonData::Load(name));
    const int rowCount = std::max(Count(art.Data()->animations), Count(art.Data()->skins) - 1);
    for (int row = 0; row < rowCount; row += kRows) {
      const auto before = Renderer::SetInterface([&](DrawList& list) { DrawPage(list, art, row, rowCount); });
      WriteFile(folder / fmt::format("skeleton-{}-{}.png", name, row / kRows + 1), renderer.Screenshot().ToPng());
      Renderer::SetInterface(before);
    }
  }
}

}  // namespace qv::studio
