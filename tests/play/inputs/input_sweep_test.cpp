// Every reader that docs/inputs.md lists, tried from outside: the game starts through bingo-drive, in a process of its
// own under a 2 GB bound on its address space, on input that its reader must refuse. A crash, a hang, a start over 3 s,
// a peak over 400 MB, or anything of the save or the stored settings lost beyond the bad value fails the case.
// BINGO_INPUTS=all tries every case on every file of each reader; without it, two cases of each kind of damage on the
// reader's first file.
#include <cstdlib>
#include <iostream>
#include <regex>

#include <gmock/gmock.h>

#include "core/helpers/string_helper.h"
#include "data/files/file_helper.h"
#include "platform/device/folders.h"
#include "play/inputs/input_damage.h"
#include "play/inputs/sweep_player.h"
#include "support/test_server.h"

namespace {

namespace fs = std::filesystem;
using namespace Inputs;
using FileHelper::ReadAllBytes;
using FileHelper::WriteAllBytes;

constexpr std::int64_t kMostPeakBytes = 400 << 20;
constexpr double kMostStartSeconds = 3;
/// A build that runs far slower than a player's, such as one with sanitizers, is given as many times its own start.
constexpr double kMostTimesASoundStart = 10;
constexpr std::size_t kSampledPerDamage = 2;
constexpr char kSettings[] = "settings.json";

/// Sound inputs for the files that a start does not write by itself.
const std::map<std::string, std::string> kSamples = {
    {"DesktopStoreOrders.json", R"([{"sku":"no.such.product","orderId":"GPA.0"}])"},
    {"GameCache/Download/downlaodTask.Json",
     R"({"1":{"contents":[{"url":"http://127.0.0.1:9/bundle_list.txt","fileName":"bundle_list.txt"}],"state":1,"Id":1,)"
     R"("SaveDir":"GameDownload/GameRes"}})"},
    {"GameCache/Download/downlaodTask.done", "1 bundle_list.txt\n"},
    {"plugin", R"({"tag":"googleIap","code":1,"data":"{\"sku\":\"no.such.product\",\"orderId\":\"GPA.0\"}"})"},
    {"server:/api/UserData/Register", R"({"SC":1,"EC":0,"EM":"","A":{"UniqueId":"u","UserId":"1","InviteCode":"c"}})"},
};

constexpr std::string_view kServed = "server:";

bool IsFull() {
  const char* const wanted = std::getenv("BINGO_INPUTS");
  return wanted && std::string_view(wanted) == "all";
}

/// The files of a folder that a pattern of the list names, `*` standing for any name and `**/` for any folders.
std::vector<std::string> Matching(const fs::path& folder, const std::string& pattern) {
  std::string expression;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    if (pattern.compare(at, 3, "**/") == 0) {
      expression += "(.*/)?";
      at += 2;
    } else if (pattern[at] == '*') {
      expression += "[^/]*";
    } else {
      if (!std::isalnum(static_cast<unsigned char>(pattern[at]))) expression += '\\';
      expression += pattern[at];
    }
  }
  const std::regex wanted(expression);
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = fs::relative(entry.path(), folder).generic_string();
    if (entry.is_regular_file() && std::regex_match(path, wanted)) files.push_back(path);
  }
  std::ranges::sort(files);
  return files;
}

/// Writes the file, made `size` long by zero bytes that take no room on the disk.
void Lay(const fs::path& file, const std::string& bytes, std::int64_t size) {
  WriteAllBytes(file, bytes);
  if (size > std::ssize(bytes)) fs::resize_file(file, static_cast<std::uintmax_t>(size));
}

/// A copy of the shipped files, each a link to the real one but for `path`, which holds the case's damage.
fs::path ShippedWith(const fs::path& folder, const std::string& path, const Case& tried) {
  const fs::path copy = folder / "shipped";
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folders::Shipped())) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), Folders::Shipped());
    fs::create_directories((copy / relative).parent_path());
    if (relative.generic_string() != path) fs::create_symlink(entry.path(), copy / relative);
  }
  if (const std::optional<std::string> bytes = tried.bytes()) Lay(copy / path, *bytes, tried.size);
  return copy;
}

