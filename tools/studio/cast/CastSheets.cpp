#include "engine/core/Lists.h"
#include "game/cast/CastBook.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "studio/cast/Cast.h"
#include "studio/cast/PhotoBooth.h"

namespace qv::studio {
namespace {

constexpr int kCardColumns = 8;
constexpr int kPosesOfADance = 12;
constexpr float kBeatsBetweenPoses = 0.5f;
constexpr Framing kDanceFraming{160, 200, -0.06f, 2.3f};
constexpr std::array<std::uint8_t, Bitmap::kChannels> kGround{0x4a, 0x35, 0x96, 0xff};

/// Lays pictures of one size out in rows, on the colour of the stage.
void WriteSheet(const Path& file, const std::vector<Bitmap>& pictures, int columns) {
  const int width = pictures.front().width;
  const int height = pictures.front().height;
  Bitmap sheet(width * columns, height * ((Count(pictures) + columns - 1) / columns));
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      std::ranges::copy(kGround, sheet.At(x, y));
      const int cell = y / height * columns + x / width;
      if (!HasIndex(pictures, cell)) continue;
      const std::uint8_t* over = pictures[cell].At(x % width, y % height);
      for (int c = 0; c < 3; ++c) sheet.At(x, y)[c] = kGround[c] + (over[c] - kGround[c]) * over[3] / 255;
    }
  }
  WriteFile(file, sheet.ToPng());
}

std::vector<std::string> CardIds() {
  std::vector<std::string> ids;
  for (const CardCharacterData& card : ConfigCharacterData::Instance()->records) ids.push_back(card.cardID);
  std::ranges::sort(ids);
  return ids;
}

}  // namespace

void DrawCardSheets(const Folders&, const Path& folder) {
  Framing stage = kDanceFraming;
  stage.detail = cast::Detail::Stage;
  Framing behind = kDanceFraming;
  behind.turn = 125;
  const std::pair<const char*, Framing> sheets[] = {{"cards.png", kCardFraming},
                                                    {"cards-avatars.png", kAvatarFraming},
                                                    {"cards-figures.png", kFigureFraming},
                                                    {"cards-on-stage.png", stage},
                                                    {"cards-from-behind.png", behind}};
  PhotoBooth booth;
  for (const auto& [name, framing] : sheets) {
    std::vector<Bitmap> pictures;
    for (const std::string& id : CardIds()) {
      booth.Admit(id);
      pictures.push_back(booth.Shoot(framing));
    }
    WriteSheet(folder / name, pictures, kCardColumns);
  }
}

void DrawDanceSheets(const Folders&, const Path& folder) {
  const auto& cards = ConfigCharacterData::Instance()->records;
  PhotoBooth booth;
  std::vector<Bitmap> pictures;
  std::size_t dancer = 0;
  for (const cast::Move& move : cast::CastBook::Instance().moves) {
    booth.Admit(cards[dancer++ % cards.size()].cardID);
    for (int pose = 0; pose < kPosesOfADance; ++pose) {
      booth.Pose(move.name, pose * kBeatsBetweenPoses);
      pictures.push_back(booth.Shoot(kDanceFraming));
    }
  }
  WriteSheet(folder / "dances.png", pictures, kPosesOfADance);
}

}  // namespace qv::studio
