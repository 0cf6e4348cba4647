// Web requests: blocking for worker threads, and answered through a callback for the main thread. "file://" addresses
// and plain paths are read from the disk through the same calls. Certificates are always checked.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/callback.h"

/// The fields of a multipart post.
struct HttpForm {
  struct Field {
    std::string name;
    std::string content;
    std::string fileName;  ///< Empty for a text field.
  };

  void AddText(std::string name, std::string text);
  /// A binary field. Its file name defaults to the field's name with ".dat".
  void AddFile(std::string name, std::string bytes, std::string fileName = {});

  std::vector<Field> fields;
};

/// A GET, unless it has a body or a form.
struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;
  std::optional<HttpForm> form;
  /// Asks for the bytes from this offset on. A server that honours it answers 206; one that does not, 200.
  std::optional<std::int64_t> rangeStart;
  /// The limit for the whole request. Zero gives one that allows maxBodyBytes at the pace of a poor mobile link, and
  /// logs a request that reaches it.
  std::chrono::milliseconds timeout{0};
  /// The limit for connecting, and for any later stretch in which nothing arrives.
  std::chrono::seconds idleTimeout{30};
  /// The most bytes of body that the answer may have, whether gathered or streamed; a longer one is refused as soon as
  /// its length is stated or reached.
  std::int64_t maxBodyBytes = kDefaultMaxBodyBytes;

  static constexpr std::int64_t kDefaultMaxBodyBytes = 16 << 20;
};

struct HttpResponse {
  static constexpr int kOk = 200;
  static constexpr int kPartialContent = 206;

  /// False without an answer, for a status of 400 or more, and for a body that ended early.
  bool Succeeded() const { return error.empty(); }

  int status = 0;  ///< 0 when no answer came.
  std::string body;
  std::string error;
  /// The answer was longer than the request allowed. Asking again would only bring the same.
  bool isTooLarge = false;
};

/// Takes a successful answer piece by piece. What its functions throw ends the request and becomes its error.
struct HttpReceiver {
  /// Called once, before any data, with the length of the body when the server states it.
  std::function<void(int status, std::optional<std::int64_t> length)> onStart;
  std::function<void(std::string_view bytes)> onData;
};

namespace Http {

/// Asked many times a second while a blocking request runs, also when nothing arrives; true ends it with an error.
using IsCancelled = std::function<bool()>;

/// Blocks until the whole answer is there. Any thread.
HttpResponse Fetch(const HttpRequest& request, const IsCancelled& isCancelled = {});
/// Like Fetch(), but a successful answer's body goes to `receiver` as it arrives.
HttpResponse Stream(const HttpRequest& request, const HttpReceiver& receiver, const IsCancelled& isCancelled = {});

/// Starts a request from the main thread. `onDone` runs there exactly once, in a later Poll(), unless the run ends
/// first.
void Send(HttpRequest request, Callback<const HttpResponse&> onDone);
/// The frame's step: moves the sent requests on and answers those that have ended.
void Poll();
/// Moves the sent requests on without answering any. True while a request, sent or blocking, still waits for its peer.
bool Advance();
/// Whether any request, sent or blocking, has yet to be answered.
bool IsBusy();

/// Percent-encodes everything but letters, digits and "-._~", for use as one value in an address or a posted body.
std::string Escape(std::string_view text);

}  // namespace Http
