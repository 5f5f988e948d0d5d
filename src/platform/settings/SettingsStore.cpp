/*
 * Keeps the settings as one JSON object in memory and rewrites the whole file when a value
 * changes. `isPending_` means that memory is ahead of the file, and it stays set until a write
 * succeeds. When the stored file is unusable, the constructor puts it aside and records the loss
 * as a setting, which therefore outlasts a restart until EndLoss or DeleteAll removes it.
 */
#include "platform/settings/SettingsStore.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/files/FileStore.h"

namespace qv {
namespace {

constexpr std::string_view kFile = "settings.json";
constexpr std::string_view kLostKey = "SettingsLost";
constexpr int kIndent = 2;

}  // namespace

struct SettingsStore::Values {
  nlohmann::json object = nlohmann::json::object();
};

SettingsStore::SettingsStore(FileStore& files) : files_(files), values_(std::make_unique<Values>()) {
  // No file means a new installation, not a loss.
  if (!files_.Exists(kFile)) return;
  const std::optional<std::string> text = files_.Read(kFile);
  // Its unknown keys are written back as they were, which a hostile depth would not survive.
  nlohmann::json stored = nlohmann::json::value_t::discarded;
  // Text nested too deeply leaves `stored` discarded, and so takes the same path as malformed
  // JSON.
  if (IsWithinJsonDepth(text.value_or(""))) stored = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (stored.is_object()) {
    values_->object = std::move(stored);
    return;
  }
  Log::Warning("The settings cannot be read; keeping them aside as {}.bad", kFile);
  // Copied where possible: with no file at all, an interruption here would look like a new installation.
  if (text) {
    files_.Replace(std::string(kFile) + ".bad", *text);
  } else {
    files_.KeepAside(kFile);
  }
  // Written at once over the old file, so it must come after the copy above.
  SetInt(kLostKey, 1);
}

// Defined here because the unique_ptr needs the complete Values to delete it.
SettingsStore::~SettingsStore() = default;

bool SettingsStore::Has(std::string_view key) const { return values_->object.contains(key); }

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const auto found = values_->object.find(key);
  if (found == values_->object.end() || !found->is_number_integer()) return fallback;
  const auto value = found->get<int64_t>();
  // A stored 3000000000 does not fit a 32-bit int and gives the fallback instead of a wrapped
  // number.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_->object.find(key);
  return found != values_->object.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

template <class T>
bool SettingsStore::Set(std::string_view key, const T& value) {
  // A new key starts as null, which differs from any int or string, so it counts as a change.
  nlohmann::json& slot = values_->object[std::string(key)];
  if (nlohmann::json next(value); slot != next) {
    slot = std::move(next);
    isPending_ = true;
  }
  return WritePending();
}

bool SettingsStore::SetInt(std::string_view key, int value) { return Set(key, value); }

bool SettingsStore::SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }

bool SettingsStore::DeleteAll() {
  values_->object.clear();
  isPending_ = true;
  return WritePending();
}

bool SettingsStore::WritePending() {
  if (!isPending_) return true;
  // Invalid UTF-8 in a string is replaced; the default handling would throw.
  const std::string text = values_->object.dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace);
  // Keeps the new result and yields the previous one, which shows whether this failure is the
  // first in a row.
  const bool wasFailing = std::exchange(isFailing_, !files_.Replace(kFile, text + "\n"));
  isPending_ = isFailing_;
  // Tried again at every change, and said once.
  if (isFailing_ && !wasFailing) Log::Error("The settings could not be written");
  return !isPending_;
}

bool SettingsStore::WereLost() const { return Has(kLostKey); }

bool SettingsStore::EndLoss() {
  if (values_->object.erase(kLostKey) != 0) isPending_ = true;
  return WritePending();
}

}  // namespace qv
