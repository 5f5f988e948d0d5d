#pragma once

namespace qv {

/// How many threads the software renderer draws with: all the cores up to eight. Past that, a frame is hardly drawn
/// sooner, but costs more over all threads, as they share the caches and wait on each other.
unsigned SoftwareWorkers();
/// Tells the software renderer, before the first context is made, unless the user chose the number themselves.
void ChooseSoftwareWorkers();

}  // namespace qv
