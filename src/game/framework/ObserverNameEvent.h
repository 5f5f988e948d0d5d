/*
 * Holds the topic texts under which notices are sent and heard on the event bus. The bus matches
 * topics by text, so two constants with equal text would share their listeners. The value's type
 * is not checked when compiling: ObserverValue converts only to the exact type that was stored and
 * throws on any other. Sender and listener therefore both have to keep to the type in the remark.
 */
#pragma once

#include <string_view>

namespace qv {

/// The topics of the event bus. A remark names the value that a topic carries.
struct ObserverNameEvent {
  using Topic = std::string_view;

  static constexpr Topic UPDATE_HIT_LEVEL = "UPDATE_HIT_LEVEL";        // StatsSystem::HitLevel
  static constexpr Topic UPDATE_STREAK_COMBO = "UPDATE_STREAK_COMBO";  // ConfigStreakComboData
  // Topics without a remark carry no value. For them As returns null, and converting the notice to
  // a type throws.
  static constexpr Topic UPDATE_TO_DARK_COLOR = "UPDATE_TO_DARK_COLOR";
  static constexpr Topic UPDATE_TO_LIGHT_COLOR = "UPDATE_TO_LIGHT_COLOR";
  static constexpr Topic UPDATE_TO_WHITE = "UPDATE_TO_WHITE";
  static constexpr Topic UPDATE_LIGHT_TO_WHITE = "UPDATE_LIGHT_TO_WHITE";
  static constexpr Topic TAP_TO_START_UP = "TAP_TO_START_UP";
  static constexpr Topic TAP_TO_START_DOWN = "TAP_TO_START_DOWN";
  static constexpr Topic SHOW_TAP_TO_START = "SHOW_TAP_TO_START";
  // Text is stored as std::string even when a literal or a view is sent, so a listener has to take
  // std::string; converting to std::string_view throws.
  static constexpr Topic UPDATE_STAGE_GAMEPLAY = "UPDATE_STAGE_GAMEPLAY";                  // std::string
  // The enum itself is the stored type, so sending its number as an int would not reach a listener
  // that expects the enum.
  static constexpr Topic UPDATE_STEP_TUTORIAL_GAMEPLAY = "UPDATE_STEP_TUTORIAL_GAMEPLAY";  // TutorialStepIndex
  static constexpr Topic UPDATE_TEXT_TUTORIAL = "UPDATE_TEXT_TUTORIAL";                    // TextStepTutorialIndex
  // Both score topics carry text, so a number has to be formatted before it is sent.
  static constexpr Topic UPDATE_SCORE_GAMEPLAY = "UPDATE_SCORE_GAMEPLAY";                  // std::string
  static constexpr Topic UPDATE_SCORE_TEAM_B = "UPDATE_SCORE_TEAM_B";                      // std::string
  static constexpr Topic AUTOPLAY = "AUTOPLAY";                                            // int
  static constexpr Topic AUTOPLAY_LONG_NOTE = "AUTOPLAY_LONG_NOTE";                        // int
  // Unlike the two topics above, this one carries a struct, so a handler that takes an int cannot
  // serve all three.
  static constexpr Topic AUTOPLAY_LONG_NOTE_BOT = "AUTOPLAY_LONG_NOTE_BOT";                // LongNoteBotData
  static constexpr Topic POSITION_TAP_NOTE = "POSITION_TAP_NOTE";                          // int
  static constexpr Topic CHANGE_COLOR_NOTE = "CHANGE_COLOR_NOTE";
  // A literal such as 0.5 is a double and would not convert to float in the listener; 0.5f does.
  static constexpr Topic UPDATE_POSITION_PERFECT_BAR = "UPDATE_POSITION_PERFECT_BAR";  // float
  // The notice says only that something changed, so a listener has to get the new amount itself.
  static constexpr Topic UPDATE_GEM = "UPDATE_GEM";
  static constexpr Topic UPDATE_PACK = "UPDATE_PACK";
  static constexpr Topic UPDATE_COIN = "UPDATE_COIN";
  static constexpr Topic UPDATE_NAME = "UPDATE_NAME";
  static constexpr Topic UPDATE_AD_TICKET = "UPDATE_AD_TICKET";
  static constexpr Topic NOTE_IN_TRACK = "NOTE_IN_TRACK";  // NoteInTrackData
  static constexpr Topic RESET_ROTATION = "RESET_ROTATION";
  // An int of 1 is not accepted in place of true, so send a real bool.
  static constexpr Topic ROTATION_ON = "ROTATION_ON";                  // bool
  static constexpr Topic RESET_SONG_ITEM = "RESET_SONG_ITEM";          // int
  static constexpr Topic CAN_TOUCH = "CAN_TOUCH";                      // bool
  static constexpr Topic UPDATE_TEAM_LINE_UP = "UPDATE_TEAM_LINE_UP";  // int
  static constexpr Topic UPDATE_AVATAR = "UPDATE_AVATAR";
  static constexpr Topic SELECT_AVATAR = "SELECT_AVATAR";                    // std::string
  static constexpr Topic UPGRADE_CARD_CHARACTER = "UPGRADE_CARD_CHARACTER";  // std::string
  static constexpr Topic UPDATE_ACHIEVEMENT = "UPDATE_ACHIEVEMENT";
  static constexpr Topic UPDATE_NEW_CARD = "UPDATE_NEW_CARD";
  static constexpr Topic COMBO_BOOST = "COMBO_BOOST";        // ComboBoostData
  static constexpr Topic COMBO_LOCKER = "COMBO_LOCKER";      // ComboLockerData
  static constexpr Topic ACCURACY_SCORE = "ACCURACY_SCORE";  // AccuracyScoreData
  // The text has a space where the name has an underscore, so a topic typed out by hand from the
  // name would miss its listeners.
  static constexpr Topic FEVER_MODE = "FEVER MODE";          // float
  static constexpr Topic LEVEL_UP_CARD = "LEVEL_UP_CARD";
  static constexpr Topic UPDATE_OFFER = "UPDATE_OFFER";
  static constexpr Topic PURCHASE_RESULT = "PURCHASE_RESULT";  // bool
  static constexpr Topic OFFER_HEADSTART = "OFFER_HEADSTART";
  static constexpr Topic OFFER_TRAIL = "OFFER_TRAIL";
  static constexpr Topic OFFER_MEGASALE = "OFFER_MEGASALE";
  static constexpr Topic OFFER_STARTER_PACK = "OFFER_STARTER_PACK";
  static constexpr Topic OFFER_SPEICAL_PACK = "OFFER_SPEICAL_PACK";
  static constexpr Topic OFFER_PURCHASED_DONE = "OFFER_PURCHASED_DONE";
  static constexpr Topic UPDATE_NOTIFY_QUEST = "UPDATE_NOTIFY_QUEST";
  // Sent with the achievement's id by GameUlti::ShowToast, in place of the toast screen, when the
  // achievement came during play.
  static constexpr Topic COMPLETE_ACHIEVEMENT = "COMPLETE_ACHIEVEMENT";                      // std::string
  static constexpr Topic UPDATE_SEASONAL_QUEST_PROGRESS = "UPDATE_SEASONAL_QUEST_PROGRESS";  // bool
  static constexpr Topic UPDATE_ARENA_REWARD = "UPDATE_ARENA_REWARD";
  static constexpr Topic NOTIFY_ONLINE_BONUS = "NOTIFY_ONLINE_BONUS";
  static constexpr Topic UPDATE_REWARD_ONLINE_BONUS = "UPDATE_REWARD_ONLINE_BONUS";
  static constexpr Topic NOTIFY_ONLINE_DAILY_REWARD = "NOTIFY_ONLINE_DAILY_REWARD";
  // The one topic here that carries a double; a float or an int sent to it would not convert.
  static constexpr Topic SIMPLE_BOT_ACTION = "SIMPLE_BOT_ACTION";  // double
  static constexpr Topic UPDATE_NOTIFY_SHOP = "UPDATE_NOTIFY_SHOP";
  static constexpr Topic RESET_CHOOSE_CARD = "RESET_CHOOSE_CARD";
};

}  // namespace qv
