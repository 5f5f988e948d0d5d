/*
 * Looks up the save's offer records by one field, each kind of offer in its own list, and changes
 * none of them.
 */
#include "game/data/save/GameSave.h"

namespace qv {

// True while no record of this type is saved: adding one makes the type unavailable.
bool GameSave::CheckAvalableOffer(OfferType type) const {
  return !FindRecord(lsOfferSaveDatas, &OfferSaveData::offerType, type);
}

// An index belongs to its own list: 2 here and 2 in `GetMegaSaleDataByIndex` are different
// records. Null when none matches.
std::shared_ptr<OfferSaveData> GameSave::GetOfferSaveDataByIndex(int indexOffer) const {
  return FindRecord(lsOfferSaveDatas, &OfferSaveData::indexOffer, indexOffer);
}

std::shared_ptr<MegaSaleOfferData> GameSave::GetMegaSaleDataByIndex(int indexOffer) const {
  return FindRecord(lsMegaSaleOfferDatas, &MegaSaleOfferData::indexOffer, indexOffer);
}

std::shared_ptr<SpecialOfferData> GameSave::GetSpecialOfferDataByIndex(int indexOffer) const {
  return FindRecord(lsSpecialOfferDatas, &SpecialOfferData::indexOffer, indexOffer);
}

std::shared_ptr<StarterpackOfferData> GameSave::GetStarterPackOfferDataByIndex(int indexOffer) const {
  return FindRecord(lsStarterPacks, &StarterpackOfferData::indexOffer, indexOffer);
}

std::shared_ptr<FutureCardOfferData> GameSave::GetFutureCardOfferDataByIndex(int indexOffer) const {
  return FindRecord(lsFutureCardOfferDatas, &FutureCardOfferData::indexOffer, indexOffer);
}

}  // namespace qv
