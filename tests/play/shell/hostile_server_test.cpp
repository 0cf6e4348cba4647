// Servers and files from outside that misbehave on purpose. For each, the game goes on without a long frame, within a
// bound of memory, and says in its log what was wrong. The figures of each case are printed, for comparing builds.
#include <atomic>
#include <ctime>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include "core/helpers/string_helper.h"
#include "data/codec/encrypt_helper.h"
#include "data/files/compress_helper.h"
#include "data/files/file_helper.h"
#include "platform/device/folders.h"
#include "play/play_test.h"
#include "services/player/avatars.h"
#include "support/fake_user_service.h"
#include "support/plain_jpeg.h"
#include "support/test_server.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Main-thread processor time that a frame may take, and how much the process may grow beyond what it held before the
/// game started. The sanitizer makes the game's own work some five times slower, and keeps freed memory aside.
#ifdef __SANITIZE_ADDRESS__
constexpr double kLongestFrameMilliseconds = 250;
constexpr double kMostAddedMegabytes = 400;
#else
constexpr double kLongestFrameMilliseconds = 50;
constexpr double kMostAddedMegabytes = 150;
#endif
// Bundle names are joined straight onto this path, so it must end in a slash and match the folder
// that the game asks its asset server for.
constexpr char kServerFolder[] = "/download/Assets/korvessa_corvellian/Google/1_0_1/";

// Processor time of the calling thread, so waiting and the work of other threads do not count.
// Only the difference of two readings means anything: 2 s and 500,000,000 ns read as 2500 ms.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The field is given with its colon, as the line begins. The kernel writes the figure in kB, and
// std::stod skips the blanks before it and stops at the unit: "VmRSS:  204800 kB" gives 200. A
// field that is not found gives 0, not an error.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

