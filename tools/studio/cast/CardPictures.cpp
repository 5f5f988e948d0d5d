/*
 * Plans three atlases with a picture of every card's dancer, one job for each framing. A job reads
 * the card table and the cast only when it runs, which is why it names the jobs that make them.
 * Each job opens a booth of its own, and the booth's lock lets them shoot one at a time.
 */
#include "game/data/tables/ConfigCharacterData.h"
#include "studio/art/Atlas.h"
#include "studio/cast/Cast.h"
#include "studio/cast/PhotoBooth.h"

namespace qv::studio {
namespace {

std::vector<Picture> ShootEveryCard(const std::string& prefix, const Framing& framing) {
  PhotoBooth booth;
  std::vector<Picture> pictures;
  for (const CardCharacterData& card : ConfigCharacterData::Instance()->records) {
    booth.Admit(card.cardID);
    pictures.push_back({prefix + card.cardID, booth.Shoot(framing), Vec2(framing.width, framing.height), {}});
  }
  return pictures;
}

void AddAtlas(Plan& plan, const std::string& kind, Framing framing) {
  const std::string atlas = kind + "s";
  plan.Add({"cast/" + atlas,
            "",
            [=](const Path& folder) { WriteAtlas(folder, atlas, ShootEveryCard(kind + "_", framing)); },
            {kCastBookJob, "tables/ConfigCharacterData", "tables/ConfigCharacterModel"}});
}

}  // namespace

void MakeCardPictures(Plan& plan) {
  AddAtlas(plan, "figure", kFigureFraming);
  AddAtlas(plan, "card", kCardFraming);
  AddAtlas(plan, "avatar", kAvatarFraming);
}

}  // namespace qv::studio
