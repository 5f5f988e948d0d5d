#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

enum class ActionAnimationBeat {
  StartSong,
  EndStage,
  EndSong,
  DoubleTap,
  HoldNote,
  DoubleNote,
  SwipeLeft,
  SwipeRight,
  SwipeUp,
  SwipeDown,
  Streak1,
  Streak2,
  Streak3
};

struct AnimationIndexData {
  /// The steps in order, each the names of the objects shown together, joined by ",".
  std::vector<std::string> lsAnimationIndex;
  QV_FIELDS(lsAnimationIndex)
};

struct AnimationBeatNoteData {
  ActionAnimationBeat actionAnimationBeat = ActionAnimationBeat::StartSong;
  /// Alternatives, of which one is drawn.
  std::vector<AnimationIndexData> lsAnimationIndexDatas;
  QV_FIELDS(actionAnimationBeat, lsAnimationIndexDatas)
};

struct TemplateAnimationBeat {
  /// The charts that it is meant for, by song id.
  std::vector<int> lsSongItems;
  std::vector<AnimationBeatNoteData> lsAnimationBeatNoteDatas;
  QV_FIELDS(lsSongItems, lsAnimationBeatNoteDatas)
};

struct ConfigAnimationGameplay {
  std::vector<TemplateAnimationBeat> lsTemplateAnimationBeats;
  QV_FIELDS(lsTemplateAnimationBeats)

  static const ConfigAnimationGameplay* Instance();

  /// Every song shares the first template.
  const TemplateAnimationBeat& GetTemplateBySongName(std::string_view name) const;
  /// A random template for a chart that none lists.
  const TemplateAnimationBeat& GetTemplateBySongItem(int songID) const;
  const TemplateAnimationBeat& GetRandomTemplate() const;
};

}  // namespace qv
