/*
 * Bakes small SVG strings into pictures and checks their pixels, their borders and the atlas pages
 * packed from them. The round trip needs its order: write the pages to a temporary folder, point
 * the shared content root there, preload the atlas by name, put the root back, then look the
 * sprites up. Texels are read back through each sprite's uv corners, so packing, padding and
 * lookup are tested together.
 */
#include "studio/art/Atlas.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/render/Texture.h"
#include "support/TempFolder.h"

namespace qv::studio {
namespace {

using Rgba = std::vector<int>;

std::string Svg(std::string_view attributes, std::string_view body = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
}

Rgba TexelAt(const Sprite& sprite, Vec2 uv, Vec2 offset) {
  const Texture& texture = *sprite.GetTexture();
  const glm::ivec2 texel = uv * Vec2(texture.Width(), texture.Height()) + offset;
  const auto pixel = texture.Pixels().subspan((texel.y * texture.Width() + texel.x) * 4, 4);
  return {pixel.begin(), pixel.end()};
}

TEST(SvgTest, BakesAtTheDeclaredScaleWithStraightAlpha) {
  const Picture picture = BakeSvg("half", Svg(R"(width="10" height="8" data-scale="2" data-slice="1 2 3 4")",
                                              R"(<rect width="5" height="8" fill="#f00" opacity=".6"/>)"));
  EXPECT_EQ(picture.size, Vec2(10, 8));
  ASSERT_EQ(picture.bitmap.width, 20);
  // The two pointers form a range that stops before texel 11, so it holds texels 9 and 10: the
  // last red column, as 5 units at scale 2 are 10 texels, and the first clear one. Opacity .6
  // gives alpha 153, while red stays 255 because it is not multiplied by alpha.
  EXPECT_EQ(Rgba(picture.bitmap.At(9, 15), picture.bitmap.At(11, 15)), Rgba({255, 0, 0, 153, 0, 0, 0, 0}));
  const auto [left, top, right, bottom] = picture.borders;
  EXPECT_EQ(Vec4(left, top, right, bottom), Vec4(1, 2, 3, 4));
}

TEST(SvgTest, RefusesBrokenDrawings) {
  for (const std::string& svg :
       {std::string("<svg width='4' height='4'"), Svg("viewBox='0 0 4 4'"), Svg("width='0' height='4'"),
        Svg("width='4' height='4' data-slice='3'"), Svg("width='4' height='4' data-slice='1 1'")}) {
    EXPECT_THROW(BakeSvg("broken", svg), std::runtime_error) << svg;
  }
}

TEST(AtlasTest, EverySpriteComesBackWholeAndPaddedFromSeveralPages) {
  constexpr int kCount = 7;
  std::vector<Picture> pictures;
  for (int i = 0; i < kCount; ++i) {
    pictures.push_back(BakeSvg(fmt::format("swatch{}", i),
                               Svg(fmt::format("width='{}' height='{}'", 1001 - 130 * i, 700 + 67 * i),
                                   fmt::format("<rect width='100%' height='100%' fill='rgb({},0,9)'/>", i))));
  }
  const TempFolder folder;
  WriteAtlas(folder.Path(), "swatches", pictures);
  const std::string root = Content::Root();
  Content::SetRoot(folder.Path());
  Sprite::Preload("swatches");
  Content::SetRoot(root);

  for (int i = 0; i < kCount; ++i) {
    const Sprite* sprite = Sprite::Find(pictures[i].name);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size, pictures[i].size);
    // Looks outside the sprite, four texels beyond its corner. Each swatch has its own red value,
    // so padding taken from a neighbour would show.
    EXPECT_EQ(TexelAt(*sprite, sprite->uvMin, Vec2(-3.5f)), Rgba({i, 0, 9, 255}));
    EXPECT_EQ(TexelAt(*sprite, sprite->uvMax, Vec2(3.5f)), Rgba({i, 0, 9, 255}));
  }
  EXPECT_NE(Sprite::Find("swatch0")->page, Sprite::Find("swatch6")->page);
  EXPECT_FALSE(Sprite::Exists("swatch7"));
}

TEST(AtlasTest, RefusesTwinsAndGiants) {
  const TempFolder folder;
  const Picture dot = BakeSvg("dot", Svg("width='1' height='1'"));
  EXPECT_THROW(WriteAtlas(folder.Path(), "twins", {dot, dot}), std::runtime_error);
  EXPECT_THROW(WriteAtlas(folder.Path(), "giants", {BakeSvg("giant", Svg("width='2048' height='1'"))}),
               std::runtime_error);
}

}  // namespace
}  // namespace qv::studio
