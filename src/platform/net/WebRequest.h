#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace qv {

struct RequestLimits {
  std::size_t maxBytes = 1 << 20;
  /// For the whole transfer.
  double timeoutSeconds = 10;
  /// A transfer that brings nothing for this long has stalled. Whole seconds, at least one.
  long stallSeconds = 15;
};

struct WebAnswer {
  /// Empty on success. It never holds the address.
  std::string error;
  /// 0 when no server answered.
  int status = 0;
  std::string body;
  /// How long a busy server asks to be left alone.
  double retryAfterSeconds = 0;

  bool Succeeded() const { return error.empty(); }
};

/// A GET under way, which is asked once a frame. Dropping it cancels it.
class WebRequest {
 public:
  virtual ~WebRequest() = default;

  virtual bool IsDone() = 0;
  /// From 0 to 1; 0 while the length is unknown.
  virtual float Progress() const { return 0; }
  /// Only once it is done.
  virtual const WebAnswer& Answer() const = 0;
};

using WebRequestPtr = std::unique_ptr<WebRequest>;

/// A request whose answer is known already.
class AnsweredRequest final : public WebRequest {
 public:
  explicit AnsweredRequest(WebAnswer answer) : answer_(std::move(answer)) {}

  bool IsDone() override { return true; }
  const WebAnswer& Answer() const override { return answer_; }

 private:
  WebAnswer answer_;
};

inline WebRequestPtr FailedRequest(std::string error) {
  return std::make_unique<AnsweredRequest>(WebAnswer{.error = std::move(error)});
}

}  // namespace qv
