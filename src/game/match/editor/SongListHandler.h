#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/chart/SongItem.h"

namespace qv {

class Button;
class Image;
class Label;

namespace Tessaline {

class SongListItem : public Component {
 public:
  void SetUp(SongItemPtr songItem, int number);

  SongItemPtr targetSongItem;
  Ref<Label> label, authorLabel, indexLabel;
  Ref<Button> button;
  Ref<Image> difficultiesFill, coverArtImage;
  Event<> onItemSetup;
};

/// The chart editor's list of songs to play as a match.
class SongListHandler : public Component {
 public:
  void RefreshUI();
  /// Brings up the HUD and the tap-to-start screen for the chosen song.
  void OnItemSelectClicked();

  void Start() override { RefreshUI(); }

  Ref<Node> container;
  Ref<Node> itemPrefab;
  std::vector<SongItemPtr> songItems;
  Event<SongItemPtr> onItemSelect;
};

}  // namespace Tessaline
}  // namespace qv
