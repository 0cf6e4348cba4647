/*
 * Exercises pictures, posts, downloads and addresses, with a local server answering the requests.
 * Calls to NetResMannager return at once and answer through callbacks while RunUntil steps the
 * frames, whereas HttpHelper hands back futures. The number of requests the server saw is checked
 * along with the answers, since requests for one address can share a fetch. The last test compares
 * versions and needs no server.
 */
#include <gmock/gmock.h>

#include "data/net/http_helper.h"
#include "data/net/net_helper.h"
#include "data/net/net_resources.h"
#include "data/network_test.h"
#include "platform/device/game_settings.h"
#include "platform/ui/graphics/image.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class NetTest : public NetworkTest {
 protected:
  NetResMannager::ReplyCallback Collect() {
    // Keeps one entry for each answer and drops the text of a failed one, so the size of replies_
    // tells when a batch is done.
    return [this](bool succeeded, const std::string& text) { replies_.push_back(succeeded ? text : "failed"); };
  }

  std::vector<std::string> replies_;
};

TEST_F(NetTest, RequestsForOnePictureShareAFetchAndThenTheCache) {
  server_.Serve("/face", {.body = Bitmap({3, 2}).EncodePng()});
  const std::string url = server_.Url("/face");
  std::vector<SpriteRef> sprites;
  const auto keep = [&](const SpriteRef& sprite) { sprites.push_back(sprite); };
  const auto shown = Build(R"(<node name="Shown"/>)")->Add<Image>();
  const auto closed = Build(R"(<node name="Closed"/>)")->Add<Image>();

  // First in line on purpose: its exception must be logged and must not keep the others from their
  // sprite.
  NetResMannager::I().LoadSprite(url, [](const SpriteRef&) { throw std::runtime_error("careless"); });
  NetResMannager::I().LoadSprite(url, keep);
  NetResMannager::I().SetIcon(url, closed);
  NetResMannager::I().SetIcon(url, shown);
  // Removed while the fetch is under way, so the arriving sprite finds its image gone.
  closed->Remove();
  RunUntil([&] { return !sprites.empty(); });
  // Not waited for: a cached sprite reaches the callback within the call, which the count of two
  // below relies on.
  NetResMannager::I().LoadSprite(url, keep);

  ASSERT_TRUE(shown->GetSprite());
  EXPECT_EQ(shown->GetSprite()->size, Vec2(3, 2));
  EXPECT_THAT(sprites, ElementsAre(shown->GetSprite(), shown->GetSprite()));
  // Five calls, one fetch.
  EXPECT_THAT(server_.Requests(), SizeIs(1));
  EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("careless")));
}

TEST_F(NetTest, AFailedPictureIsNotCachedAndMayBeAskedForAgainFromItsCallback) {
  server_.Serve("/face", {.body = "not a picture"});
  SpriteRef second;
  NetResMannager::I().LoadSprite(server_.Url("/face"), [&](const SpriteRef& first) {
    EXPECT_FALSE(first);
    server_.Serve("/face", {.body = Bitmap({1, 1}).EncodePng()});
    // Asked from inside the failing callback, this must start a new fetch and not join the one
    // that is just ending, or the wait below would not finish.
    NetResMannager::I().LoadSprite(server_.Url("/face"), [&](const SpriteRef& sprite) { second = sprite; });
  });
  RunUntil([&] { return second != nullptr; });
}

TEST_F(NetTest, PostsAndDownloadsAnswerThroughTheirCallbacks) {
  server_.Handle("/echo", [](TestServer::Request request) {
    // Plain requests are answered with method and body, forms with the uploaded file followed by
    // the GameName field that UpLoadFile adds.
    if (request.form.empty()) return TestServer::Reply{.body = request.method + request.body};
    return TestServer::Reply{.body = request.form["save"].content + request.form["GameName"].content};
  });
  NetResMannager& net = NetResMannager::I();
  net.UpLoadPic(server_.Url("/echo"), "", Collect());
  net.UpLoadFile(server_.Url("/echo"), "bytes of ", "save", Collect());
  net.PostRequest(server_.Url("/echo"), " text", Collect());
  net.RequestWebServer(server_.Url("/echo"), Collect());
  net.RequestWebServer(server_.Url("/echo"), Collect());
  net.RequestWebServer(server_.Url("/missing"), Collect());
  RunUntil([&] { return replies_.size() == 6; });
  // Unordered, as the replies may arrive in another order than the calls.
  EXPECT_THAT(replies_, testing::UnorderedElementsAre("failed", "bytes of Tallowmere Bingo", "POST text", "GET", "GET",
                                                      "failed"));
  // Six calls but four requests: the UpLoadPic call fails without one, and the two equal GETs
  // share theirs.
  EXPECT_THAT(server_.Requests(), SizeIs(4));
}

TEST_F(NetTest, FuturesGiveTheBodyOrReportToTheSink) {
  server_.Handle("/echo", [](const TestServer::Request& request) { return TestServer::Reply{.body = request.body}; });
  auto form = HttpExtentions::SendFormData(HttpHelper::Post(server_.Url("/echo")), {{"a b", "1&2"}, {"c", "é"}});
  // Form encoding: a blank becomes a plus, the ampersand inside a value is escaped so that it does
  // not split the field, and é is escaped as its two UTF-8 bytes.
  EXPECT_EQ(HttpExtentions::GetData(std::move(form)).get(), "a+b=1%262&c=%C3%A9");

  int reported = 0;
  // The future itself does not throw: a failure gives an empty optional, and the error goes to
  // this handler, once.
  FunHelper::ExceptionHander() += [&](const std::exception&) { ++reported; };
  EXPECT_EQ(HttpHelper::PostGetData(server_.Url("/missing"), "x").get(), std::nullopt);
  EXPECT_EQ(reported, 1);
}

TEST_F(NetTest, AddressesFollowTheSettings) {
  AppConfigs::I().ResServerIp = "assets.test";
  EXPECT_EQ(ProjectDefine::InstallTrackUrl(), "");
  AppConfigs::I().Channel = GameChannel::Google;
  // Put together from the server setting, the channel and the version, whose dots become
  // underscores.
  EXPECT_EQ(ProjectDefine::AssetsDownloadUrl(),
            "http://assets.test:80/download/Assets/korvessa_corvellian/Google/1_0_1/");
  // Overrides the stored setting by its key; ServerPlace then decides that the remote server is
  // the one used.
  GameSettings::Override("remoteUserServer", "users.test");
  AppConfigs::I().ServerPlace = ServerPlace::Remote;
  EXPECT_EQ(ProjectDefine::ServersIp(), "users.test");
}

TEST(NetHelper, TheFirstDifferingPartOfAVersionDecides) {
  // A part that is not a number counts as 0, and parts past the requested three are dropped.
  EXPECT_THAT(NetHelper::VesrionCode("1.x.3.9", 3), ElementsAre(1, 0, 3));
  // Parts are compared as numbers from the left: 1.9 is older than 1.10, and 1.5.0 older than
  // 2.0.0 although 5 is more than 0.
  for (const auto& [older, newer] : {std::pair{"1.5.0", "2.0.0"}, {"1.9", "1.10"}, {"1.2", "1.2.1"}, {"", "0"}}) {
    EXPECT_TRUE(NetHelper::NeedUpdate(older, newer)) << older;
    EXPECT_FALSE(NetHelper::NeedUpdate(newer, older)) << older;
    // Equal versions need no update, so the comparison is strict.
    EXPECT_FALSE(NetHelper::NeedUpdate(older, older)) << older;
  }
}

}  // namespace
