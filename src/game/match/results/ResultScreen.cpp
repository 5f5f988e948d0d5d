/*
 * Holds the steps that the result screens share: show the song and the dancers, clear the match,
 * pay the coins, record and report the score, and leave for the menu. valueCoin links two of them:
 * it must be set before GrantCoins pays it and TrackResult reports it. Song details are read from
 * the running GameController through Song(), so the match's song manager has to exist while these
 * methods are used.
 */
#include "game/match/results/ResultScreen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Lists.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/framework/pools/PoolManager.h"
#include "game/framework/screens/CommonParams.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/match/conductor/GameController.h"
#include "game/match/results/CurtainCall.h"
#include "game/match/results/ResultRules.h"
#include "game/menu/loading/UILoading.h"
#include "game/rhythm/effects/ConvertEffectFromJson.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/TDAnalytic.h"

namespace qv {
namespace {

constexpr float kRollSeconds = 1;
constexpr float kPunch = 0.5f;
constexpr float kPunchSeconds = 0.6f;
constexpr std::array kPraise{"KEEP GOING!", "NICE ONE!", "WELL PLAYED!", "AMAZING!", "SUPERSTAR!"};

/// A song's cover is named like its audio.
std::string NameOf(const Tessaline::SongItem& song) { return song.clip ? song.clip->Name() : song.spriteSongIcon; }

}  // namespace

const Tessaline::SongItem& ResultScreen::Song() { return GameController::Instance()->songManager->Chart(); }

void ResultScreen::ShowScene(bool isCheering) {
  txtNameSong->SetText(NameOf(Song()));
  txtArtist->SetText(Song().author);
  imgSong->SetSprite(Song().spriteSongIcon);
  imgBackdrop->SetSprite(isCheering ? "backdrop_burst" : "backdrop_stage");
  goConfiti->SetActive(isCheering);
  curtainCall->Show(isCheering);
}

void ResultScreen::ClearMatch() {
  GameController& match = *GameController::Instance();
  PoolManager::Instance()->DestroyPoolType(PoolManager::Kind::VFX);
  match.convertEffectFromJson->ClearAllBeatAnimation();
  match.songManager->isStartGame = false;
  match.songManager->SetActive(false);
}

void ResultScreen::RollScore(Label* label, int score, float delay) {
  // Set at once because the tween waits for the delay, and the label would show its old text until
  // then.
  label->SetText("0");
  TweenValue(label, 0, static_cast<float>(score), kRollSeconds, [label](float shown) {
    label->SetText(std::to_string(RoundToInt(shown)));
  }).SetDelay(delay);
}

void ResultScreen::ChangeFigure(Label* label, int figure) {
  // The new figure is written at once; only the node's scale is animated.
  label->SetText(std::to_string(figure));
  PunchScale(label->GetNode(), kPunch, kPunchSeconds);
}

// Five words cover 0 to 4 medals, and other numbers are held to the ends: 6 gives "SUPERSTAR!" and
// -1 gives "KEEP GOING!".
const char* ResultScreen::Praise(int medals) { return kPraise[std::clamp(medals, 0, Count(kPraise) - 1)]; }

void ResultScreen::GrantCoins() {
  CurrentSave().AddCoin(valueCoin, /*isIngameScene=*/false);
  txtCoin->SetText(std::to_string(valueCoin));
  // The prize node is optional, so a screen may leave it unbound.
  if (goCoinPrize) goCoinPrize->SetActive(valueCoin > 0);
}

void ResultScreen::RecordScore(int score, int medals, int firstMedal) {
  // The medal of this result goes in when an old record is beaten, and firstMedal when a new
  // record is made.
  RecordBestScore({.idSong = Song().songID, .scoreSong = score, .indexMedal = medals, .songType = Song().songType},
                  firstMedal);
}

void ResultScreen::TrackResult(std::string_view mode, std::string_view status, int medals, int score) const {
  TDAnalytic::TrackGameResult(mode, status, std::to_string(Song().songID), NameOf(Song()),
                              GameController::Instance()->songManager->GetTimerSong(), medals, score, valueCoin);
}

// The exchange returns the old flag: false on the first call, which makes the answer true, and
// true from then on. A caller can thus ignore a second tap.
bool ResultScreen::BeginLeaving() { return !std::exchange(isLeaving_, true); }

void ResultScreen::Leave(bool withInterstitial) {
  if (!withInterstitial) return BackToHome();
  // The menu opens when the ad calls back. BackToHome is virtual, so a subclass's override runs on
  // both paths.
  AdsManager::Instance()->ShowInterstitial({this, &ResultScreen::BackToHome});
}

void ResultScreen::BackToHome() { LeaveForMenu(); }

}  // namespace qv
