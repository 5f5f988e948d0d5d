#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// A picture in memory: 8-bit RGBA with straight alpha, rows from the top.
struct Bitmap {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Bitmap() = default;
  /// Fully transparent.
  Bitmap(int width, int height);

  std::uint8_t* At(int x, int y) { return pixels.data() + Offset(x, y); }
  const std::uint8_t* At(int x, int y) const { return pixels.data() + Offset(x, y); }

  /// Empty when the bytes are not a PNG file.
  static std::optional<Bitmap> FromPng(std::string_view bytes);
  std::string ToPng() const;

  bool operator==(const Bitmap&) const = default;

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
};

}  // namespace qv
