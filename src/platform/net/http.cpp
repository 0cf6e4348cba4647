/*
 * Runs web requests on top of Transfer. Stream() drives a transfer of its own until it ends or is
 * cancelled, while Send() puts one into a list in the run's state, which Advance() moves on and
 * from which Poll() takes and answers the ended requests. Transfers of both kinds share one count,
 * which IsBusy() reads.
 */
#include "platform/net/http.h"

#include <list>
#include <memory>

#include "core/run_state.h"
#include "platform/net/transfer.h"
#include "platform/scene/log.h"

namespace {

constexpr std::chrono::milliseconds kCancelCheckInterval{20};

// Kept in a list because its address must hold: Transfer gives libcurl its own this pointer.
struct SentRequest {
  SentRequest(HttpRequest request, Callback<const HttpResponse&> onDone)
      : transfer(std::move(request)), onDone(std::move(onDone)) {}

  Transfer transfer;
  Callback<const HttpResponse&> onDone;
  // Stops further steps: another Transfer::Advance() after the end would find no result queued and
  // turn a success into an error.
  bool hasEnded = false;
};

using SentRequests = std::list<SentRequest>;

}  // namespace

void HttpForm::AddText(std::string name, std::string text) { fields.push_back({std::move(name), std::move(text)}); }

void HttpForm::AddFile(std::string name, std::string bytes, std::string fileName) {
  if (fileName.empty()) fileName = name + ".dat";
  fields.push_back({std::move(name), std::move(bytes), std::move(fileName)});
}

HttpResponse Http::Fetch(const HttpRequest& request, const IsCancelled& isCancelled) {
  return Stream(request, {}, isCancelled);
}

HttpResponse Http::Stream(const HttpRequest& request, const HttpReceiver& receiver, const IsCancelled& isCancelled) {
  Transfer transfer(request, receiver);
  while (!(isCancelled && isCancelled())) {
    if (transfer.Advance()) return std::move(transfer.Response());
    transfer.Wait(kCancelCheckInterval);
  }
  return {.error = "The request was cancelled"};
}

void Http::Send(HttpRequest request, Callback<const HttpResponse&> onDone) {
  RunState<SentRequests>().emplace_back(std::move(request), std::move(onDone));
}

void Http::Poll() {
  Advance();

  // The ended requests leave the list before any is answered, since an answer may send more.
  SentRequests& sent = RunState<SentRequests>();
  SentRequests ended;
  for (auto next = sent.begin(); next != sent.end();) {
    // Stepped past first, as splice() moves this entry to the other list.
    const auto request = next++;
    if (request->hasEnded) ended.splice(ended.end(), sent, request);
  }
  for (SentRequest& request : ended) {
    Log::Protect("the answer to a web request", [&] { request.onDone(request.transfer.Response()); });
  }
}

bool Http::Advance() {
  int endedCount = 0;
  for (SentRequest& request : RunState<SentRequests>()) {
    request.hasEnded = request.hasEnded || request.transfer.Advance();
    if (request.hasEnded) ++endedCount;
  }
  // Ended but unanswered requests still count as transfers, so they are subtracted: three
  // transfers with one ended give true.
  return Transfer::Count() > endedCount;
}

bool Http::IsBusy() { return Transfer::Count() > 0; }

std::string Http::Escape(std::string_view text) {
  // libcurl reads a length of zero as a request to measure the text itself.
  if (text.empty()) return {};
  const std::unique_ptr<char, CurlDeleter<curl_free>> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped ? escaped.get() : "";
}
