/*
 * Holds stateless helpers for pictures, colours, delays, downloads and first-launch flags. The
 * three download routines all wait on Fetch and differ in how they report the answer. The flags
 * are integers in the platform's settings.
 */
#include "game/framework/widgets/MonoHelper.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "platform/Platform.h"
#include "platform/net/Network.h"
#include "platform/settings/SettingsStore.h"

namespace qv {
namespace {

// The shift gives 16 MiB, or 16,777,216 bytes.
constexpr RequestLimits kLimits{.maxBytes = 16 << 20, .timeoutSeconds = 60};

/// Fills the shared `answer` once the request is done.
Routine Fetch(std::string address, std::shared_ptr<WebAnswer> answer) {
  const WebRequestPtr request = Platform::Get().Net().Get(address, kLimits);
  // The lambda may capture by reference, as request lives in this coroutine's frame, which lasts
  // through the wait.
  co_await Until([&] { return request->IsDone(); });
  *answer = request->Answer();
}

std::string FirstLaunchKey(std::string_view name) { return std::string(name) + "_first_launch_pref_string"; }

}  // namespace

// The loops stop at the smaller of the two sizes, so a mask larger than its source reads nothing
// outside it. Distances are compared squared: with r at 5, an offset of (3, 4) gives 25 and is
// kept.
Bitmap MonoHelper::TextureCircleMask(int h, int w, float r, float cx, float cy, const Bitmap& source) {
  Bitmap masked(w, h);
  for (int row = 0; row < std::min(h, source.height); ++row) {
    for (int column = 0; column < std::min(w, source.width); ++column) {
      const Vec2 offset = Vec2(column, row) - Vec2(cx, cy);
      if (glm::dot(offset, offset) <= r * r)
        std::copy_n(source.At(column, row), Bitmap::kChannels, masked.At(column, row));
    }
  }
  return masked;
}

std::optional<Bitmap> MonoHelper::LoadPNG(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  return bytes ? Bitmap::FromPng(*bytes) : std::nullopt;
}

Color MonoHelper::ColorFromHexan(std::string_view hex) {
  // Up to four digits are shorthand and get doubled: f80 becomes #ff8800, while ff8800 keeps its
  // digits.
  const int repeats = hex.size() <= 4 ? 2 : 1;
  std::string text = "#";
  for (const char digit : hex) text.append(repeats, digit);
  return ParseColor(text).value_or(kBlack.WithAlpha(0));
}

Routine MonoHelper::DoSomeThing(float seconds, Action callback) {
  co_await Seconds(seconds);
  callback();
}

Routine MonoHelper::DoSomeThingAfterFrame(int frames, Action callback) {
  // A count of zero or less runs the callback without waiting for a frame.
  for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
  callback();
}

Routine MonoHelper::DownloadTexture(std::string address, Callback<const Bitmap&> callback) {
  const auto answer = std::make_shared<WebAnswer>();
  co_await Fetch(address, answer);
  // The decoded picture decides; whether the request succeeded only selects the message.
  if (const std::optional<Bitmap> picture = Bitmap::FromPng(answer->body)) {
    callback(*picture);
  } else {
    Log::Warning("{}", answer->Succeeded() ? "The answer is not a picture" : answer->error);
  }
}

Routine MonoHelper::Download(std::string address, Callback<bool, const std::string&> result) {
  const auto answer = std::make_shared<WebAnswer>();
  co_await Fetch(address, answer);
  result(answer->Succeeded(), answer->body);
}

Routine MonoHelper::DownloadFileCoroutine(std::string address, Callback<const std::string&> success,
                                          Callback<const std::string&> failure) {
  const auto answer = std::make_shared<WebAnswer>();
  co_await Fetch(address, answer);
  // Exactly one of the two callbacks runs. An empty body counts as a failure here, whereas
  // Download passes it on with its success flag.
  if (!answer->Succeeded()) {
    failure(answer->error);
  } else if (answer->body.empty()) {
    failure("(DownloadFileCoroutine) File empty!");
  } else {
    success(answer->body);
  }
}

bool MonoHelper::IsFirstLaunch(std::string_view name) {
  // The default of 1 makes a name that was never stored count as a first launch.
  return Platform::Get().Settings().GetInt(FirstLaunchKey(name), 1) == 1;
}

void MonoHelper::SetIsFirstLaunchDone(std::string_view name) {
  Platform::Get().Settings().SetInt(FirstLaunchKey(name), 0);
}

}  // namespace qv
