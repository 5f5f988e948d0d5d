#pragma once

#include "engine/scene/Component.h"
#include "game/songs/rules/SongLists.h"

namespace qv {

class Label;
class Toggle;
class UISongMenu;

/// One choice in a drop-down of the library.
class DropDownEntry : public Component {
 public:
  void OnValueToggleChanged(bool isOn);

  Ref<Toggle> toggle;
  /// The drop-down that it lies in.
  Ref<Node> goPanel;
  Ref<Label> txtContent;

 protected:
  virtual void Apply() = 0;

  Ref<UISongMenu> uiSongMenu;
};

class SortSongItem : public DropDownEntry {
 public:
  void OnSetup(UISongMenu* parent, SortIndex index);
  void SetValue(SortIndex current);

 private:
  void Apply() override;

  SortIndex sortIndex{};
};

class FilterSongItem : public DropDownEntry {
 public:
  void OnSetup(UISongMenu* parent, FilterIndex index);

 private:
  void Apply() override;

  FilterIndex filterIndex{};
};

}  // namespace qv
