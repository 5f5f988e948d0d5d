#include "bench/Bench.h"
#include "bench/Drawing.h"
#include "drive/Session.h"

namespace qv::bench {
namespace {

/// A first launch. The work is that of all threads, from loading the program's libraries on.
void MeasureStart() {
  Sprite::SetStreaming(true);
  drive::Session session;
  session.Game();
  DrawFrame(session.GetRenderer());
  Report("start.work_ms", ProcessMs());
  Report("start.loop_work_ms", ThreadMs());
}

const Benchmark kStart("start", MeasureStart);

}  // namespace
}  // namespace qv::bench
