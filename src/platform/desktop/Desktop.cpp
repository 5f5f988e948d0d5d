#include "platform/desktop/Desktop.h"

#include "engine/core/Log.h"

namespace qv {

bool Desktop::OpenLink(const std::string& url) {
  const bool isOpened = (url.starts_with("https://") || url.starts_with("http://")) && Browse(url);
  if (!isOpened) Log::Warning("Cannot open the link \"{}\"", url);
  return isOpened;
}

bool Desktop::Browse(const std::string& url) {
  openedLinks.push_back(url);
  return true;
}

}  // namespace qv
