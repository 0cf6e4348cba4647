// One web request on its way through libcurl. Private to the net folder.
#pragma once

#include <memory>

#include <curl/curl.h>

#include "platform/net/http.h"

/// Makes a unique_ptr release a libcurl object through `Free`.
template <auto Free>
struct CurlDeleter {
  void operator()(auto* object) const { Free(object); }
};

class Transfer {
 public:
  /// Without an `onData` in `receiver`, the body is gathered into the response.
  explicit Transfer(HttpRequest request, HttpReceiver receiver = {});
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  /// Does what can be done without blocking. Answers whether the request has ended.
  bool Advance();
  /// Sleeps until there is something for Advance() to do, or for `limit`.
  void Wait(std::chrono::milliseconds limit);

  HttpResponse& Response() { return response_; }

  /// How many transfers exist, on all threads.
  static int Count();

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  void Connect();
  void AttachForm(const HttpForm& form);
  void ReadLocalFile();
  void ReadStatus();
  void Finish(CURLcode result);
  /// Says in the error which limit of time was reached, and in the log too unless the caller set the limit.
  void ExplainTimeout();
  /// Hands bytes on, announcing the answer first. False when the receiver failed, or the body is over its limit.
  bool Receive(std::string_view bytes);
  bool IsOverLimit(std::int64_t bytes);
  static std::size_t OnCurlData(char* data, std::size_t size, std::size_t count, void* transfer);

  HttpRequest request_;
  HttpReceiver receiver_;
  HttpResponse response_;
  std::optional<std::int64_t> length_;
  std::int64_t received_ = 0;
  bool announced_ = false;
  std::unique_ptr<curl_slist, CurlDeleter<curl_slist_free_all>> headers_;
  std::unique_ptr<curl_mime, CurlDeleter<curl_mime_free>> form_;
  std::unique_ptr<CURLM, CurlDeleter<curl_multi_cleanup>> multi_;
  std::unique_ptr<CURL, CurlDeleter<curl_easy_cleanup>> easy_;
};
