// The fixture of the data tests that talk to a server.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/account_test.h"
#include "support/test_server.h"

class NetworkTest : public AccountTest {
 protected:
  // Requests are traced at the level of warnings.
  NetworkTest() { AppConfigs::I().logLevel = LogLevel::Exception; }

  /// Runs `step` until `isDone`. The limit only keeps a broken test from hanging.
  static void RunUntil(
      const std::function<bool()>& isDone, const std::function<void()>& step = [] { StepFrames(); }) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!isDone()) {
      if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("What the test waits for never happened");
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// The Range header of each request for `path` so far, "" where it had none.
  std::vector<std::string> RangesAskedOf(const std::string& path) const {
    std::vector<std::string> ranges;
    for (TestServer::Request request : server_.Requests()) {
      if (request.path == path) ranges.push_back(request.headers["Range"]);
    }
    return ranges;
  }

  TestServer server_;
};
