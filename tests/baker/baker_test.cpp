/*
 * Writes sources into a scratch checkout, runs the real baker on them through the shell, and gives
 * a test the baker's output or the baked folder. The constructor must have made the content folder
 * before a source is written. TryBake is the one place that starts the baker: Bake, BakeAndUse and
 * ExpectFaults all go through it, and they share the checkout and its cache for as long as the
 * test lives.
 */
#include "baker/baker_test.h"

#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/assets/assets.h"
#include "platform/device/files.h"
#include "platform/device/folders.h"

namespace fs = std::filesystem;

BakerTest::BakerTest() {
  fs::create_directories(Source(""));
  // Links into the real content folder, so that a scratch checkout needs no install of its own.
  for (const char* name : {"node_modules", "package-lock.json"}) {
    fs::create_symlink(fs::path(CONTENT_FOLDER) / name, Source(name));
  }
}

void BakerTest::Write(const std::string& path, const std::string& text) const {
  // A true result means that the write failed. The assertion leaves just this function, so the
  // test itself runs on.
  ASSERT_FALSE(Files::WriteDurably(Source(path), text));
}

std::string BakerTest::TryBake() const {
  // The cache lies inside the checkout, so a second bake in one test can meet what the first one
  // cached, while other tests cannot.
  const std::string command =
      fmt::format("cd '{0}' && XDG_CACHE_HOME='{0}/cache' '{1}' bake content assets '7|1.2.3' >log 2>&1",
                  checkout_.Path().string(), (Folders::Shipped().parent_path() / "baker").string());
  return std::system(command.c_str()) == 0 ? "" : "failed: " + Files::Read(checkout_.Path() / "log").value_or("");
}

void BakerTest::Bake() const { EXPECT_EQ(TryBake(), ""); }

void BakerTest::BakeAndUse() const {
  Bake();
  Assets::AddFolder(Baked());
}

void BakerTest::ExpectFaults(std::initializer_list<FaultCase> cases) const {
  for (const FaultCase& fault : cases) {
    Write(fault.file, fault.text);
    // Both texts must occur in the output, in whatever order; further messages do no harm.
    EXPECT_THAT(TryBake(), testing::AllOf(testing::HasSubstr(fault.place), testing::HasSubstr(fault.message)))
        << fault.text;
    // Without this the next case would be baked with this fault still in place.
    fs::remove(Source(fault.file));
  }
}
