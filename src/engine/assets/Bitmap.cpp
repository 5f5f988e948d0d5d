/*
 * Converts pictures between PNG bytes and RGBA pixels in memory, leaving the coding to stb.
 */
#include "engine/assets/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>

namespace qv {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * kChannels) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
  // stb reads other formats too, so the signature is what limits this to PNG.
  if (!bytes.starts_with(kPngSignature)) return std::nullopt;
  int width = 0;
  int height = 0;
  // stb allocates the pixels, so its own function must free them. Asking for `kChannels` makes it
  // widen any PNG to four channels, which the size of the copy below relies on.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(width, height);
  std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.pixels.begin());
  return bitmap;
}

std::string Bitmap::ToPng() const {
  // stb hands the `&file` given below back as the first argument.
  const auto append = [](void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
  };
  std::string file;
  stbi_write_png_to_func(append, &file, width, height, kChannels, pixels.data(), width * kChannels);
  return file;
}

}  // namespace qv
