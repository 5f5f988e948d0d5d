/*
 * Gives each bot file its own job, which reads the text strictly into a throwaway
 * `BotDistributionData` and then writes that same text unchanged.
 */
#include "game/match/bot/BotDistributionData.h"
#include "studio/tables/StrictJson.h"
#include "studio/tables/TableMaker.h"

namespace qv::studio {

void MakeBots(Plan& plan) {
  for (const Path& file : ListFiles(plan.folders.Content() / "bots", ".json")) {
    const std::string text = ReadFile(file);
    plan.Add({"bots/" + file.stem().string(), text, [file, text](const Path& folder) {
                BotDistributionData data;
                // Comes before the write, so a throw here skips it.
                ReadStrictly(file, text, ValueRef::Of(data));
                WriteFile(folder / "Bot" / file.filename(), text);
              }});
  }
}

}  // namespace qv::studio
