#pragma once

#include <string>
#include <vector>

#include "drive/DriveOptions.h"

namespace qv::drive {

/// Writes "<screen name>.png" for every screen that has a template, and "Kit.png"; or just those named in `only`.
/// Each is a run of its own, so one that fails spoils no other. Fails when a picture shows a text that is cut, covered
/// or too small to read. Returns the exit code.
int DrawGallery(const std::string& folder, const std::vector<std::string>& only, DriveOptions options);

}  // namespace qv::drive
