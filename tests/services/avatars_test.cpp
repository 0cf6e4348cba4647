/*
 * Loads head pictures by code from a local test server and checks what the caller gets, what
 * reaches the server and what the cache directory holds. The fixture points the resource address
 * at the server before a test asks for a picture. Load and the photo test step frames until the
 * network is idle, so they read settled results.
 */
#include "services/player/avatars.h"

#include <filesystem>

#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "defs/project_define.h"
#include "framework/nodes/util.h"
#include "platform/device/files.h"
#include "platform/net/http.h"
#include "services/device_test.h"
#include "support/test_server.h"

namespace {

const std::string kMd5(32, 'a');

class AvatarsTest : public DeviceTest {
 protected:
  AvatarsTest() {
    AppConfigs::I().ResServerIp = "127.0.0.1";
    AppConfigs::I().ResServerPort = server.Port();
    // The members below are initialized before this body runs, so the server has its port and the
    // picture its bytes.
    server.Serve("/download/Pics/korvessa_corvellian" + kMd5 + ".jpg", {.body = picture});
  }

  static void Settle() {
    do StepFrames(2);
    while (Http::IsBusy());
  }

  /// Nothing when there was no answer.
  static std::optional<SpriteRef> Load(const std::string& code) {
    // Keeps "no answer" apart from "answered with an empty sprite"; value_or(nullptr) in the tests
    // treats both as a failure.
    std::optional<SpriteRef> answer;
    PCF::LoadHeadPic([&](const SpriteRef& sprite) { answer = sprite; }, code);
    Settle();
    return answer;
  }

  TestServer server;
  const std::string picture = Bitmap({8, 8}, {200, 40, 40, 255}).EncodeJpeg();
  const std::string cached = ProjectDefine::HeadPicLocalCacheDir() + kMd5 + ".jpg";
};

TEST_F(AvatarsTest, APhotoIsDownloadedOnceAndItsUseIsRecorded) {
  ASSERT_TRUE(Load("1" + kMd5).value_or(nullptr));
  WallClock::Advance(TimeSpan::FromDays(3));
  ASSERT_TRUE(Load("1" + kMd5).value_or(nullptr));
  // The load three days later comes from the cache, yet moves the file's access time to the
  // advanced clock.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(Util::GetFileLastAccessTime(cached), DateTime::Now());
}

TEST_F(AvatarsTest, ADownloadIsDeliveredEvenWhenItCannotBeCached) {
  const FileFaults fullDisk(
      [](FileOperation, const std::filesystem::path& file) { return file.extension() == ".jpg"; });
  EXPECT_TRUE(Load("1" + kMd5).value_or(nullptr));
  ExpectFailureLogged(kMd5);
}

TEST_F(AvatarsTest, AMalformedCodeReachesNeitherDiskNorServer) {
  // Lies exactly where the code "1../outside" would lead if it were joined to the cache path
  // unchecked.
  FileHelper::WriteAllBytes(ProjectDefine::HeadPicLocalCacheDir() + "../outside.jpg", picture);
  for (const std::string& code :
       std::vector<std::string>{"1../outside", "0../Kit/coin", "1abc", "2" + kMd5, "1" + std::string(32, 'A')}) {
    EXPECT_EQ(Load(code), std::nullopt) << code;
  }
  EXPECT_EQ(Load("0"), SpriteRef());
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AvatarsTest, ATakenPhotoIsNamedByTheBytesInTheCache) {
  std::vector<std::string> codes;
  PCF::LocalCoustomHeadPic([&](bool, const std::string& code) { codes.push_back(code); });
  FileHelper::WriteAllBytes(device->photoFile, picture);
  for (const int code : {DevicePlugin::kPhotoCancelled, DevicePlugin::kPhotoTaken}) {
    Plugin::Answer(DevicePlugin::kPhotoTag, code);
    Settle();
  }
  ASSERT_EQ(codes.size(), 1u);
  // Without its leading "1" the code is the file's name, which must match the cached bytes, not
  // the photo's.
  EXPECT_EQ(codes[0],
            "1" + EncryptHelper::FileMD5(ProjectDefine::HeadPicLocalCacheDir() + codes[0].substr(1) + ".jpg"));
}

}  // namespace
