#pragma once

#include <vector>

#include "game/framework/screens/BaseUI.h"

namespace qv {

class MusicGenreItem;
class NodeSpec;

/// Asks which genres the player likes, then starts a first battle on the tutorial song.
class UITutorialQuestion : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnNextClicked();
  void OnPlayClicked();
  void OnCloseClick() override { OnPlayClicked(); }

  /// The pages.
  std::vector<Ref<Node>> lsGoUIs;
  std::vector<Ref<MusicGenreItem>> lsMusicGenreItems;

 private:
  int curIndex = 0;
};

NodeSpec TutorialQuestionView(UITutorialQuestion& ui);

}  // namespace qv
