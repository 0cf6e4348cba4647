/*
 * Drives the Http functions against a local TestServer that can be told to cut, stall, trickle,
 * redirect or ignore ranges. Fetch returns the whole answer, Stream passes it to a receiver piece
 * by piece, and Send answers later through a callback run by Poll. Failures come back as part of
 * the response, so callers check Succeeded or the error text and need not catch anything.
 */
#include "platform/net/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/run_state.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"
#include "support/test_server.h"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

class HttpTest : public testing::Test {
 protected:
  // This body runs before the `server` member is destroyed, so requests still under way end while
  // the server exists.
  ~HttpTest() override { EndRun(); }

  TestServer server;
};

TEST_F(HttpTest, PostsBodiesAndFormsUnchanged) {
  server.Serve("/in", {.body = "thanks"});
  // The s suffix keeps the zero byte, which a plain literal would end at. Together with 0xff it
  // shows that a body is treated as four raw bytes and not as text.
  const std::string bytes = "a\0b\xff"s;
  HttpForm form;
  form.AddText("GameName", "Bingo");
  form.AddFile("Pic", bytes);

  EXPECT_EQ(Http::Fetch({.url = server.Url("/in"), .headers = {{"Token", "7"}}, .body = bytes}).body, "thanks");
  EXPECT_TRUE(Http::Fetch({.url = server.Url("/in"), .form = form}).Succeeded());

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, bytes);
  EXPECT_EQ(requests[0].headers.at("Token"), "7");
  EXPECT_EQ(requests[1].form.at("GameName").content, "Bingo");
  EXPECT_EQ(requests[1].form.at("Pic").content, bytes);
  // The form was given no file name, so one is made from the field's name: "Pic" becomes
  // "Pic.dat".
  EXPECT_EQ(requests[1].form.at("Pic").fileName, "Pic.dat");
}

TEST_F(HttpTest, StreamsARangeOrTheWholeAsTheServerChooses) {
  server.Serve("/honours", {.body = "0123456789"});
  server.Serve("/ignores", {.body = "0123456789", .ignoresRange = true});
  server.Serve("/empty", {.ignoresRange = true});
  // Writes down the status, the announced length and then the data. Starting at 7 of 10 bytes
  // leaves 3, hence "206 3 789", while a server that ignores the range answers 200 with the whole.
  const auto stream = [&](const std::string& path) {
    std::string seen;
    const HttpReceiver receiver{
        [&](int status, auto length) { seen += std::to_string(status) + " " + std::to_string(*length) + " "; },
        [&](std::string_view bytes) { seen += bytes; }};
    Http::Stream({.url = server.Url(path), .rangeStart = 7}, receiver);
    return seen;
  };

  EXPECT_EQ(stream("/honours"), "206 3 789");
  EXPECT_EQ(stream("/ignores"), "200 10 0123456789");
  EXPECT_EQ(stream("/empty"), "200 0 ");
  // The receiver is not called for a missing page, so an error page cannot end up in a download.
  EXPECT_EQ(stream("/missing"), "");
}

TEST_F(HttpTest, EveryKindOfFailureIsAnError) {
  server.Serve("/broken", {.body = "sorry", .status = 500});
  server.Serve("/cut", {.body = "0123456789", .cutAfter = 4});
  server.Serve("/slow", {.hangs = true});
  // A redirect from a server may not lead to a local file, although a file address given by the
  // caller is read.
  server.Serve("/to-disk", {.status = 302, .headers = {{"Location", "file:///etc/hostname"}}});

  const std::vector<HttpRequest> requests = {{server.Url("/broken")},
                                             {server.Url("/cut")},
                                             {.url = server.Url("/slow"), .timeout = 20ms},
                                             {server.Url("/to-disk")},
                                             {TestServer::RefusingUrl()},
                                             {"http://:80/no-host"},
                                             {"file:///no/such/file"},
                                             {""}};
  for (const HttpRequest& request : requests) EXPECT_FALSE(Http::Fetch(request).Succeeded()) << request.url;
  // The status stays readable on a failed response, which lets a caller tell a server's refusal
  // from a lost connection.
  EXPECT_EQ(Http::Fetch(requests[0]).status, 500);
}

TEST_F(HttpTest, ATrickleEndsAtTheLimitThatTheAnswersSizeGives) {
  // Never silent for long enough to count as silent: only the limit on the whole time ends it.
  server.Serve("/trickle", {.body = std::string(100, 'x'), .trickle = 100ms});
  const auto started = std::chrono::steady_clock::now();
  const HttpResponse answer = Http::Fetch({.url = server.Url("/trickle"), .idleTimeout = 2s, .maxBodyBytes = 64 << 10});
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_THAT(answer.error, testing::HasSubstr("limit of 3 s"));
  // Slightly under the 3 s limit to leave room for timer rounding. The upper bound is loose, for
  // slow machines.
  EXPECT_GE(took, 2800ms);
  EXPECT_LT(took, 6s);
}

TEST_F(HttpTest, AWorkerCanGiveUpOnASilentServerOrAFailingReceiver) {
  server.Serve("/slow", {.hangs = true});
  server.Serve("/file", {.body = "bytes"});

  // The callback says stop once the server has seen the request, so this gives up on a connection
  // that is already waiting for its answer.
  EXPECT_FALSE(Http::Fetch({server.Url("/slow")}, [&] { return !server.Requests().empty(); }).Succeeded());
  // What the receiver throws ends the transfer and becomes the response's error, without reaching
  // the caller as an exception.
  const HttpReceiver fullDisk{.onData = [](std::string_view) { throw std::runtime_error("disk full"); }};
  EXPECT_EQ(Http::Stream({server.Url("/file")}, fullDisk).error, "disk full");
}

TEST_F(HttpTest, ReadsFileAddressesAndPlainPaths) {
  const std::string folder = Folders::Temporary();
  ASSERT_FALSE(Files::WriteDurably(folder + "/a b.txt", "local"));

  // A space may stand as it is or as %20 in a file address.
  for (const std::string& url :
       {folder + "/a b.txt", "file://" + folder + "/a b.txt", "file://" + folder + "/a%20b.txt"}) {
    EXPECT_EQ(Http::Fetch({url}).body, "local") << url;
  }
}

TEST_F(HttpTest, SentRequestsAreAnsweredFromPollAndMaySendMore) {
  server.Serve("/first", {.body = "1"});
  server.Serve("/second", {.body = "2"});
  std::string answers;
  Http::Send({server.Url("/first")}, [&](const HttpResponse& first) {
    answers += first.body;
    // Sent from within a callback that Poll is running, so Poll has to cope with new requests
    // while it delivers answers.
    Http::Send({server.Url("/second")}, [&](const HttpResponse& second) { answers += second.body; });
  });

  // Even an answer that has already arrived waits for Poll.
  EXPECT_EQ(answers, "");
  while (Http::IsBusy()) Http::Poll();
  EXPECT_EQ(answers, "12");
}

}  // namespace
