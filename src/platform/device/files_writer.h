// The thread that keeps every file the game writes. The main thread hands it work that holds its own copy of what is to
// be written, and goes on at once; what the disk answered comes back to the main thread at a later frame. So a frame
// never waits on the disk, however slow it is.
#pragma once

#include <cstdint>
#include <functional>

namespace DiskWriter {

/// What work leaves for the main thread to do with its outcome, such as telling of a failure. May be empty.
using Reply = std::function<void()>;
using Work = std::function<Reply()>;
/// Counts the work handed over in this process, from 1.
using Ticket = std::uint64_t;

/// Main thread. Runs `work` on the writer once all work handed over before it has run; what it throws is logged. Its
/// reply runs on the main thread at the first Poll() after the work is done, unless the run ends first.
Ticket Hand(Work work);
/// Main thread, once a frame: runs the replies of the work that is done, in the order in which it was handed over.
void Poll();
/// Whether the work of `ticket`, and all handed over before it, has run.
bool IsDone(Ticket ticket);
/// Waits until the work of `ticket`, and all handed over before it, has run. For reading back what it writes.
void WaitFor(Ticket ticket);
/// Waits until all work handed over so far has run.
void WaitForAll();
/// Waits for all work, and that which its replies hand over in turn, and runs the replies: a quit waits for the disk.
/// Then ends the writer's thread, which the next work starts again.
void Finish();
/// Whether the calling thread is the writer's.
bool IsWriterThread();

}  // namespace DiskWriter
