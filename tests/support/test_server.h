// A real HTTP server on loopback, for the tests of everything that talks to one.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TestServer {
 public:
  struct FormField {
    std::string content;
    std::string fileName;
  };

  struct Request {
    std::string method;
    std::string path;
    std::string target;  ///< The path with its query, as sent.
    std::map<std::string, std::string> headers;
    std::string body;
    std::map<std::string, FormField> form;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    /// Whether a request for a range gets the whole body with status 200, rather than that range with 206.
    bool ignoresRange = false;
    /// Drops the connection after this many bytes of the promised body.
    std::optional<std::size_t> cutAfter;
    /// Sends nothing until the server is destroyed.
    bool hangs = false;
    /// Sends the body this many times over, without holding more than one copy.
    std::size_t repeats = 1;
    /// Sends the body in chunks, without stating its length.
    bool isChunked = false;
    /// Sends the body a byte at a time, with this pause before each.
    std::chrono::milliseconds trickle{0};
  };

  /// Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  /// Listens on a free port. A path that nothing serves answers 404.
  TestServer();
  ~TestServer();

  /// Answers GET and POST of exactly `path`, in place of whatever did before.
  void Handle(const std::string& path, Handler handler);
  void Serve(const std::string& path, Reply reply);

  int Port() const;
  std::string Url(const std::string& path = {}) const;
  /// Every request so far, oldest first.
  std::vector<Request> Requests() const;

  /// The address of a loopback port that refuses connections.
  static std::string RefusingUrl();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
