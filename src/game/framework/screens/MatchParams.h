/*
 * Carries match data into the screens around a match, as plain values that a screen takes from its
 * UIParamRef by exact record type. Fields left unset keep the zeros, empty lists and false flags
 * given here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/framework/screens/UIParam.h"

// The parameter records of the match.

namespace qv {

// A scoped enum has int as its underlying type, so this declaration is enough to hold one by value
// without its header.
enum class SongType;

struct UIPVPResultParam : UIParam {
  std::vector<int> lsValueComboTeamA;
  double scoreTeamA = 0;
  std::string nameTeamB;
  std::vector<int> lsValueComboTeamB;
  double scoreTeamB = 0;
  std::vector<std::string> lsIDCardsTeamB;
  bool forceQuitGame = false;
  bool isDisconnected = false;
  int indexRank = 0;
  int indexRankTeamB = 0;
  int stage = 0;
  std::string idAvatarTeamB;
};

struct UIResultParam : UIParam {
  int stage = 0;
  SongType songType{};
  Color color = kClear;
  std::vector<int> lsCombos;
  int score = 0;
  float fillAmount = 0;
  int indexRank = 0;
  bool forceQuitGame = false;
};

struct UIReviveParam : UIParam {
  int gemRevive = 0;
};

struct UISearchingParam : UIParam {};

struct UISettingIngameParam : UIParam {
  bool isIngame = false;
};

struct UIVersusParam : UIParam {
  std::string nameTeamA;
  std::vector<std::string> lsIDCardsTeamA;
  std::string nameTeamB;
  std::vector<std::string> lsIDCardsTeamB;
};

}  // namespace qv
