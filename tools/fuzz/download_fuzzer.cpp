// What a web server answers, byte for byte, to a request and to a download that resumes from a partial file. A loopback
// server of its own sends the input and closes the connection. The first byte chooses the size of the partial file.
#include <atomic>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/codec/encrypt_helper.h"
#include "data/download/http_downloader.h"
#include "data/files/file_helper.h"
#include "fuzz/harness.h"
#include "platform/device/folders.h"
#include "platform/net/http.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kLimit = 4096;

/// Answers every connection with the same bytes, after reading the request's head.
class RawServer {
 public:
  RawServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system pick a free port, so several fuzzers can run side by side.
    // getsockname() then fills in the number it picked, which Url() needs.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    Require(bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(socket_, 8) == 0 &&
                getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0,
            "the fuzzer's server listens");
    port_ = ntohs(address.sin_port);
    // Serve() never returns, so the thread cannot be joined and goes on using this object for as
    // long as the process runs.
    std::thread([this] { Serve(); }).detach();
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

  void SetReply(std::string_view reply) {
    const std::scoped_lock lock(mutex_);
    reply_ = reply;
  }

 private:
  void Serve() {
    while (true) {
      const int connection = accept(socket_, nullptr, nullptr);
      if (connection < 0) continue;
      std::string head;
      char byte = 0;
      while (!head.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1) head += byte;
      std::string reply;
      {
        // The reply is copied under the lock and sent without it, so a slow client does not hold
        // up SetReply().
        const std::scoped_lock lock(mutex_);
        reply = reply_;
      }
      for (std::size_t sent = 0; sent < reply.size();) {
        // A client may hang up before the whole reply is sent, for instance at its limit.
        // MSG_NOSIGNAL then makes send() fail instead of raising SIGPIPE, which would end the
        // process. A send may also take only part of the bytes, so the loop goes on from there.
        const ssize_t written = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) break;
        sent += static_cast<std::size_t>(written);
      }
      // For a reply without a Content-Length, this close is what marks the end of the body.
      close(connection);
    }
  }

  int socket_;
  int port_ = 0;
  std::mutex mutex_;
  std::string reply_;
};

RawServer& Server() {
  static RawServer server;
  return server;
}

void Fetch(const std::string& url) {
  const HttpResponse response =
      Http::Fetch({.url = url, .idleTimeout = std::chrono::seconds(2), .maxBodyBytes = kLimit});
  Require(std::ssize(response.body) <= kLimit, "a gathered body keeps to its limit");
  Require(!response.isTooLarge || !response.Succeeded(), "a body over its limit is a failure");
  Require(!response.Succeeded() || response.status < 400, "an error status is a failure");
}

void Download(const std::string& url, std::size_t held) {
  const fs::path cache = Folders::Temporary() / "cache";
  const fs::path saved = Folders::Temporary() / "saved";
  // A first byte of 3 leaves "ppp" under the MD5 of the URL, and 0 leaves no partial file at all.
  if (held > 0) WriteFile(cache / EncryptHelper::MD5String(url), std::string(held, 'p'));
  HttpDownloader downloader(cache, 1);
  downloader.defaultFialHander = [](DownloadTask&) { return false; };
  const auto task = downloader.Download(url, saved, "file");
  task->limits = {.fileBytes = kLimit, .taskBytes = kLimit};
  // The count falls to one when the downloader has let go of the task, so the state read below is
  // the one it ended in.
  while (task.use_count() > 1) {
    downloader.Update();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const bool isSaved = fs::exists(saved / "file");
  Require(isSaved == (task->State() == DownloadState::Finish), "a file is saved exactly when its task finished");
  Require(!isSaved || static_cast<std::int64_t>(fs::file_size(saved / "file")) <= kLimit,
          "a saved file keeps to its limit");
  Require(fs::exists(cache / "downlaodTask.Json") && FileHelper::ReadAllBytes(cache / "downlaodTask.Json") == "{}",
          "an ended task leaves the task list");
  // The port, and so the URL, stays the same from input to input. Files left here could be taken
  // up by the next one.
  fs::remove_all(cache);
  fs::remove_all(saved);
}

}  // namespace

std::vector<std::string> Seeds() {
  using namespace std::string_literals;
  // The s suffix keeps the leading zero byte, at which a plain literal would end. In the second
  // seed the range starts at byte 2, so it overlaps the last of the three bytes held.
  return {"\0HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"s,
          "\x03HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 2-6/7\r\nContent-Length: 5\r\n\r\nppabc"s,
          "\0HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"s,
          "\0HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n"s,
          "\0HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\noops"s,
          "\0HTTP/1.1 200 OK\r\nContent-Length: 999999\r\n\r\nshort"s,
          "\x10HTTP/1.1 200 OK\r\n\r\nthe body ends with the connection"s};
}

void Fuzz(std::string_view bytes) {
  if (bytes.empty()) return;
  // Where char is signed, a byte of 0xFF would become -1 and then a huge size without this cast.
  // With it, the size is 255.
  const auto held = static_cast<unsigned char>(bytes[0]);
  Server().SetReply(bytes.substr(1));
  Fetch(Server().Url("/fetch"));
  Download(Server().Url("/file"), held);
}
