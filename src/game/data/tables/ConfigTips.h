/*
 * Holds the tips as a plain list of numbered texts, without a lookup by id.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace qv {

struct TipData {
  int id = 0;
  std::string content;
  QV_FIELDS(id, content)
};

struct ConfigTips {
  std::vector<TipData> lsTips;
  QV_FIELDS(lsTips)

  static const ConfigTips* Instance();
};

}  // namespace qv
