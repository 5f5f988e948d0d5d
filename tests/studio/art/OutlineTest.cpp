/*
 * Checks the polygon that is drawn around the visible part of a picture. The outline lives in a
 * unit square with y pointing up, while bitmap rows count down from the top, so texel corners are
 * flipped before they are compared. Two helpers measure a polygon's signed area and test a point
 * against it; the last test follows an outline through a written atlas to the sprite.
 */
#include "studio/art/Outline.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Sprite.h"
#include "studio/art/Atlas.h"
#include "support/TempFolder.h"

namespace qv::studio {
namespace {

Picture Baked(const std::string& name, std::string_view size, std::string_view body) {
  return BakeSvg(name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", size, body));
}

// Sums the cross products of neighbouring corners, the last one paired with the first. The sign
// tells the direction: (0,0), (1,0), (1,1) gives 0.5, and the same corners in reverse give -0.5.
// No corners give 0.
float AreaOf(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return twice / 2;
}

/// Inside or on the edge of an anticlockwise convex polygon.
bool IsInside(const std::vector<Vec2>& polygon, Vec2 point) {
  constexpr float kSlack = 1e-5f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // The cross product is negative when the point lies to the right of the edge, which is outside
    // for an anticlockwise polygon. The slack lets points on an edge pass in spite of rounding.
    if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < -kSlack) return false;
  }
  return true;
}

TEST(OutlineTest, HoldsAllThatShowsAndLeavesTheClearCorners) {
  const Picture pictures[] = {
      // A light's beam, narrow at the top and soft at its edges.
      Baked("beam", R"(width="128" height="512")",
            R"svg(<defs><filter id="b" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="4"/>
               </filter></defs><path d="M58 0H70L122 512H6Z" fill="#fff" filter="url(#b)"/>)svg"),
      Baked("glow", R"(width="160" height="160")", R"(<circle cx="80" cy="80" r="60" fill="#fff" opacity=".2"/>)"),
      Baked("diamond", R"(width="100" height="180")", R"(<path d="M50 0L100 90L50 180L0 90Z" fill="#f0f"/>)"),
  };
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.name);
    const Bitmap& bitmap = picture.bitmap;
    const std::vector<Vec2> outline = OutlineOf(bitmap);
    ASSERT_GE(outline.size(), 3u);
    EXPECT_LE(outline.size(), static_cast<std::size_t>(kMostOutlineCorners));
    EXPECT_GT(AreaOf(outline), 0) << "anticlockwise";
    // The whole picture has area 1, so an outline that merely boxed it in would fail here. The
    // diamond itself fills 0.5.
    EXPECT_LT(AreaOf(outline), 0.85f);
    for (const Vec2& corner : outline) {
      EXPECT_TRUE(corner.x >= 0 && corner.x <= 1 && corner.y >= 0 && corner.y <= 1) << corner.x << ", " << corner.y;
    }
    // Every corner of every texel that lets anything show.
    const Vec2 size(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (bitmap.At(x, y)[3] == 0) continue;
        // The outline is convex, so holding a texel's four corners means holding the whole texel.
        // Even an alpha of 1 counts as showing, which is what makes the blurred beam a hard case.
        for (const Vec2& corner : {Vec2(x, y), Vec2(x + 1, y + 1), Vec2(x + 1, y), Vec2(x, y + 1)}) {
          const Vec2 point{corner.x / size.x, 1 - corner.y / size.y};
          ASSERT_TRUE(IsInside(outline, point)) << "texel " << x << ", " << y;
        }
      }
    }
  }
}

// The card fills about 38 x 58 of 40 x 60, or 92 percent, so cutting its corners gains almost
// nothing. A picture with nothing visible gives an empty outline too, so callers must be ready for
// one.
TEST(OutlineTest, IsLeftOutWhereItWouldSaveLittle) {
  EXPECT_TRUE(OutlineOf(Baked("card", R"(width="40" height="60")",
                              R"(<rect x="1" y="1" width="38" height="58" rx="4" fill="#123"/>)")
                            .bitmap)
                  .empty());
  EXPECT_TRUE(OutlineOf(Baked("nothing", R"(width="10" height="10")", "").bitmap).empty());
}

TEST(OutlineTest, ReachesTheSpriteThroughItsAtlas) {
  const TempFolder folder;
  WriteAtlas(folder.Path(), "outlined",
             {Baked("spark", R"(width="80" height="80")", R"(<path d="M40 4L76 40L40 76L4 40Z" fill="#ff0"/>)")});
  const std::string root = Content::Root();
  Content::SetRoot(folder.Path());
  // The lookup has to happen while the content root still points at the temporary folder, since
  // nothing was preloaded.
  const Sprite* spark = Sprite::Find("spark");
  Content::SetRoot(root);
  ASSERT_TRUE(spark);
  EXPECT_EQ(
      spark->outline,
      OutlineOf(
          Baked("spark", R"(width="80" height="80")", R"(<path d="M40 4L76 40L40 76L4 40Z" fill="#ff0"/>)").bitmap));
  // Without this, two empty outlines would count as a match above.
  EXPECT_FALSE(spark->outline.empty());
}

}  // namespace
}  // namespace qv::studio
