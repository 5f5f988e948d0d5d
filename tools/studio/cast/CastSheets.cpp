/*
 * Draws contact sheets of the dancers: five that show every card in one framing each, and one that
 * shows every move as a row of poses. Each function keeps to a single booth, since the booth's
 * lock would hold up a second one. Pictures and captions are parallel lists and have to stay in
 * step.
 */
#include "engine/core/Lists.h"
#include "game/cast/CastBook.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "studio/cast/Cast.h"
#include "studio/cast/PhotoBooth.h"
#include "studio/frame/ContactSheet.h"

namespace qv::studio {
namespace {

constexpr int kCardColumns = 8;
constexpr int kPosesOfADance = 12;
// Twelve poses half a beat apart show beats 0 to 5.5 of a move.
constexpr float kBeatsBetweenPoses = 0.5f;
constexpr Framing kDanceFraming{160, 200, -0.06f, 2.3f};

// Sorted, so that a sheet's order does not depend on the table's. Pictures and captions line up
// because both follow this order.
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
    WriteSheet(folder / name, pictures, kCardColumns, CardIds());
  }
}

void DrawDanceSheets(const Folders&, const Path& folder) {
  const auto& cards = ConfigCharacterData::Instance()->records;
  PhotoBooth booth;
  std::vector<Bitmap> pictures;
  // Each row is one move, named in its first picture.
  std::vector<std::string> captions;
  std::size_t dancer = 0;
  for (const cast::Move& move : cast::CastBook::Instance().moves) {
    // Takes the cards in turn and starts over when they run out: with 3 cards, the fourth move
    // gets the first card again. Admit leaves the dancer in a portrait pose, so Pose has to follow
    // it.
    booth.Admit(cards[dancer++ % cards.size()].cardID);
    for (int pose = 0; pose < kPosesOfADance; ++pose) {
      booth.Pose(move.name, pose * kBeatsBetweenPoses);
      pictures.push_back(booth.Shoot(kDanceFraming));
      captions.push_back(pose == 0 ? move.name : "");
    }
  }
  WriteSheet(folder / "dances.png", pictures, kPosesOfADance, captions);
}

}  // namespace qv::studio
