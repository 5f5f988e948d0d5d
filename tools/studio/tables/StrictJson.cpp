/*
 * Turns the first problem of a JSON read, or failing that the first ignored field, into a thrown
 * `SourceError`.
 */
#include "studio/tables/StrictJson.h"

#include "engine/core/Json.h"

namespace qv::studio {

void ReadStrictly(const Path& file, std::string_view text, ValueRef value) {
  const JsonResult result = ReadJson(text, value);
  if (!result.problems.empty()) throw SourceError(file, "", result.problems.front());
  if (!result.ignored.empty()) throw SourceError(file, "", result.ignored.front() + ": no such field");
}

}  // namespace qv::studio