/// Two of each kind of damage, spread over those of that kind.
std::vector<const Case*> Sampled(const std::vector<Case>& cases) {
  std::map<Damage, std::vector<const Case*>> byDamage;
  for (const Case& tried : cases) byDamage[tried.damage].push_back(&tried);
  std::vector<const Case*> sampled;
  for (const auto& [damage, all] : byDamage) {
    for (std::size_t index = 0; index < std::min(kSampledPerDamage, all.size()); ++index) {
      sampled.push_back(all[index * all.size() / kSampledPerDamage]);
    }
  }
  return sampled;
}

/// A file that a reader reads, by its path in the data or the shipped folder.
struct Input {
  std::string path;
  bool isShipped = false;
};

class InputSweep : public testing::TestWithParam<Reader> {
 protected:
  /// The files that the reader's `where` names, or for a reader of no file its name.
  std::vector<Input> Inputs() const {
    std::vector<Input> inputs;
    for (const std::string& named : StringHelper::Split(GetParam().where, ',')) {
      const std::string place(StringHelper::Trim(named));
      const bool isShipped = place.starts_with("shipped:");
      if (!isShipped && !place.starts_with("data:")) {
        inputs.push_back({place});
        continue;
      }
      const std::string pattern = place.substr(place.find(':') + 1);
      const std::vector<std::string> found = Matching(isShipped ? Folders::Shipped() : player_->Data(), pattern);
      // A file that a start does not write is laid from a sample.
      if (found.empty() && !isShipped && (kSamples.contains(pattern) || pattern == kSettings)) {
        inputs.push_back({pattern});
      }
      for (const std::string& file : found) inputs.push_back({file, isShipped});
    }
    return inputs;
  }

  /// A sound input of the reader's, which its cases damage.
  std::string SoundOf(const Input& input) const {
    if (GetParam().kind == Kind::Setting) return ReadAllBytes(Folders::Shipped() / kSettings);
    if (kSamples.contains(input.path)) return kSamples.at(input.path);
    const fs::path file = (input.isShipped ? Folders::Shipped() : player_->Data()) / input.path;
    // The player's settings override the shipped ones, name for name.
    return fs::exists(file) ? ReadAllBytes(file) : ReadAllBytes(Folders::Shipped() / kSettings);
  }

  /// Puts the damage in place and answers the arguments of the start that meets it.
  std::vector<std::string> LayDamage(const fs::path& folder, const fs::path& data, const Input& input,
                                     const Case& tried) const {
    std::vector<std::string> arguments;
    for (const std::string& setting : Settings()) arguments.insert(arguments.end(), {"--set", setting});
    if (GetParam().kind == Kind::Setting) {
      arguments.insert(arguments.end(), {"--set", tried.word});
    } else if (input.isShipped) {
      arguments.insert(arguments.end(), {"--shipped", ShippedWith(folder, input.path, tried).string()});
    } else if (GetParam().kind != Kind::Plugin && GetParam().kind != Kind::Answer) {
      const std::optional<std::string> bytes = tried.bytes();
      std::vector<std::string> files = {input.path};
      if (tried.isInBothCopies) {
        files.push_back(input.path.ends_with(".cp") ? input.path.substr(0, input.path.size() - 3) : input.path + ".cp");
      }
      for (const std::string& file : files) {
        fs::remove(data / file);
        if (bytes) Lay(data / file, *bytes, tried.size);
      }
      // A save without digests, as all were before there were any, and as a player may edit one.
      if (GetParam().kind == Kind::Save) {
        for (const std::string copy : {".sum", ".cp.sum"}) fs::remove(data / (kSave + copy));
      }
    }
    return arguments;
  }

  /// Every field that the player's start keeps is kept, but for the bad value itself.
  void ExpectKept(const fs::path& data, const Input& input, const Case& tried) const {
    Records held;
    try {
      held = SavedRecords(data);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "the save does not read after the start: " << failure.what();
    }
    try {
      held[kStoredSettings] = StoredSettings(data);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "the stored settings do not read after the start: " << failure.what();
    }
    const std::string& damagedRecord = tried.record.empty() ? input.path : tried.record;
    for (const auto& [key, members] : player_->Kept()) {
      for (const auto& [name, value] : members) {
        if (value.empty() || (key == damagedRecord && name == tried.field)) continue;
        // The launcher's own note of a start that never reached the loading screen.
        if (key == kStoredSettings && name.starts_with("IntoGameFailKey")) continue;
        const auto record = held.find(key);
        EXPECT_TRUE(record != held.end() && record->second.contains(name) && record->second.at(name) == value)
            << key << " " << name << " was " << value.substr(0, 80) << " and is lost";
      }
    }
  }

