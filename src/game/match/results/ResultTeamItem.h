#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
class SlotCardGameItem;
enum class Hue;

struct ResultTeamData {
  /// The player's own name, avatar and deck, with these figures.
  static ResultTeamData OfPlayer(double score, int indexMedal, std::vector<int> counts);

  double score = 0;
  int indexMedal = 0;
  /// Miss, Cool, Great and Perfect.
  std::vector<int> lsComboTexts;
  std::string nameTeam;
  std::string idAvatar;
  std::vector<std::string> lsIdCards;
};

/// The panel of one side on a result screen.
class ResultTeamItem : public Component {
 public:
  void OnSetup(const ResultTeamData& team);
  void EnableComboText(bool isEnable);
  void SetTextScore(std::string text);

  Ref<Image> imgAvatar, imgMedal;
  Ref<Label> txtNameTeam, txtScoreTeam;
  std::vector<Ref<Label>> lsComboTextsTeam;
  /// Holds the counts with their names.
  Ref<Node> goCombos;
  std::vector<Ref<SlotCardGameItem>> lsCardsTeam;
};

/// The sprite of the rank that so many medals earn.
std::string MedalSprite(int medals);
/// A count that the list lacks shows as 0.
void ShowCounts(const std::vector<Ref<Label>>& labels, std::vector<int> counts);

/// Low enough for two on a page, in the team's colour.
NodeSpec BattleTeamView(ResultTeamItem& team, Hue hue);
NodeSpec SoloTeamView(ResultTeamItem& team);

}  // namespace qv
