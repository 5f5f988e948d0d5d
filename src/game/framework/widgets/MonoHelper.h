#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/assets/Bitmap.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace qv {

/// General utilities.
struct MonoHelper {
  /// A picture `w` wide and `h` high that keeps the source's pixels within `r` of the centre.
  static Bitmap TextureCircleMask(int h, int w, float r, float cx, float cy, const Bitmap& source);
  static std::optional<Bitmap> LoadPNG(const std::string& path);
  /// From 3, 4, 6 or 8 hexadecimal digits; transparent for anything else.
  static Color ColorFromHexan(std::string_view hex);

  static Routine DoSomeThing(float seconds, Action callback);
  static Routine DoSomeThingAfterFrame(int frames, Action callback);

  /// A failure is only logged.
  static Routine DownloadTexture(std::string address, Callback<const Bitmap&> callback);
  static Routine Download(std::string address, Callback<bool, const std::string&> result);
  static Routine DownloadFileCoroutine(std::string address, Callback<const std::string&> success,
                                       Callback<const std::string&> failure);

  static bool IsFirstLaunch(std::string_view name);
  static void SetIsFirstLaunchDone(std::string_view name);
  static std::istringstream GenerateStreamFromString(std::string text) { return std::istringstream(std::move(text)); }
};

}  // namespace qv
