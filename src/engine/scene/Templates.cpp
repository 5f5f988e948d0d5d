/*
 * Keeps building functions by path and runs them on new nodes.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Log.h"

namespace qv {
namespace {

// The transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, Template, std::less<>> templates;

}  // namespace

// A path that is registered again gets the new function.
void Templates::Register(std::string path, Template build) { templates[std::move(path)] = std::move(build); }

bool Templates::Has(std::string_view path) { return templates.contains(path); }

std::vector<std::string> Templates::Paths() {
  std::vector<std::string> paths;
  for (const auto& [path, build] : templates) paths.push_back(path);
  return paths;
}

Node* Templates::Instantiate(std::string_view path, Node* parent, const Template& prepare) {
  const auto found = templates.find(path);
  if (found == templates.end()) {
    Log::Error("There is no template \"{}\"", path);
    return nullptr;
  }
  // "UI/UIShop" names the node "UIShop". Without a slash, rfind gives npos, and npos + 1 wraps to
  // 0, so the whole path is the name.
  return Node::Create(std::string(path.substr(path.rfind('/') + 1)), parent, [&](Node& root) {
    found->second(root);
    if (prepare) prepare(root);
  });
}

void Templates::Clear() { templates.clear(); }

}  // namespace qv
