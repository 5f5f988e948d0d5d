#pragma once

#include <string>
#include <vector>

#include "game/data/tables/ConfigSongData.h"
#include "studio/Studio.h"
#include "studio/music/compose/SongRecipe.h"

namespace qv::studio {

/// The earliest that a song's first note may come, in seconds.
double FirstNoteSeconds(int songId);

/// A song of the catalogue, with what the studio needs to know about it.
struct SongEntry {
  SongPickData row;
  SongRecipe recipe;
  /// The first arena in which a player can meet it, from 0.
  int arena = 0;
  /// Where the site serves its bundle; none for a song that is packed with the game.
  std::vector<std::string> bundleFiles;

  bool IsPacked() const { return bundleFiles.empty(); }
  /// The songs that are not shown are those of the first match.
  bool IsTutorial() const { return !row.isShow; }
  /// In the built content. What is under "masters" only goes into bundles, and is not part of the game.
  std::string AudioFile() const { return (IsPacked() ? "songs/" : "masters/") + row.songName + ".ogg"; }
  std::string AudioJob() const { return "audio/" + std::to_string(row.id); }
};

/// Needs the tables and the remote values to be built. Throws a `SourceError` for a song that cannot be made.
std::vector<SongEntry> ReadSongbook(const Folders& folders);

}  // namespace qv::studio
