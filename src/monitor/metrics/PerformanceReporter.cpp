/*
 * Collects finished runs in a list for the whole process and writes them out as a CSV table.
 * Record adds a run and logs it, and ExportCSV turns the list into a header and one line per run,
 * then stores it as a file. Exporting does not empty the list, so a later export repeats the
 * earlier runs unless ClearSession comes between.
 */
#include "monitor/metrics/PerformanceReporter.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/files/FileStore.h"

namespace qv {
namespace {

// The columns must stay in the order in which ReportLine writes them: the name, eight figures from
// its loop, and four from its last format.
constexpr std::string_view kHeader =
    "TestName,AvgFPS,MinFPS,1%Low,0.1%Low,HeapMB,DeltaKB,PeakMB,GCTotalKB,GCCollections,AvgGCPerFrame,AvgFrameMs,"
    "MaxFrameMs\n";

std::vector<PerformanceMetrics> session;

std::string ReportLine(const PerformanceMetrics& run) {
  std::string line = run.TestName;
  for (const float figure :
       {run.AverageFPS(), run.MinFPS(), run.OnePercentLow(), run.ZeroOnePercentLow(), ToMegabytes(run.EndHeapBytes),
        ToKilobytes(run.HeapDeltaBytes()), ToMegabytes(run.PeakHeapBytes), ToKilobytes(run.TotalGCAllocBytes)}) {
    line += "," + FormatFixed(figure, 2);
  }
  // The collections are a whole number and the others need their own precision, so they stay out
  // of the loop. The average per frame is in bytes, unlike the KB and MB before it.
  return line + fmt::format(",{},{:.2f},{:.3f},{:.3f}\n", run.GCCollectionCount, run.AvgGCPerFrame(),
                            run.AvgFrameTimeMs(), run.MaxFrameTimeMs());
}

}  // namespace

void PerformanceReporter::Record(const PerformanceMetrics& metrics) {
  session.push_back(metrics);
  Log::Info("[PerformanceMonitor] {}", metrics.GetSummary());
}

// Refers to the live list, so later calls of Record and ClearSession change what the caller sees.
const std::vector<PerformanceMetrics>& PerformanceReporter::SessionResults() { return session; }

void PerformanceReporter::ClearSession() { session.clear(); }

bool PerformanceReporter::ExportCSV(std::string_view fileName) {
  // With no runs recorded, the file holds just the header.
  std::string report(kHeader);
  for (const PerformanceMetrics& run : session) report += ReportLine(run);

  // The stamp is exact to the second, so two exports under one name within a second get the same
  // file name.
  const std::string stamp = Platform::Get().Clock().LocalNow().ToString("yyyyMMdd_HHmmss");
  const std::string name = fmt::format("{}_{}.csv", fileName, stamp);
  FileStore& files = Platform::Get().Files();
  if (!files.Replace(name, report)) {
    Log::Error("[PerformanceMonitor] CSV export failed: {}", name);
    return false;
  }
  Log::Info("[PerformanceMonitor] CSV exported -> {}", files.PathOf(name));
  return true;
}

}  // namespace qv
