/*
 * Gives each table file a job that checks its text and then writes it unchanged; the parsed values
 * are dropped.
 */
#include "studio/tables/TableMaker.h"

#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "studio/tables/StrictJson.h"
#include "studio/tables/Tables.h"

namespace qv::studio {
namespace {

void Validate(const Path& file, std::string_view text) {
  // Fresh for each file, so no values carry over from another; it must outlive `fields`, whose
  // entries refer into it.
  Tables tables;
  FieldList fields;
  tables.ListFields(fields);
  const Field* table = FindBy(fields, &Field::name, file.stem().string());
  if (table) return ReadStrictly(file, text, table->value);
  // `ConfigArena.json` matches a field and is read strictly; a `ConfigArenas.json` would match
  // none and stop here.
  if (file.stem().string().starts_with("Config")) throw SourceError(file, "", "the game has no such table");

  // Other packed lists belong to their readers, and only have to be JSON.
  FieldList nothing;
  const JsonResult result = ReadJson(text, ValueRef::Of(nothing));
  // `result.ignored` goes unchecked, so unknown names do not fail these files.
  if (!result) throw SourceError(file, "", Join(result.problems, "; "));
}

}  // namespace

void MakeTables(Plan& plan) {
  for (const Path& file : ListFiles(plan.folders.Content() / "tables", ".json")) {
    const std::string text = ReadFile(file);
    plan.Add({"tables/" + file.stem().string(), text, [file, text](const Path& folder) {
                Validate(file, text);
                WriteFile(folder / "Configs" / file.filename(), text);
              }});
  }
}

}  // namespace qv::studio
