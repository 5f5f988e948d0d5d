/*
 * Offers three ways to let time pass or test the game: wait runs for a set time, until polls a
 * condition up to a limit, and expect tests it once.
 */
#include "drive/Command.h"

namespace qv::drive {
namespace {

constexpr double kDefaultTimeout = 30;

std::string Detail(const Probe& probe) {
  // Asks the probe afresh, so the detail describes the game at the moment of failure.
  const std::string detail = probe().detail;
  return detail.empty() ? "" : ": " + detail;
}

void Until(Session& session, Arguments& args) {
  const Probe probe = TakeCondition(session, args);
  // "until started" waits up to 30 s, "until started 5" up to 5 s.
  const double timeout = args.Seconds(kDefaultTimeout);
  args.ExpectEnd();
  if (!session.WaitUntil([&] { return probe().holds; }, timeout)) Fail("not so after {} s{}", timeout, Detail(probe));
}

void Expect(Session& session, Arguments& args) {
  const Probe probe = TakeCondition(session, args);
  args.ExpectEnd();
  if (!probe().holds) Fail("not so{}", Detail(probe));
}

const Command kWait({"wait", "S", [](Session& session, Arguments& args) { session.Wait(args.Seconds()); }});
const Command kUntil({"until", "CONDITION [S]", Until});
const Command kExpect({"expect", "CONDITION", Expect});

}  // namespace
}  // namespace qv::drive
