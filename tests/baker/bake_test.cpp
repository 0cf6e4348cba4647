/*
 * Runs the baker on small source trees and checks the files that it leaves behind. The tests cover
 * what is baked again after a change, which old files are removed, the bytes of a packed table,
 * the place named in a fault, and the flags changed in a font. Most write sources, bake, and then
 * compare the output with an earlier run, with the source or with exact bytes.
 */
#include <gmock/gmock.h>

#include "baker/baker_test.h"
#include "platform/assets/assets.h"
#include "platform/device/files.h"
#include "platform/render/font.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Baking = BakerTest;

constexpr char kFont[] = "@expo-google-fonts/fredoka/600SemiBold/Fredoka_600SemiBold.ttf";
// Draws a piece that Art/shapes.svg defines, so a change to that sheet must reach this picture
// although its own file stays the same.
constexpr char kSquare[] = R"(<svg size="4" piece="square"/>)";

std::string SquarePiece(const std::string& color) {
  return "<sheet><piece name='square'><rect width='4' height='4' fill='" + color + "'/></piece></sheet>";
}

TEST_F(Baking, RedoesOnlyWhatIsStale) {
  Write("Art/shapes.svg", SquarePiece("red"));
  Write("Kit/Square.svg", kSquare);
  Write("Pages/terms.html", "terms");
  Write("Pages/help.html", "help");
  Bake();
  const auto redPage = Files::Read(Baked("Kit/sprites.0.page"));
  const auto redBundle = Files::Read(Baked("kit.bundle"));
  const fs::file_time_type longAgo = fs::last_write_time(Baked("pages.bundle")) - std::chrono::hours(1);
  // Dated an hour back, so that any rewriting would show in the time, even one with the same
  // bytes.
  for (const char* file : {"Pages/terms.html", "pages.bundle"}) fs::last_write_time(Baked(file), longAgo);

  Write("Art/shapes.svg", SquarePiece("blue"));
  // A lost output must be made again although its source is unchanged. Since its bytes come out
  // the same, the bundle need not be.
  fs::remove(Baked("Pages/help.html"));
  Bake();
  EXPECT_NE(Files::Read(Baked("Kit/sprites.0.page")), redPage);
  EXPECT_NE(Files::Read(Baked("kit.bundle")), redBundle);
  EXPECT_EQ(Files::Read(Baked("Pages/help.html")), "help");
  for (const char* file : {"Pages/terms.html", "pages.bundle"}) EXPECT_EQ(fs::last_write_time(Baked(file)), longAgo);

  Write("Art/shapes.svg", SquarePiece("red"));
  Bake();
  // Going back to the first source must give the very same bytes, so a bundle may depend on
  // nothing but its content.
  EXPECT_EQ(Files::Read(Baked("kit.bundle")), redBundle);
}

TEST_F(Baking, RemovesItsOwnStaleFilesEvenAfterAFailedRun) {
  Write("Old/note.txt", "old");
  Bake();
  ASSERT_FALSE(Files::WriteDurably(Baked("foreign.txt"), "not the baker's"));

  fs::remove(Source("Old/note.txt"));
  Write("New/Screen.xml", "<node>");
  // The source of Old is already gone when these runs fail, so the baker must still know its
  // earlier output when a run at last succeeds.
  EXPECT_NE(TryBake(), "");
  EXPECT_NE(TryBake(), "") << "a failed job is tried again";
  Write("New/Screen.xml", "<node/>");
  Bake();

  EXPECT_FALSE(fs::exists(Baked("Old")));
  EXPECT_FALSE(fs::exists(Baked("old.bundle")));
  EXPECT_TRUE(fs::exists(Baked("foreign.txt")));
  // The pattern has to match the whole text, so a leftover line for old.bundle would fail it.
  EXPECT_THAT(Files::Read(Baked("bundle_list.txt")).value(),
              testing::MatchesRegex("7\\|1.2.3\nGameRes\\|[0-9a-f]{32}\nnew.bundle\\|[0-9a-f]{32}\n"
                                    "new_screen.bundle\\|[0-9a-f]{32}\n"));
}

