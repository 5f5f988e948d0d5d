#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv::studio {

/// A 64-bit FNV-1a hash over a sequence of texts.
class Digest {
 public:
  Digest& Add(std::string_view text);
  std::string Hex() const;

 private:
  std::uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace qv::studio
