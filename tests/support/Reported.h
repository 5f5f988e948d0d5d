#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Strings.h"
#include "platform/Platform.h"
#include "platform/files/FileStore.h"

namespace qv {

using EventLine = nlohmann::ordered_json;

/// The parameters of each report of that event, as the service's file has them.
inline std::vector<EventLine> Reported(const std::string& service, const std::string& event) {
  std::vector<EventLine> found;
  const std::string text = Platform::Get().Files().Read("events/" + service + ".jsonl").value_or("");
  for (const std::string& line : Split(text, '\n')) {
    if (line.empty()) continue;
    const EventLine report = EventLine::parse(line);
    if (report["event"] == event) found.push_back(report["parameters"]);
  }
  return found;
}

}  // namespace qv
