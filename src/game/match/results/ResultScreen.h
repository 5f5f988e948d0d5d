#pragma once

#include <string_view>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class CurtainCall;
class Image;
class Label;

namespace Tessaline {
struct SongItem;
}

/// What the three screens that end a match have in common. Each settles the match in its set-up, and saves at its end.
class ResultScreen : public BaseUI {
 public:
  /// Opens the loading screen towards the menu.
  virtual void BackToHome();

  Ref<Label> txtNameSong, txtArtist, txtCoin;
  /// Hidden when the match paid nothing, as a solo does by default.
  Ref<Node> goCoinPrize;
  Ref<Image> imgSong, imgBackdrop;
  Ref<CurtainCall> curtainCall;
  Ref<Node> goConfiti;
  /// What the match pays.
  int valueCoin = 0;

 protected:
  static const Tessaline::SongItem& Song();
  /// The song, and the dancers in that mood.
  void ShowScene(bool isCheering);
  /// Ends what a solo song left running behind the screen.
  static void ClearMatch();
  /// Counts up from 0.
  static void RollScore(Label* label, int score, float delay);
  /// With a bounce that draws the eye.
  static void ChangeFigure(Label* label, int figure);
  /// The word for so many medals.
  static const char* Praise(int medals);

  /// Adds `valueCoin` to the save and shows it.
  void GrantCoins();
  static void RecordScore(int score, int medals, int firstMedal);
  void TrackResult(std::string_view mode, std::string_view status, int medals, int score) const;

  /// True only the first time.
  bool BeginLeaving();
  void Leave(bool withInterstitial);

 private:
  bool isLeaving_ = false;
};

}  // namespace qv
