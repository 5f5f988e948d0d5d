/*
 * Reads a whole text file, either by absolute path or from the data folder through the platform's
 * file store.
 */
#include "game/data/save/FileHelper.h"

#include "engine/assets/Content.h"
#include "platform/Platform.h"
#include "platform/files/FileStore.h"

namespace qv {

std::optional<std::string> FileHelper::LoadFileWithPassword(std::string_view path, std::string_view password,
                                                            bool isAbsolutePath) {
  if (path.empty() || !password.empty()) return std::nullopt;
  if (isAbsolutePath) return ReadWholeFile(std::string(path));
  // One leading slash is dropped, so "/a.json" and "a.json" name the same file in the data folder.
  if (path.starts_with('/')) path.remove_prefix(1);
  return Platform::Get().Files().Read(path);
}

}  // namespace qv
