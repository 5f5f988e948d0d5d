/*
 * Turns each report into a line of JSON and appends it to the service's file. Write builds the
 * line, moves a file that would grow too large aside, appends, and then tells the listeners. Sizes
 * are kept in memory, so the disk is asked once per file.
 */
#include "platform/events/EventLog.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/clock/WallClock.h"
#include "platform/files/FileStore.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

std::string FileOf(std::string_view service, std::string_view suffix = {}) {
  return "events/" + std::string(service) + std::string(suffix) + ".jsonl";
}

// Parameters keep their order, and a repeated name keeps its last value. Invalid UTF-8 is
// replaced, where a strict dump would throw.
std::string Line(DateTime utc, std::string_view event, const Parameters& parameters) {
  Json values = Json::object();
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  const Json line = {{"time", utc.ToString("yyyy-MM-ddTHH:mm:ssZ")}, {"event", event}, {"parameters", values}};
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventLog::Write(std::string_view service, std::string_view event, const Parameters& parameters) {
  const std::string file = FileOf(service);
  const std::string line = Line(clock_.UtcNow(), event, parameters);
  size_t& size = SizeOf(file);
  // If the rename fails, the size stays, so the line still goes to the full file and the next
  // write tries again.
  if (size + line.size() > kMaxFileBytes && files_.Rename(file, FileOf(service, ".1"))) size = 0;
  if (files_.Append(file, line)) size += line.size();
  onWritten.Invoke(event);
}

bool EventLog::HasReports(std::string_view service) const { return files_.Exists(FileOf(service)); }

size_t& EventLog::SizeOf(const std::string& file) {
  const auto [entry, isNew] = sizes_.try_emplace(file, 0);
  // A file that is missing or can't be measured counts as 0 bytes.
  if (isNew) {
    std::error_code error;
    const size_t size = std::filesystem::file_size(files_.PathOf(file), error);
    if (!error) entry->second = size;
  }
  return entry->second;
}

}  // namespace qv
