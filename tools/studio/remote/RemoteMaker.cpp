/*
 * Derives the list of downloadable song bundles from the catalogue and puts it into the built-in
 * remote values. MakeRemoteValues only plans the job and hands over the text of both sources;
 * WriteValues does the work when the job runs. PackedSongs decides which songs BundleList leaves
 * out.
 */
#include "studio/remote/RemoteMaker.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/data/remote/Keys.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/tables/ConfigSongData.h"
#include "platform/remote/RemoteValueHost.h"
#include "studio/tables/StrictJson.h"

namespace qv::studio {
namespace {

using nlohmann::json;

/// Ids of the songs that a new player meets first, which never wait for a download.
std::set<std::string> PackedSongs(const json& defaults) {
  std::set<std::string> ids;
  const auto add = [&](const json& list) {
    for (const auto& id : Split(list.get<std::string>(), ',')) ids.insert(id);
  };
  // Only the first entry of each arena list counts. A missing key or entry makes at() throw, which
  // WriteValues reports as an error in the source.
  for (const char* key : {Keys::ConfigArenaSong, Keys::ConfigArenaSongPaid}) {
    add(defaults.at(key).at("arenaSongs").at(0).at("songUnlock"));
  }
  for (const char* key : {Keys::ConfigStartSong, Keys::ConfigStartSongPaid}) add(defaults.at(key));
  return ids;
}

/// Addresses are relative to the host, and one folder serves all regions.
UrlSongData BundleUrls(std::string_view folder, const std::string& bundleName) {
  // A bundle "12. Song" in "Songs/iOS" becomes "Songs/iOS/12.%20Song".
  const std::string url = fmt::format("{}/{}", folder, Replace(bundleName, " ", "%20"));
  return {url, url, url};
}

ConfigSongBundle BundleList(const ConfigSongData& catalogue, const std::set<std::string>& packed) {
  ConfigSongBundle bundles;
  for (const auto& song : catalogue.records) {
    // Hidden songs get no bundle, and neither do packed ones.
    if (!song.isShow || packed.contains(std::to_string(song.id))) continue;
    const std::string name = fmt::format("{}. {}", song.id, song.songName);
    bundles.songs.push_back({song.id, name, {BundleUrls("Songs/Android", name)}, {BundleUrls("Songs/iOS", name)}});
  }
  return bundles;
}

// The handler covers the whole function, so a JSON error from parsing or from a missing key is
// reported with the path of the defaults.
void WriteValues(const Path& source, const Path& catalogueSource, const Path& folder) try {
  ConfigSongData catalogue;
  ReadStrictly(catalogueSource, ReadFile(catalogueSource), ValueRef::Of(catalogue));
  json defaults = json::parse(ReadFile(source));
  // Replaces any list that the source itself holds under this key.
  defaults[Keys::ConfigSongBundle] = ToJson(BundleList(catalogue, PackedSongs(defaults)));
  WriteFile(folder / "Remote/defaults.json", defaults.dump());

  // The site gets this single value, not the full defaults.
  const json served = {{Keys::ConfigNewSeasonalEvent, defaults.at(Keys::ConfigNewSeasonalEvent)}};
  WriteFile(folder / "site" / kRemoteValuesFile, served.dump());
} catch (const json::exception& error) {
  throw SourceError(source, "", error.what());
}

}  // namespace

void MakeRemoteValues(Plan& plan) {
  const Path source = plan.folders.Content() / "remote/defaults.json";
  const Path catalogue = plan.folders.Content() / "tables/ConfigSongData.json";
  // The job copies both paths, so it does not depend on the locals of this function.
  plan.Add({"remote", ReadFile(source) + ReadFile(catalogue),
            [=](const Path& folder) { WriteValues(source, catalogue, folder); }});
}

}  // namespace qv::studio
