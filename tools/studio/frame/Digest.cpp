#include "studio/frame/Digest.h"

#include <fmt/format.h>

namespace qv::studio {

Digest& Digest::Add(std::string_view text) {
  constexpr std::uint64_t kPrime = 0x100000001b3;
  for (const unsigned char byte : text) state_ = (state_ ^ byte) * kPrime;
  // The length keeps ("ab", "c") apart from ("a", "bc").
  state_ = (state_ ^ text.size()) * kPrime;
  return *this;
}

std::string Digest::Hex() const { return fmt::format("{:016x}", state_); }

}  // namespace qv::studio
