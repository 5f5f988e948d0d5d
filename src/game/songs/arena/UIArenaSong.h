/*
 * Declares the arena popup, whose refs are bound by ArenaSongsView.
 */
#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class ArenaSongItem;
class Image;
class Label;
class NodeSpec;
class ScrollView;

/// The songs that one arena unlocks.
class UIArenaSong : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnHide() override;

  Ref<Label> txtArena;
  Ref<Image> imgArena;
  Ref<ScrollView> scrollRect;
  Ref<Node> transContent;
  // The model for the cells that OnSetUp spawns under transContent.
  Ref<ArenaSongItem> songTemplate;
};

NodeSpec ArenaSongsView(UIArenaSong& ui);

}  // namespace qv
