#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

// The steps from a chosen song to its solo match. None of them saves.

namespace qv {

struct SongPickData;

/// Makes it the next match's song, and counts the match.
void ChooseSoloSong(int idSong);
/// False, with a word to the player, when its audio is neither on the device nor within reach.
bool CheckSongReachable(const SongPickData& song);

/// `screen` names the menu that it was chosen in; the tutorial's matches report their own.
void TrackSoloStart(const SongPickData& song, std::string_view screen);
/// An empty source is left out.
void LogSoloPlay(int idSong, std::string_view source);
/// "<id>:<best score>".
std::string SongDetails(int idSong);

void StopMenuMusic();
void ShowMatchLoading();
/// Ends the preview, replaces every screen with the loading screen, and notes the song as recent.
void LeaveMenuForSong(int idSong);

/// Reports that locked songs are on offer for an ad.
void LogSongTryPrompt();
/// Shows that ad. Once it is paid for, `launch` plays the song as a try, which counts for no mission.
void TrySongForAd(Action launch);

}  // namespace qv