TEST_F(Baking, PacksTheSheetsOfATable) {
  // Longer than 127, so that its length needs two bytes.
  const std::string longName(130, 'n');
  Write("GameData/ExcleTable/Boxes.json", R"({"Box": [{"Level": 1}], ")" + longName + R"(": []})");
  BakeAndUse();

  // Two sheets, each a name with its length and then its text with a length of four bytes, lowest
  // first. Octal 15 is 13, the size of [{"Level":1}] once its space is dropped. The name of 130
  // gives 0x82 and 1: the low seven bits, 2, with the top bit set for more to come, then 130 / 128
  // = 1.
  EXPECT_EQ(Assets::Load<TextAsset>("GameData/ExcleTable/Boxes")->bytes,
            "\2\3Box\15\0\0\0[{\"Level\":1}]\x82\1"s + longName + "\2\0\0\0[]"s);
}

TEST_F(Baking, AFaultNamesItsSource) {
  // Fonts/Body.ttf is also what a list entry called Body makes, which sets up the clash expected
  // below.
  Write("Fonts/Body.ttf", "a file that a list names too");
  ExpectFaults({
      {"UI/Quit.xml", "<node>\n<Image></node>", "UI/Quit.xml:2:", "mismatch"},
      {"UI/Quit.xml", "<node>\n<node at='1' at='2'/></node>", "UI/Quit.xml:2:", "twice"},
      {"settings.json", "{\n\"a\": 1,,\n}", "settings.json:2:", "syntax"},
      {"GameData/ExcleTable/Boxes.json", R"({"Box": {}})", "Boxes.json:", "Box"},
      {"Fonts/all.fonts", "\nTitle: none.ttf", "all.fonts:2:", "none.ttf"},
      {"Fonts/all.fonts", "Body: " + std::string(kFont), "all.fonts:", "also made from"},
      {"Fonts/all.fonts", "\nBody: @iconify-json/noto/index.js", "all.fonts:2:", "font"},
  });
}

TEST_F(Baking, ClearsTheMarksOfOverlappingOutlinesFromAFontAndNothingElse) {
  Write("Fonts/all.fonts", "Body: " + std::string(kFont));
  BakeAndUse();

  const std::string source = Files::Read(Source("node_modules") / kFont).value();
  const std::string baked = Files::Read(Baked("Fonts/Body.ttf")).value();
  // Must stop the test on a difference, since the loop below reads both files by one index.
  ASSERT_EQ(baked.size(), source.size());
  // Single bits of flags change, and the two checksums of four bytes each.
  int cleared = 0;
  int others = 0;
  std::uint32_t checksum = 0;
  for (std::size_t i = 0; i < baked.size(); ++i) {
    const auto was = static_cast<std::uint8_t>(source[i]);
    const auto is = static_cast<std::uint8_t>(baked[i]);
    // Adds the file up as big-endian words of four bytes, the first byte shifted by 24 and the
    // fourth by 0. The unsigned sum wraps, as the font format's checksum does.
    checksum += std::uint32_t{is} << (8 * (3 - i % 4));
    if (was == is) continue;
    // Counts a byte as cleared only if it lost exactly one of the two bits: 0x41 to 0x01 is
    // cleared, 0x01 to 0x41 is not.
    ++(is == (was & ~0x40) || is == (was & ~0x04) ? cleared : others);
  }
  EXPECT_GT(cleared, 200) << "of the font's 214 marked glyphs";
  EXPECT_LE(others, 8);
  EXPECT_EQ(checksum, 0xb1b0afba) << "the whole font's, which its header sets";
  const FontRef font = Assets::Load<Font>("Fonts/Body");
  ASSERT_TRUE(font);
  EXPECT_FALSE(font->Picture(U'g').ink.IsEmpty());
}

}  // namespace
