/*
 * Carries one request through libcurl in steps that do not wait for the network. The first
 * Advance() connects; libcurl then works within each step and hands arriving bytes to OnCurlData()
 * and so to Receive(), until the last step calls Finish() to settle the response. Wait() sleeps
 * between steps and needs a connected transfer. A local path is read whole in a single Advance(),
 * through the same Receive(). No step may follow once Advance() has returned true.
 */
#include "platform/net/transfer.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "platform/device/files.h"
#include "platform/scene/log.h"

namespace {

constexpr std::string_view kFileScheme = "file://";
// Also applied to redirects, so that none leads to another scheme.
constexpr auto kWebSchemes = "http,https";
constexpr long kMaxRedirects = 10;
constexpr int kFirstErrorStatus = 400;
constexpr int kNotFound = 404;

/// The slowest that an answer may arrive on the whole, that of a poor mobile link. With the time for connecting, it
/// bounds the whole time of a request whose caller sets no limit of its own: some 46 s for a megabyte.
constexpr std::int64_t kSlowestBytesPerSecond = 64 << 10;

std::atomic<int> transferCount = 0;

std::chrono::milliseconds WholeTimeLimit(const HttpRequest& request) {
  if (request.timeout.count() > 0) return request.timeout;
  // The default of 16 MiB takes 256 s at 64 KiB/s, so with 30 s for connecting the limit is 286 s.
  return request.idleTimeout +
         std::chrono::seconds(std::max<std::int64_t>(request.maxBodyBytes, 0) / kSlowestBytesPerSecond);
}

bool IsLocal(std::string_view url) { return url.starts_with(kFileScheme) || url.find("://") == std::string_view::npos; }

std::string Unescape(const std::string& text) {
  const std::unique_ptr<char, CurlDeleter<curl_free>> plain(curl_easy_unescape(nullptr, text.c_str(), 0, nullptr));
  return plain ? plain.get() : "";
}

/// A file address may carry its path as it is or percent-encoded.
std::filesystem::path PathOf(const std::string& url) {
  if (!url.starts_with(kFileScheme)) return url;
  const std::string path = url.substr(kFileScheme.size());
  std::error_code error;
  // The path as written is tried first, so a file really named "a%20b" is found; otherwise the
  // name becomes "a b".
  return std::filesystem::exists(path, error) ? path : Unescape(path);
}

}  // namespace

Transfer::Transfer(HttpRequest request, HttpReceiver receiver)
    : request_(std::move(request)), receiver_(std::move(receiver)) {
  ++transferCount;
}

Transfer::~Transfer() {
  // libcurl wants a handle taken out of its multi handle before it is freed.
  if (easy_) curl_multi_remove_handle(multi_.get(), easy_.get());
  --transferCount;
}

int Transfer::Count() { return transferCount; }

bool Transfer::Advance() {
  if (IsLocal(request_.url)) {
    ReadLocalFile();
    return true;
  }
  if (!easy_) Connect();

  int running = 0;
  curl_multi_perform(multi_.get(), &running);
  if (running > 0) return false;

  int queued = 0;
  // There is one handle here, so at most one message waits; none at all counts as a failure.
  const CURLMsg* const outcome = curl_multi_info_read(multi_.get(), &queued);
  Finish(outcome ? outcome->data.result : CURLE_FAILED_INIT);
  return true;
}

void Transfer::Wait(std::chrono::milliseconds limit) {
  curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

void Transfer::Connect() {
  static std::once_flag started;
  // Workers may get here together, and the global setup must run once.
  std::call_once(started, curl_global_init, CURL_GLOBAL_DEFAULT);
  multi_.reset(curl_multi_init());
  easy_.reset(curl_easy_init());

  Set(CURLOPT_URL, request_.url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, kWebSchemes);
  Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // Keeps libcurl from using signals for timeouts, which do not go with threads.
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(WholeTimeLimit(request_).count()));
  Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request_.idleTimeout.count()));
  // Less than one byte per second over this time ends the request with the same code as the whole
  // limit.
  Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request_.idleTimeout.count()));
  Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  Set(CURLOPT_WRITEFUNCTION, &Transfer::OnCurlData);
  Set(CURLOPT_WRITEDATA, this);
  if (request_.rangeStart) Set(CURLOPT_RANGE, fmt::format("{}-", *request_.rangeStart).c_str());

  if (request_.form) {
    AttachForm(*request_.form);
  } else if (request_.body) {
    // libcurl does not copy the body, which therefore stays in request_; the explicit size lets it
    // hold zero bytes.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
    Set(CURLOPT_POSTFIELDS, request_.body->data());
  }

  for (const auto& [name, value] : request_.headers) {
    // The list is released before the append, because reset() would otherwise free the entries
    // that the new head still holds.
    headers_.reset(curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
  }
  Set(CURLOPT_HTTPHEADER, headers_.get());
  curl_multi_add_handle(multi_.get(), easy_.get());
}

