#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace qv {

/// The templates that are found by path, such as "UI/UIShop".
class Templates {
 public:
  static void Register(std::string path, Template build);
  static bool Has(std::string_view path);
  static std::vector<std::string> Paths();

  /// A new node, named after the end of the path, under `parent` or at the top of the active scene. `prepare` sees it
  /// built but not yet awake. A missing template logs an error and gives null.
  static Node* Instantiate(std::string_view path, Node* parent = nullptr, const Template& prepare = {});

  static void Clear();
};

}  // namespace qv
