#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class NewSongItem;
class NodeSpec;

/// Shown once after an update, with the songs that it added.
class UINewSong : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  Ref<Node> transContent;
  Ref<NewSongItem> goTemplateNewSong;
};

NodeSpec NewSongsView(UINewSong& ui);

}  // namespace qv