void Transfer::AttachForm(const HttpForm& form) {
  form_.reset(curl_mime_init(easy_.get()));
  for (const HttpForm::Field& field : form.fields) {
    curl_mimepart* const part = curl_mime_addpart(form_.get());
    curl_mime_name(part, field.name.c_str());
    curl_mime_data(part, field.content.data(), field.content.size());
    if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
  }
  Set(CURLOPT_MIMEPOST, form_.get());
}

void Transfer::ReadLocalFile() {
  const std::filesystem::path path = PathOf(request_.url);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // Checked ahead of reading, so an oversized file is not loaded; a failed size query leaves the
  // verdict to the read.
  if (!error && IsOverLimit(static_cast<std::int64_t>(size))) return;
  const std::optional<std::string> bytes = Files::Read(path);
  if (!bytes) {
    response_ = {.status = kNotFound, .error = "Cannot read " + request_.url};
    return;
  }
  // Set before Receive(), which looks at the status. A rangeStart has no effect on files, and 200
  // says so.
  response_.status = HttpResponse::kOk;
  length_ = std::ssize(*bytes);
  Receive(*bytes);
}

void Transfer::ReadStatus() {
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);

  curl_off_t length = -1;
  curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length >= 0) length_ = length;
}

void Transfer::Finish(CURLcode result) {
  if (!response_.Succeeded()) return;  // The receiver's own failure says more than libcurl's report of it.
  ReadStatus();
  if (result != CURLE_OK) {
    response_.error = curl_easy_strerror(result);
    if (result == CURLE_OPERATION_TIMEDOUT) ExplainTimeout();
  } else if (response_.status >= kFirstErrorStatus) {
    response_.error = fmt::format("The server answered with status {}", response_.status);
  } else {
    Receive({});  // An empty body has not been announced yet.
  }
}

void Transfer::ExplainTimeout() {
  curl_off_t elapsed = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_TOTAL_TIME_T, &elapsed);
  const std::chrono::milliseconds limit = WholeTimeLimit(request_);
  // The library's clock may stop a little short of the limit.
  constexpr double kClockSlack = 0.95;
  // libcurl reports both limits with one code, so the elapsed time tells them apart: with a limit
  // of 286 s, anything from about 271.7 s on counts as the whole limit, and 40 s as an idle
  // stretch.
  const bool isWhole = static_cast<double>(std::chrono::microseconds(elapsed).count()) >=
                       kClockSlack * static_cast<double>(std::chrono::microseconds(limit).count());
  const std::string reason = isWhole ? fmt::format("the request took longer than its limit of {:.0f} s",
                                                   std::chrono::duration<double>(limit).count())
                                     : fmt::format("nothing arrived for {} s", request_.idleTimeout.count());
  response_.error += ": " + reason;
  // A caller that sets its own limit tells of it as it tells of its other failures.
  if (request_.timeout.count() == 0) Log::Warning("Broke off a web request, as " + reason + ": " + request_.url);
}

bool Transfer::IsOverLimit(std::int64_t bytes) {
  if (bytes <= request_.maxBodyBytes) return false;
  response_.error = fmt::format("The answer is larger than the limit of {} bytes", request_.maxBodyBytes);
  response_.isTooLarge = true;
  return true;
}

bool Transfer::Receive(std::string_view bytes) {
  const bool isWanted = response_.status < kFirstErrorStatus;
  received_ += std::ssize(bytes);
  // The stated length counts too, so an answer that announces too much is refused at its first
  // bytes.
  if (IsOverLimit(std::max(received_, length_.value_or(0)))) return false;
  try {
    // Marked as announced before the call, so onStart cannot run twice even when it throws. Error
    // statuses do not reach the receiver; their body is gathered in the response.
    if (isWanted && !std::exchange(announced_, true) && receiver_.onStart) receiver_.onStart(response_.status, length_);
    if (!isWanted || !receiver_.onData) {
      response_.body += bytes;
    } else if (!bytes.empty()) {
      receiver_.onData(bytes);
    }
    return true;
  } catch (const std::exception& failure) {
    // Caught here because an exception must not pass through libcurl's C code.
    response_.error = *failure.what() ? failure.what() : "The answer could not be stored";
    return false;
  }
}

std::size_t Transfer::OnCurlData(char* data, std::size_t size, std::size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  self.ReadStatus();
  // A count other than the full one makes libcurl stop; Finish() then keeps the error that
  // Receive() stored.
  return self.Receive({data, size * count}) ? size * count : CURL_WRITEFUNC_ERROR;
}
