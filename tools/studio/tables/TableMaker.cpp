#include "studio/tables/TableMaker.h"

#include <nlohmann/json.hpp>

namespace qv::studio {

void MakeTables(Plan& plan) {
  for (const Path& file : ListFiles(plan.folders.Content() / "tables", ".json")) {
    const std::string text = ReadFile(file);
    plan.Add({"tables/" + file.stem().string(), text, [file, text](const Path& folder) {
                try {
                  WriteFile(folder / "Configs" / file.filename(), nlohmann::json::parse(text).dump());
                } catch (const nlohmann::json::exception& error) {
                  throw SourceError(file, "", error.what());
                }
              }});
  }
}

}  // namespace qv::studio
