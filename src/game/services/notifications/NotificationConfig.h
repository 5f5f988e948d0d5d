#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

/// An entry's channel.
struct NotificationInfo {
  std::string id;
  std::string name;
  std::string description;
  /// Empty for none.
  std::string group;
  QV_FIELDS(id, name, description, group)
};

enum class ReplayDefine { None, Level, Day };

/// Carried with the texts; no rule is applied to them.
struct ReplaceContent {
  ReplayDefine define = ReplayDefine::None;
  std::string replaceCharacter;
  int offset = 0;
  QV_FIELDS(define, replaceCharacter, offset)

  std::string UpdateContent(std::string text) const { return text; }
};

struct NotificationText {
  std::string title;
  std::string content;
};

struct NotificationConfigData {
  NotificationInfo info;
  std::vector<std::string> title;
  std::vector<std::string> content;
  /// The feature stage from which the main texts are used in place of the replacements.
  int indexNewFeature = 0;
  std::vector<std::string> titleReplace;
  std::vector<std::string> contentReplace;
  /// In hours after the player leaves.
  float time = 0;
  std::vector<ReplaceContent> replaceContent;
  QV_FIELDS(info, title, content, indexNewFeature, titleReplace, contentReplace, time, replaceContent)

  /// Empty texts when the list that applies is empty.
  NotificationText GetRandomNotification() const;
};

struct NotificationConfig {
  std::vector<NotificationConfigData> lstNotify;
  QV_FIELDS(lstNotify)

  static const NotificationConfig* Instance();
  /// An editing aid: makes the last entry a blank one on a channel of its own.
  void NotificationChanged();
};

/// An entry with the texts that were picked for it.
struct NotificationConvertData : NotificationText {
  float time = 0;
  NotificationInfo info;
  std::vector<ReplaceContent> replaceContent;

  void UpdateData(const NotificationConfigData& entry);
};

struct NotificationConvert {
  std::vector<NotificationConvertData> data;

  void UpdateData(const NotificationConfig& config);
};

}  // namespace qv
