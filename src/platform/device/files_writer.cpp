#include "platform/device/files_writer.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <pthread.h>

#include "core/run_state.h"
#include "platform/scene/log.h"

namespace DiskWriter {
namespace {

/// Rather than a thread_local flag, which some linkers lay out so that the program cannot load.
std::atomic<std::thread::id> writerThread;

class Writer;
Writer& TheWriter();

/// The replies of one run: work that outlives its run answers into a box that nobody opens any more.
struct Mailbox {
  std::mutex mutex;
  std::deque<Reply> replies;
};

struct Job {
  Ticket ticket = 0;
  Work work;
  std::shared_ptr<Mailbox> mailbox;
};

/// Not run state: it belongs to the process, and its thread starts with the first work.
class Writer {
 public:
  Writer() {
    // A forked child has the parent's locks and records of the thread, but not the thread, so it starts afresh; the
    // parent's work is the parent's to finish.
    pthread_atfork(nullptr, nullptr, [] {
      Writer& writer = TheWriter();
      (void)writer.thread_.release();
      const Ticket handed = writer.core_->handed;
      (void)writer.core_.release();
      writer.core_ = std::make_unique<Core>();
      writer.core_->handed = writer.core_->finished = handed;
    });
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  ~Writer() { Stop(); }

  /// Main thread. Ends the thread once the work handed over has run; the next work starts it again.
  void Stop() {
    if (!thread_) return;
    {
      const std::scoped_lock lock(core_->mutex);
      core_->isStopping = true;
    }
    core_->wake.notify_all();
    thread_->join();
    thread_.reset();
    writerThread = std::thread::id{};
    const std::scoped_lock lock(core_->mutex);
    core_->isStopping = false;
  }

  Ticket Hand(Work work, std::shared_ptr<Mailbox> mailbox) {
    Core& core = *core_;
    const std::scoped_lock lock(core.mutex);
    if (!thread_) thread_ = std::make_unique<std::thread>(&Writer::Run, &core);
    core.jobs.push_back({++core.handed, std::move(work), std::move(mailbox)});
    core.wake.notify_all();
    return core.handed;
  }

  Ticket Handed() {
    const std::scoped_lock lock(core_->mutex);
    return core_->handed;
  }

  bool IsDone(Ticket ticket) {
    const std::scoped_lock lock(core_->mutex);
    return core_->finished >= ticket;
  }

  void WaitFor(Ticket ticket) {
    Core& core = *core_;
    std::unique_lock lock(core.mutex);
    core.done.wait(lock, [&] { return core.finished >= ticket; });
  }

 private:
  struct Core {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<Job> jobs;
    Ticket handed = 0;
    Ticket finished = 0;
    bool isStopping = false;
  };

  static void Run(Core* core) {
    writerThread = std::this_thread::get_id();
    std::unique_lock lock(core->mutex);
    for (;;) {
      core->wake.wait(lock, [&] { return core->isStopping || !core->jobs.empty(); });
      if (core->jobs.empty()) return;
      Job job = std::move(core->jobs.front());
      core->jobs.pop_front();
      lock.unlock();
      const Ticket ticket = job.ticket;
      Carry(std::move(job));
      lock.lock();
      core->finished = ticket;
      core->done.notify_all();
    }
  }

  static void Carry(Job job) {
    Reply reply;
    Log::Protect("writing a file", [&] { reply = job.work(); });
    if (!reply) return;
    const std::scoped_lock lock(job.mailbox->mutex);
    job.mailbox->replies.push_back(std::move(reply));
  }

  std::unique_ptr<Core> core_ = std::make_unique<Core>();
  std::unique_ptr<std::thread> thread_;

  friend Writer& TheWriter();
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

/// The end of a run waits for the work that it handed over, whose replies then go unanswered.
struct RunMail {
  RunMail() = default;
  RunMail(const RunMail&) = delete;
  RunMail& operator=(const RunMail&) = delete;
  ~RunMail() { WaitForAll(); }

  std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
};

std::shared_ptr<Mailbox> RunMailbox() { return RunState<RunMail>().mailbox; }

}  // namespace

Ticket Hand(Work work) { return TheWriter().Hand(std::move(work), RunMailbox()); }

void Poll() {
  const std::shared_ptr<Mailbox> mailbox = RunMailbox();
  std::deque<Reply> replies;
  {
    const std::scoped_lock lock(mailbox->mutex);
    replies.swap(mailbox->replies);
  }
  for (const Reply& reply : replies) Log::Protect("a write's reply", reply);
}

bool IsDone(Ticket ticket) { return TheWriter().IsDone(ticket); }

void WaitFor(Ticket ticket) { TheWriter().WaitFor(ticket); }

void WaitForAll() { WaitFor(TheWriter().Handed()); }

void Finish() {
  for (Ticket handed = 0; handed != TheWriter().Handed();) {
    handed = TheWriter().Handed();
    WaitFor(handed);
    Poll();
  }
  // A thread that outlived the run would end only after the libraries it used had cleaned up at exit, leaving what
  // they keep for each thread behind.
  TheWriter().Stop();
}

bool IsWriterThread() { return std::this_thread::get_id() == writerThread.load(); }

}  // namespace DiskWriter