  /// Tries one case; answers whether it held.
  bool Try(const Input& input, const Case& tried) {
    SCOPED_TRACE(GetParam().key + " " + input.path + ": " + tried.name);
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int failedBefore = result.total_part_count();
    const double mostSeconds = std::max(kMostStartSeconds, kMostTimesASoundStart * player_->StartSeconds());
    std::optional<TemporaryFolder> folder;
    ChildRun run;
    // A start that a busy machine held up is tried once more; a slow reader is slow both times.
    for (int attempt = 0; attempt < 2 && (attempt == 0 || run.seconds > mostSeconds); ++attempt) {
      folder.emplace();
      player_->CopyTo(folder->Path() / "data");
      const std::vector<std::string> arguments = LayDamage(folder->Path(), folder->Path() / "data", input, tried);
      if (server_) server_->Serve(input.path.substr(kServed.size()), {.body = tried.bytes().value_or("")});
      run = StartOn(folder->Path(), folder->Path() / "data", arguments,
                    GetParam().kind == Kind::Plugin ? tried.word : "");
    }
    EXPECT_EQ(run.signal, 0) << "crashed: " << run.output;
    EXPECT_FALSE(run.hung) << "hangs: " << run.output;
    // A script stops at a screen that does not come, such as a map that cannot be shown.
    EXPECT_TRUE(run.status == 0 || run.status == 1) << "ends with " << run.status << ": " << run.output;
    EXPECT_LE(run.seconds, mostSeconds) << "the start is slow";
    EXPECT_LE(run.peakBytes, kMostPeakBytes) << "the start takes " << (run.peakBytes >> 20) << " MB";
    ExpectKept(folder->Path() / "data", input, tried);
    return result.total_part_count() == failedBefore;
  }

  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "a sanitizer's shadow memory takes terabytes of address space, which the sweep bounds to 2 GB";
#endif
    // The player has been answered soundly, as every start but the one that meets the damage is.
    if (GetParam().kind == Kind::Answer) {
      server_.emplace();
      server_->Serve(GetParam().where.substr(kServed.size()), {.body = kSamples.at(GetParam().where)});
    }
    player_.emplace(Settings());
    if (server_) {
      ASSERT_FALSE(server_->Requests().empty()) << "the start never asks the server";
    }
  }

  /// The reader's settings, and for a server the port that it listens on.
  std::vector<std::string> Settings() const {
    std::vector<std::string> settings = GetParam().settings;
    if (server_) settings.push_back("userServerPort=" + std::to_string(server_->Port()));
    return settings;
  }

  std::optional<TestServer> server_;
  std::optional<Player> player_;
};

TEST_P(InputSweep, RefusesDamageAndKeepsEverythingElse) {
  const Reader& reader = GetParam();
  if (reader.kind == Kind::Outside) {
    GTEST_SKIP() << "not a file of the game's folders; the network tests and the fuzzers try it";
  }
  std::vector<Input> inputs = Inputs();
  ASSERT_FALSE(inputs.empty()) << reader.key << " names no file that there is";
  if (!IsFull()) inputs.resize(1);

  int tried = 0, failures = 0;
  for (const Input& input : inputs) {
    const std::vector<Case> cases = CasesOf(reader, SoundOf(input));
    std::vector<const Case*> chosen = Sampled(cases);
    if (IsFull()) {
      chosen.clear();
      for (const Case& each : cases) chosen.push_back(&each);
    }
    for (const Case* each : chosen) {
      ++tried;
      failures += !Try(input, *each);
    }
  }
  std::cout << "Reader " << reader.key << ": files " << inputs.size() << ", cases " << tried << ", failures "
            << failures << '\n';
}

INSTANTIATE_TEST_SUITE_P(EachReader, InputSweep, testing::ValuesIn(Documented().readers),
                         [](const testing::TestParamInfo<Reader>& info) {
                           return StringHelper::Replace(info.param.key, "-", "_");
                         });

}  // namespace
