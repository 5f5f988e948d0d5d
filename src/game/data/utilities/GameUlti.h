#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"
#include "game/data/utilities/League.h"

namespace qv {
class UIParticles;
namespace Tessaline {
struct SongItem;
}

/// The utilities that many screens share, reached as `GameManager::Instance()->gameUlti`.
class GameUlti : public Component {
 public:
  /// Of the open slots of the selected deck.
  static int GetTalentScore();
  /// Of as many slots of the opponent's deck, at base stats; 0 while the player has only one.
  static int GetTalentScoreBot();
  /// The simple bot's counts of Miss, Cool, Great and Perfect, in that order.
  static std::vector<int> CalculateNoteDistribution(int totalNotes);
  /// The number of medal marks that the score reaches.
  static int GetIndexRank(int score);

  /// Loads the chart whose music `PlaySoundSongItem` previews.
  void LoadSoundSongItem(int id);
  void PlaySoundSongItem();
  void RemoveSongItem() { playSongItem = nullptr; }
  /// Loads a random song of the arenas reached.
  void GetRandomSongItemByArena();
  /// Loads a random song of the first arena, which needs no download.
  void GetRadomSongLocalNoInternet();

  void SetListTutorialSongs(std::vector<std::shared_ptr<Tessaline::SongItem>> list) {
    lsSongTutorials = std::move(list);
  }
  /// Null when it is no tutorial song.
  std::shared_ptr<Tessaline::SongItem> GetSongTutorial(int id) const;

  // The battle songs are drawn from a bag, so that none repeats until all have been played.
  static void AddSongData(const std::vector<std::string>& texts);
  /// Refills an empty bag.
  static void AddSongList();
  static void RemoveSongFromListSong(int id);
  /// The song stays in the bag until it is removed.
  static int GetRandomSong();

  static void SaveHistorySearch(int idSong);

  /// Draws the opponent's name and deck into the save.
  static void GetProfileTeamB();
  /// `Bronze` for a text that names no tier.
  static LeagueIndex GetLeagueIndex(std::string_view text);
  /// The player's place in their rung; 0 is first.
  static int GetRankIndex();
  /// Most points first, and the player ahead of those with as many.
  static void SortPlayers(std::vector<LeagueUserData>& players, int myUserId);
  static int Compare(const LeagueUserData& left, const LeagueUserData& right, int myUserId);

  /// Queues the toast of a completed step. `isIngame` shows it on the match's HUD, `isIngameScene` over that scene.
  void AddAchievement(const std::string& achievement, bool isIngameScene, bool isIngame);
  /// What is still queued shows after the next `AddAchievement`.
  void StopNotifyAchievement() { toasts_.Stop(); }

  static bool CheckInternetOnly();
  /// The same, telling the player when the device is offline: with `isShowText` in a line, else by the full notice.
  static bool StartCheckNoInternet(bool isSearching, bool isShowText);
  /// Whether the full notice is on screen; what waits for a download tells the player nothing more meanwhile.
  static bool IsNoInternetShown();

  /// Flies the first of coins, gems and tickets that `data` names to its counter in the top bar.
  static void PlayAnimationCurrencyFly(std::string_view data, Node* transStartPos);

  // The live characters of the menus, by card id. They are built in cast/previews, which also has their views.
  void LoadCharacterOffer(std::string_view charID);
  void LoadCharacterOnlineBonus(std::string_view charID);
  void DestroyCharacterOffer();
  Node* LoadCharacterLeaderMainMenu(std::string_view charID);
  void ShowCharMain();
  void EnableRenderCharacter(bool isEnable);
  void EnableRenderLeaderCharacter(bool isEnable);
  void EnableTutorialCharacter(bool isEnable);
  void PlayAnimationTalk();
  void PlayAnimationIdle();
  /// Builds the two render roots and the main character, unless they exist.
  void PreparePreviews();

  void Update() override;
  /// At the pointer.
  void ShowTouchParticle();

  Ref<Node> goCharMain;
  Ref<Node> goRenderCharacter;
  Ref<Node> goRenderLeaderCharacter;
  Ref<Node> goLeaderCharacter;
  Ref<Node> goCharOffer;
  Ref<Node> goVFX;
  /// Plays at every tap outside a running match.
  Ref<UIParticles> touchParticle;

  std::shared_ptr<Tessaline::SongItem> playSongItem;
  std::vector<std::shared_ptr<Tessaline::SongItem>> lsSongTutorials;
  std::deque<std::string> achievementQueue;

 private:
  void LoadRandomSong(std::string_view songIds);
  void LoadPreview(std::string_view charID, std::string_view medley);
  Routine ShowToasts();
  void ShowToast(const std::string& achievement) const;
  void EndTouchParticleLeftOver();

  /// The control whose press the touch particle rings, if any.
  Ref<Node> touchTarget_;
  bool isTouchOnTarget_ = false;
  bool isIngameScene_ = false;
  bool isIngame_ = false;
  RoutineHandle toasts_;
};

}  // namespace qv
