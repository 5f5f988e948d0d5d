#pragma once

namespace qv {

/// Sets the allocator up to reuse freed memory across threads, since touching new memory can cost more than the work
/// done in it: GL then takes its copy of an atlas page from what the decoder has just freed. Call it before any thread
/// starts.
void TuneHeap();
/// Gives free memory back to the system. It can take a frame or two.
void TrimHeap();

}  // namespace qv
