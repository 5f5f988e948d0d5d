/*
 * Gets the values' file from the web server and polls the request through the scheduler until it
 * is done, when Read turns the web answer into a remote one.
 */
#include "platform/remote/WebValueHost.h"

#include "engine/scene/Scheduler.h"
#include "platform/net/Network.h"

namespace qv {
namespace {

constexpr int kTooManyRequests = 429;

RemoteAnswer Read(const WebAnswer& answer) {
  // Checked first, so that a throttled answer is not reported as a plain error.
  if (answer.status == kTooManyRequests) {
    return {.kind = RemoteAnswer::Kind::Throttled, .retryAfterSeconds = answer.retryAfterSeconds};
  }
  std::optional<RemoteValues> values = ParseRemoteValues(answer.body);
  if (!answer.Succeeded() || !values) return {.kind = RemoteAnswer::Kind::Error};
  return {.kind = RemoteAnswer::Kind::Values, .values = std::move(*values)};
}

}  // namespace

void WebValueHost::Request(double timeoutSeconds, Callback<const RemoteAnswer&> answer) {
  Poll(network_.Get(kRemoteValuesFile, {.timeoutSeconds = timeoutSeconds}), answer);
}

void WebValueHost::Poll(const std::shared_ptr<WebRequest>& request, const Callback<const RemoteAnswer&>& answer) {
  if (request->IsDone()) return answer(Read(request->Answer()));
  // Dropping the request would cancel it, so the waiting callback shares its ownership.
  CallAfter(0, {this, [this, request, answer] { Poll(request, answer); }}, TimeBase::Real);
}

}  // namespace qv
