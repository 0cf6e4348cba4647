/*
 * Answers GET and POST on loopback from a table of handlers keyed by exact path, so that a test
 * can script both good and broken replies. The library calls Answer on its own threads; Answer
 * converts the request, has ReplyTo log it and run the handler, then lets the fields of the Reply
 * decide how the body goes out. One mutex guards the handlers, the log and the stop flag, which
 * the test's thread shares with those threads. The destructor must wake every waiting reply before
 * it joins.
 */
#include "support/test_server.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr auto kBodyType = "application/octet-stream";

// Repeated headers collapse to one entry and their names become case sensitive, since the target
// is a plain map. For a repeated form field the last one wins.
TestServer::Request Convert(const httplib::Request& from) {
  TestServer::Request request{
      from.method, from.path, from.target, {from.headers.begin(), from.headers.end()}, from.body};
  for (const auto& [name, field] : from.files) request.form[name] = {field.content, field.filename};
  return request;
}

}  // namespace

struct TestServer::State {
  // The request is logged before the lookup, so that requests answered with 404 are listed too.
  Reply ReplyTo(const Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const auto found = handlers.find(request.path);
    if (found == handlers.end()) return {.status = 404};
    // A copy, because Handle may replace the entry while this handler still runs.
    const Handler handler = found->second;
    // The mutex is not recursive: a handler that calls Handle or Requests would deadlock if it
    // were still held.
    lock.unlock();
    return handler(request);
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = ReplyTo(Convert(request));
    if (reply.hangs) {
      std::unique_lock lock(mutex);
      // The predicate also covers a stop that came before the wait. Once woken, the reply goes out
      // as usual.
      stopped.wait(lock, [this] { return isStopping; });
    }

    // The library cuts any body down to the ranges that it finds in the request.
    if (reply.ignoresRange || reply.status != 200) const_cast<httplib::Request&>(request).ranges.clear();
    // Ranges that are still here will be cut out by the library, so a 200 for "bytes=0-9" has to
    // become 206.
    response.status = request.ranges.empty() ? reply.status : 206;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);

    // The order of these branches matters: a trickle wins over repeats and chunks, and all of them
    // win over cutAfter.
    if (reply.trickle.count() > 0) {
      // The provider runs after Answer has returned, so it holds its own copy of the reply.
      return response.set_content_provider(reply.body.size(), kBodyType,
                                           [this, reply](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             std::unique_lock lock(mutex);
                                             // Waits out the pause, but a stop ends it early and
                                             // false then abandons the body. Ten bytes at 100 ms
                                             // take a second.
                                             if (stopped.wait_for(lock, reply.trickle, [this] { return isStopping; }))
                                               return false;
                                             lock.unlock();
                                             return sink.write(reply.body.data() + offset, 1);
                                           });
    }
    if (reply.repeats > 1 || reply.isChunked) {
      // Shared, so that copying the provider does not copy the body.
      const auto whole = std::make_shared<Reply>(reply);
      const std::size_t total = reply.body.size() * reply.repeats;
      // Up to the end of one copy of the body, from `offset` in the whole.
      const auto write = [whole](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        // With a body of 4 bytes sent 3 times, offset 10 starts at byte 2 and writes at most the 2
        // bytes left of that copy; the library then asks again from 12.
        const std::size_t start = offset % whole->body.size();
        return sink.write(whole->body.data() + start, std::min(length, whole->body.size() - start));
      };
      if (!reply.isChunked) return response.set_content_provider(total, kBodyType, write);
      return response.set_chunked_content_provider(kBodyType,
                                                   [write, total](std::size_t offset, httplib::DataSink& sink) {
                                                     if (offset < total) return write(offset, total - offset, sink);
                                                     sink.done();
                                                     return true;
                                                   });
    }
    if (!reply.cutAfter) return response.set_content(reply.body, kBodyType);
    // The full length is promised, then false drops the connection: a body of 100 with cutAfter 30
    // ends after 30 bytes.
    response.set_content_provider(reply.body.size(), kBodyType,
                                  [reply](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                    sink.write(reply.body.data() + offset, std::min(length, *reply.cutAfter));
                                    return false;
                                  });
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;

  // Guards all the fields below it.
  std::mutex mutex;
  std::condition_variable stopped;
  bool isStopping = false;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
  // Writing to a connection that the client has closed would otherwise kill the whole test
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  const auto answer = std::bind_front(&State::Answer, state_.get());
  state_->server.Get(".*", answer);
  state_->server.Post(".*", httplib::Server::Handler(answer));
  // Binding comes before the thread starts, so the port is known when the constructor returns, and
  // a failure throws with no thread left to join.
  state_->port = state_->server.bind_to_any_port(kLoopback);
  if (state_->port < 0) throw std::runtime_error("No free loopback port");
  state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
  // A server that is stopped before it runs would run for ever.
  while (!state_->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  {
    const std::scoped_lock lock(state_->mutex);
    // Set under the mutex, or a reply that has just checked the flag could miss the notification
    // and sleep on.
    state_->isStopping = true;
  }
  state_->stopped.notify_all();
  state_->server.stop();
  // Returns only after the listening loop has ended, which in turn waits for replies in progress.
  state_->thread.join();
}

void TestServer::Handle(const std::string& path, Handler handler) {
  const std::scoped_lock lock(state_->mutex);
  state_->handlers[path] = std::move(handler);
}

void TestServer::Serve(const std::string& path, Reply reply) {
  Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

int TestServer::Port() const { return state_->port; }

std::string TestServer::Url(const std::string& path) const {
  return std::string("http://") + kLoopback + ":" + std::to_string(Port()) + path;
}

// Returns a copy, which stays valid while further requests arrive.
std::vector<TestServer::Request> TestServer::Requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

// Port 1 is reserved, so no other test can be listening there.
std::string TestServer::RefusingUrl() { return std::string("http://").append(kLoopback).append(":1"); }
