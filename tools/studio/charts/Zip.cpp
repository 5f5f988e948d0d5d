/*
 * Builds a zip archive in memory with libzip and returns its bytes. The files go in by order of
 * name and with a fixed time, which keeps the result the same from run to run.
 */
#include "studio/charts/Zip.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

namespace qv::studio {
namespace {

void Require(bool holds) {
  if (!holds) throw std::runtime_error("cannot make a zip file");
}

/// A zip holds local times, so the same bytes need the same local time.
std::time_t FixedTime() {
  // Noon on 1 January 2000, as years count from 1900 and the month is left at 0. The -1 lets
  // mktime find out whether summer time applies.
  std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&noon);
}

}  // namespace

std::string Zip(const std::map<std::string, std::string>& files) {
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr),
                                                                      zip_source_free);
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                   zip_discard);
  Require(archive != nullptr);
  // zip_close gives up the archive's hold on the source. This extra reference keeps the buffer
  // alive for reading afterwards.
  zip_source_keep(buffer.get());
  for (const auto& [name, bytes] : files) {
    // libzip does not copy the bytes. It reads them in zip_close, so the map must stay unchanged
    // until then.
    zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    Require(index >= 0 && zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0 &&
            zip_file_set_mtime(archive.get(), index, FixedTime(), 0) == 0);
  }
  // A successful zip_close frees the archive, so the pointer has to let go of it first or
  // zip_discard would free it again.
  Require(zip_close(archive.release()) == 0);

  zip_stat_t written;
  Require(zip_source_stat(buffer.get(), &written) == 0 && zip_source_open(buffer.get()) == 0);
  std::string bytes(written.size, '\0');
  const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  Require(read == static_cast<zip_int64_t>(bytes.size()));
  return bytes;
}

}  // namespace qv::studio