/// A PNG of one colour, made row by row so that the test never holds its pixels.
std::string PlainPng(int side) {
  // A PNG chunk is the length of its data, a type of four letters, the data, and a CRC. The length
  // counts the data alone, while the CRC covers type and data, which is why these two are joined
  // first.
  const auto chunk = [](std::string_view type, const std::string& data) {
    std::string out;
    const auto put32 = [&out](std::uint32_t value) {
      // PNG numbers have their highest byte first, whatever the machine's own order: 8192 goes out
      // as 00 00 20 00.
      for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
    };
    put32(static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    out += typed;
    put32(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    return out;
  };
  std::string header;
  for (const std::uint32_t value : {static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(side)}) {
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(value >> shift);
  }
  header += std::string{8, 6, 0, 0, 0};  // 8-bit RGBA, no interlacing.

  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  // One filter byte and then four bytes a pixel: 32,769 bytes for a side of 8192.
  std::string row(1 + side * 4, '\x7f');
  // Filter 0 means that the pixel bytes stand for themselves. Left at 0x7f, it would name no
  // filter that PNG has.
  row[0] = 0;
  std::string packed;
  std::string buffer(1 << 16, '\0');
  for (int y = 0; y < side; ++y) {
    // The same row is fed in each time. deflate moves next_in and avail_in on as it reads, so both
    // have to be set again.
    stream.next_in = reinterpret_cast<Bytef*>(row.data());
    stream.avail_in = static_cast<uInt>(row.size());
    // Only the last row may finish the stream, as nothing can be added to it afterwards.
    const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
    // A full output buffer may mean that zlib holds more, so the row is done only once a call
    // leaves room in it.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
      stream.avail_out = static_cast<uInt>(buffer.size());
      deflate(&stream, flush);
      packed.append(buffer.data(), buffer.size() - stream.avail_out);
    } while (stream.avail_out == 0 || (flush == Z_FINISH && stream.avail_in > 0));
  }
  deflateEnd(&stream);
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

class HostileServerTest : public PlayTest {
 protected:
  // The peak is what was added since the start, not the whole of the process.
  struct Cost {
    double worstFrameMilliseconds = 0;
    double peakMegabytes = 0;
  };

  /// Starts the game with its frames and its memory measured, and plays on until loading is over.
  Driver& StartMeasured(std::vector<std::string> settings) {
    // Sets the kernel's peak, VmHWM, back to what the process holds now. Without it, the peak of
    // an earlier start or of making the test's own data would be charged to this one. The
    // temporary stream closes at the end of the line, so the reset is done before memory is read.
    std::ofstream("/proc/self/clear_refs") << "5";
    startMegabytes_ = StatusMegabytes("VmRSS:");
    settings.insert(settings.begin(), "jumpGreenTourguide=true");
    Driver& game = Start({.settings = std::move(settings)});
    // Read once Start has returned, so that the work of starting up is not taken for part of the
    // first frame.
    lastFrameEnd_ = ThreadMilliseconds();
    worst_ = 0;
    // From the end of one frame to the end of the next, so that the requests' share between frames counts too.
    game.WrapFrames([this](const std::function<void()>& step) {
      step();
      const double now = ThreadMilliseconds();
      worst_ = std::max(worst_, now - lastFrameEnd_);
      lastFrameEnd_ = now;
    });
    // Comes after the wrapping, so that the frames of loading are measured as well.
    game.PassLoading();
    return game;
  }

  /// Reports and checks what the case has cost so far.
  Cost Measured(std::string_view name) {
    // Needs StartMeasured first, which sets the memory to compare with and clears the worst frame.
    // Reading the figures resets nothing, so they cover everything since that start. The limits
    // are expectations rather than assertions, so a case that breaks one still goes on to its
    // other checks.
    const Cost cost{worst_, StatusMegabytes("VmHWM:") - startMegabytes_};
    std::cout << fmt::format("[ figures  ] {}: worst frame {:.1f} ms, peak memory {:.0f} MB, {:+.0f} MB on the start\n",
                             name, cost.worstFrameMilliseconds, StatusMegabytes("VmHWM:"), cost.peakMegabytes);
    EXPECT_LT(cost.worstFrameMilliseconds, kLongestFrameMilliseconds) << name;
    EXPECT_LT(cost.peakMegabytes, kMostAddedMegabytes) << name;
    return cost;
  }

  // Gathers new entries in log_ and returns all of it since the last clear. A condition polled
  // frame after frame may therefore call this without losing lines that an earlier poll took. A
  // test with several rounds has to clear log_ between them, or a later round could pass on an
  // earlier one's text.
  std::string LogText() {
    for (const LogEntry& entry : Game().TakeLog()) log_ += entry.text + '\n';
    return log_;
  }

  static std::vector<std::string> UserServerAt(const TestServer& server) {
    return {"localUserServer=127.0.0.1", "userServerPort=" + std::to_string(server.Port())};
  }

  std::string log_;

 private:
  // Memory resident just before the game started, which the peak is compared with.
  double startMegabytes_ = 0;
  double lastFrameEnd_ = 0;
  double worst_ = 0;
};

TEST_F(HostileServerTest, AHugeUserServiceReplyIsRefused) {
  for (const bool isChunked : {false, true}) {
    TestServer server;
    // The body is 1 MB sent 100 times over, so the test itself never holds the 100 MB. A chunked
    // reply gives no length in its headers, so there the limit has to be noticed from the bytes
    // that arrive.
    server.Serve("/api/UserData/Register", {.body = std::string(1 << 20, ' '), .repeats = 100, .isChunked = isChunked});
    Driver& game = StartMeasured(UserServerAt(server));
    game.Allow("AnalyseManager");
    // The server is new in each round, so its count starts at zero. Reaching three shows that the
    // game tried again after a refusal.
    game.WaitUntil(
        "three tries", [&] { return server.Requests().size() >= 3; }, 60);
    // The third request has only been received by now; these two seconds leave time for its reply
    // to be dealt with and logged.
    game.Step(2);
    Measured(isChunked ? "a user-service reply of 100 MB, in chunks" : "a user-service reply of 100 MB");
    EXPECT_THAT(LogText(), HasSubstr("larger than the limit"));
    log_.clear();
  }
}

TEST_F(HostileServerTest, AFailedLoginSaysWhy) {
  TestServer server;
  // Each case pairs what the server answers with words that the log must then hold. The redirect
  // leads back to the path that it answers, so following it would never end.
  const std::map<std::string, std::pair<TestServer::Reply, std::string>> cases = {
      {"no ids", {{.body = R"({"SC":1})"}, "no ids"}},
      {"timeout", {{.hangs = true}, "Timeout"}},
      {"status 500", {{.body = "oops", .status = 500}, "500"}},
      {"cut body", {{.body = std::string(5000, 'x'), .cutAfter = 100}, "partial"}},
      {"redirect loop", {{.status = 302, .headers = {{"Location", "/api/UserData/Register"}}}, "redirect"}},
  };
  for (const auto& [name, reply] : cases) {
    server.Serve("/api/UserData/Register", reply.first);
    std::vector<std::string> settings = UserServerAt(server);
    // Keeps the case that hangs short, as its reply never comes.
    settings.push_back("userServerTimeoutSeconds=1");
    Driver& game = StartMeasured(settings);
    game.Allow("AnalyseManager");
    // One server is used for all the cases, so its requests add up. Three more than this count are
    // waited for, not three in total.
    const std::size_t before = server.Requests().size();
    game.WaitUntil(
        "three tries", [&] { return server.Requests().size() >= before + 3; }, 60);
    game.Step(3);
    Measured("a failed login: " + name);
    EXPECT_THAT(LogText(), HasSubstr(reply.second)) << name;
    // A login that failed must not lead on to any other call of the service.
    for (const TestServer::Request& request : server.Requests()) EXPECT_EQ(request.path, "/api/UserData/Register");
    log_.clear();
  }
}

TEST_F(HostileServerTest, ASuccessfulLoginIsTheOneExpectedWarning) {
  FakeUserService service;
  Driver& game = StartMeasured(service.Settings());
  game.WaitUntil("the login", [&] { return service.Requests().size() >= 3; });
  game.Step(2);
  Measured("a successful login");
  // This test allows no message beforehand, so a warning or an error from the login would show up
  // here.
  EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

// The first reply's escape character is written as a JSON escape and becomes a control character
// only when it is parsed. The second holds the raw bytes ff and fe, which never occur in UTF-8.
TEST_F(HostileServerTest, TextFromAServerIsEscapedInTheLog) {
  TestServer server;
  // Control characters that JSON carries, and bytes that are not text at all.
  for (const std::string_view reply :
       {R"({"SC":0,"EM":"forged\u001b[31m\nError|fake"})", "{\"SC\":0,\"EM\":\"forged \xff\xfe\"}"}) {
    server.Serve("/api/UserData/Register", {.body = std::string(reply)});
    Driver& game = StartMeasured(UserServerAt(server));
    game.Allow("AnalyseManager");
    game.WaitUntil("a reply", [&] { return LogText().find("forged") != std::string::npos; });
    Measured("a byte that is not text");
    for (const LogEntry& entry : game.TakeLog()) log_ += entry.text + '\n';
    // Counts the lines that were checked, as a loop that found none would pass without testing
    // anything.
    std::size_t forged = 0;
    for (const std::string_view line : StringHelper::Split(log_, '\n')) {
      if (line.find("forged") == std::string_view::npos) continue;
      ++forged;
      // Catches 0 to 31 and 127. Bytes from 128 up are negative where char is signed and pass
      // here, so the next expectation asks for the escape itself: \x1b from the first reply, \xff
      // from the second.
      EXPECT_TRUE(std::ranges::none_of(line, [](char byte) { return byte == '\x7f' || (byte >= 0 && byte < ' '); }))
          << line;
      EXPECT_THAT(line, testing::AnyOf(HasSubstr("\\x1b"), HasSubstr("\\xff"))) << line;
    }
    EXPECT_GT(forged, 0U);
    log_.clear();
  }
}

TEST_F(HostileServerTest, AHugePictureIsRefusedBeforeItIsDecoded) {
  const fs::path file = DataFolder() / "dropped.png";
  // Plain rows pack to a small file, but the decoded picture would take 8192 x 8192 x 4 bytes, 256
  // MB, well over the 150 MB that an ordinary build may add.
  FileHelper::WriteAllBytes(file, PlainPng(8192));
  Driver& game = StartMeasured({});
  game.Allow("takephoto");
  game.Allow("temp.jpg");
  bool isAnswered = false;
  PCF::LocalCoustomHeadPic([&](bool, const std::string&) { isAnswered = true; });
  game.Wait("PhotoPrompt");
  game.Drop(file);
  game.Wait("PhotoPrompt/**/Refusal", kPhotoSeconds);
  Measured("an 8192 x 8192 PNG dropped on the photo prompt");
  // A refusal leaves the prompt open for another try, so the caller must not have had its answer
  // yet.
  EXPECT_FALSE(isAnswered);
}

TEST_F(HostileServerTest, APhonesPhotoOf48MegapixelsIsShrunkAsItIsDecodedAndTaken) {
  const fs::path file = DataFolder() / "photo.jpg";
  // Decoded whole at four bytes a pixel, this would take about 183 MB, more than the 150 MB that
  // an ordinary build may add.
  FileHelper::WriteAllBytes(file, PlainJpeg(8000, 6000));
  Driver& game = StartMeasured({});
  game.Allow("takephoto");
  game.Allow("temp.jpg");
  std::string code;
  PCF::LocalCoustomHeadPic([&](bool, const std::string& taken) { code = taken; });
  game.Wait("PhotoPrompt");
  game.Drop(file);
  game.WaitUntil(
      "the photo", [&] { return !code.empty(); }, kPhotoSeconds);
  Measured("an 8000 x 6000 JPEG dropped on the photo prompt");
  // The code is a leading "1" and then the name of the stored photo, which shell_screens_test.cpp
  // uses to find the file.
  EXPECT_THAT(code, testing::StartsWith("1"));
}

TEST_F(HostileServerTest, ALongAssetListStagesOnlyTheGamesBundles) {
  const std::string shippedList = FileHelper::ReadAllBytes(Folders::Shipped() / "bundle_list.txt");
  const std::string firstBundle = StringHelper::Split(StringHelper::ReadLine(shippedList, 1), '|').at(0);
  // A newer copy of it, which must still be the file that its name says.
  const TemporaryFolder scratch;
  CompressHelper::ZipDeCommpressFile(Folders::Shipped() / firstBundle, scratch.Path() / "files", /*passWord=*/"");
  // One more file inside changes the bundle's bytes, and so its digest, while all that the game
  // looks for in it stays.
  FileHelper::WriteAllBytes(scratch.Path() / "files/newer.txt", "newer");
  CompressHelper::ZipCommpressFile(scratch.Path() / "files", scratch.Path() / "newer.zip", /*passWord=*/"",
                                   /*level=*/0);
  const std::string newer = FileHelper::ReadAllBytes(scratch.Path() / "newer.zip");
  std::string list = "999999999999|1.0.1\n" + firstBundle + '|' + EncryptHelper::MD5Bytes(newer) + '\n';
  TestServer server;
  server.Serve(kServerFolder + firstBundle, {.body = newer});
  // Each extra file is really served and its digest is true, so neither a missing file nor a wrong
  // digest can be what keeps it out. Only its name, which the game does not have, tells it apart.
  for (int number = 0; number < 10'000; ++number) {
    const std::string name = fmt::format("extra{}.bundle", number);
    list += name + '|' + EncryptHelper::MD5Bytes(name) + '\n';
    server.Serve(kServerFolder + name, {.body = name});
  }
  // The name is made a std::string because two character arrays cannot be joined with a plus.
  server.Serve(kServerFolder + std::string("bundle_list.txt"), {.body = list});
  Driver& game = StartMeasured({"isBundleModel=true", "isUpdateModel=true", "localAssetServer=127.0.0.1",
                                "assetServerPort=" + std::to_string(server.Port())});
  game.Allow("asset list");
  const fs::path staged = DataFolder() / "GameDownload/GameRes";
  game.WaitUntil(
      "the update", [&] { return fs::exists(staged / firstBundle); }, 600);
  // Gives any of the extra files time to arrive after the bundle, before the folder is counted.
  game.Step(20);
  Measured("an asset list of 10,000 files");
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(staged)) files += entry.is_regular_file();
  EXPECT_EQ(files, 2) << "the list and the one bundle that the game has";
}

TEST_F(HostileServerTest, AnUpdateOverItsBudgetIsRefusedOnceWhileTheListStays) {
  // Nine of the game's bundles, each just under what one file may be, which together pass what an update may take.
  constexpr std::size_t kBundles = 9;
  constexpr std::size_t kChunk = 1 << 20;
  constexpr std::size_t kChunks = 30;
  const std::string list = FileHelper::ReadAllBytes(Folders::Shipped() / "bundle_list.txt");
  std::string served = "999999999999|1.0.1\n";
  TestServer server;
  std::vector<std::string> names;
  for (std::size_t line = 2; names.size() < kBundles; ++line) {
    names.push_back(StringHelper::Split(StringHelper::ReadLine(list, line), '|').at(0));
    // The digest is of the name, not of the 30 MB that are served, so no file here can match its
    // line.
    served += names.back() + '|' + EncryptHelper::MD5Bytes(names.back()) + '\n';
    server.Serve(kServerFolder + names.back(), {.body = std::string(kChunk, 'x'), .repeats = kChunks});
  }
  server.Serve(kServerFolder + std::string("bundle_list.txt"), {.body = served});
  const std::vector<std::string> settings = {"isBundleModel=true", "isUpdateModel=true", "localAssetServer=127.0.0.1",
                                             "assetServerPort=" + std::to_string(server.Port())};
  // The server outlives both starts, so this counts the requests of the two together. The list's
  // own name ends differently and is left out.
  const auto fetches = [&] {
    return std::ranges::count_if(server.Requests(),
                                 [](const TestServer::Request& request) { return request.path.ends_with(".bundle"); });
  };
  for (int start = 0; start < 2; ++start) {
    Driver& game = StartMeasured(settings);
    game.Allow("Refused a download");
    // Both spellings are allowed, and the wait below looks for "efused", which is in either.
    game.Allow("refused");
    // In game time, while the transfers take real time and the driver's frames next to none.
    game.WaitUntil(
        "the refusal", [&] { return LogText().find("efused") != std::string::npos; }, 36000);
    game.Step(5);
    Measured(start == 0 ? "an update of 270 MB" : "an update of 270 MB, once refused");
    log_.clear();
    Stop();
  }
  std::cout << "[ figures  ] bundle requests over two starts: " << fetches() << '\n';
  // Once for each bundle in the first start and none in the second. Fetching them again after the
  // refusal would give 18.
  EXPECT_EQ(fetches(), kBundles);
}

TEST_F(HostileServerTest, AListThatNamesTheSameFilesOverAndOverFetchesEachOnce) {
  constexpr std::size_t kLines = 14'167;
  std::vector<std::string> shipped;
  for (const std::string& line :
       StringHelper::Split(FileHelper::ReadAllBytes(Folders::Shipped() / "bundle_list.txt"), '\n')) {
    const std::vector<std::string> fields = StringHelper::Split(line, '|');
    // Leaves out the heading, whose second field is a version and not a digest, and a blank line
    // at the end.
    if (fields.size() == 2 && EncryptHelper::IsMD5(fields[1])) shipped.push_back(fields[0]);
  }
  TestServer server;
  std::string list = "999999999999|1.0.1\n";
  for (std::size_t line = 0; line < kLines; ++line) {
    const std::string& name = shipped[line % shipped.size()];
    list += name + '|' + EncryptHelper::MD5Bytes(std::to_string(line)) + '\n';
  }
  for (const std::string& name : shipped) server.Serve(kServerFolder + name, {.body = "not the file"});
  server.Serve(kServerFolder + std::string("bundle_list.txt"), {.body = list});
  Driver& game = StartMeasured({"isBundleModel=true", "isUpdateModel=true", "localAssetServer=127.0.0.1",
                                "assetServerPort=" + std::to_string(server.Port())});
  game.Allow("asset list");
  game.Allow("does not match");
  game.WaitUntil(
      "the downloads", [&] { return LogText().find("does not match") != std::string::npos; }, 36000);
  game.Step(5);
  Measured("an asset list of 14,167 lines of the game's files");
  const auto fetches = std::ranges::count_if(
      server.Requests(), [](const TestServer::Request& request) { return !request.path.ends_with("bundle_list.txt"); });
  std::cout << "[ figures  ] files fetched: " << fetches << '\n';
  // Repeated lines must not add requests. It is an upper bound because the game is watched for
  // only five seconds after the first mismatch.
  EXPECT_LE(fetches, static_cast<std::ptrdiff_t>(shipped.size()));
}

TEST_F(HostileServerTest, AnAssetListResumedAfterARestartKeepsTheListsLimit) {
  // An earlier update's list, of the build that the server still has, so that unfinished downloads go on.
  const fs::path staged = DataFolder() / "GameDownload/GameRes/bundle_list.txt";
  FileHelper::WriteAllBytes(staged, "999999999999|1.0.1\n");
  TestServer server;
  const std::string listPath = kServerFolder + std::string("bundle_list.txt");
  // Never answered, so the first start is stopped with the list's download still unfinished.
  server.Serve(listPath, {.hangs = true});
  const std::vector<std::string> settings = {"isBundleModel=true", "isUpdateModel=true", "localAssetServer=127.0.0.1",
                                             "assetServerPort=" + std::to_string(server.Port())};
  StartMeasured(settings).WaitUntil(
      "the list's request", [&] { return !server.Requests().empty(); }, 36000);
  Stop();

  // The check reads the list first to see whether the downloads may go on, and the download then gets twice what a
  // list may be.
  std::atomic<int> asked = 0;
  server.Handle(listPath, [&](const TestServer::Request&) {
    const std::string heading = "999999999999|1.0.1\n";
    return TestServer::Reply{.body = asked++ == 0 ? heading : heading + std::string(2 << 20, '#')};
  });
  Driver& game = StartMeasured(settings);
  game.Allow("Refused a download");
  // A list that grows past 1 MB ends the wait too, so a limit that does not hold fails the checks
  // below at once instead of running out the time.
  game.WaitUntil(
      "the list", [&] { return LogText().find("Refused") != std::string::npos || fs::file_size(staged) > 1 << 20; },
      36000);
  game.Step(2);
  Measured("an asset list of 2 MB, resumed");
  EXPECT_THAT(LogText(), HasSubstr("larger than the limit of 1048576 bytes"));
  EXPECT_LT(fs::file_size(staged), 1 << 20);
}

TEST_F(HostileServerTest, AServerThatTricklesIsBrokenOffAndLogged) {
  TestServer server;
  // At a byte every 29 s the 100 bytes would take 2,900 s. A limit on silence alone, if longer
  // than 29 s, would never be reached, so the request's whole time has to be limited.
  server.Serve(kServerFolder + std::string("bundle_list.txt"),
               {.body = std::string(100, '#'), .trickle = std::chrono::seconds(29)});
  // Taken before the game starts, so the figure includes starting up and is, if anything, too long
  // for the request.
  const auto started = std::chrono::steady_clock::now();
  Driver& game = StartMeasured({"isBundleModel=true", "isUpdateModel=true", "localAssetServer=127.0.0.1",
                                "assetServerPort=" + std::to_string(server.Port())});
  game.Allow("Broke off a web request");
  // In game time, which the driver's frames run through far faster than the real time that the limit counts.
  game.WaitUntil(
      "the limit", [&] { return LogText().find("Broke off") != std::string::npos; }, 1e7);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Measured("a list that trickles a byte every 29 s");
  std::cout << fmt::format("[ figures  ] the request was broken off after {:.0f} s\n", seconds);
  EXPECT_LT(seconds, 60);
}

}  // namespace
