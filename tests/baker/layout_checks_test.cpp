// A layout is checked as the game will expand it, and for what it names, before anything is bundled.
#include "baker/baker_test.h"

namespace {

constexpr char kSquare[] = R"(<svg size="4"><rect width="4" height="4" fill="red"/></svg>)";
// The default of which is Round, and no Round picture is ever written. The piece itself is no
// fault: a use that passes which="Square" becomes Kit/Square, and a use that leaves it out becomes
// Kit/Round and fails.
constexpr char kIconPiece[] = R"(<pieces>
<piece name="icon" which="Round"><node name="Icon"><Image sprite="Kit/$which"/></node></piece>
</pieces>)";

class LayoutChecks : public BakerTest {
 protected:
  LayoutChecks() {
    Write("UI/Plain.xml", "<node name='Plain'/>");
    Write("Kit/Square.svg", kSquare);
    // These bytes are no real sound. It is enough that the file is there for the layouts to name.
    Write("Sounds/Tap.ogg", "a sound");
    Write("Pieces/kit.xml", kIconPiece);
  }
};

TEST_F(LayoutChecks, PassWhatTheGameCanShow) {
  // Names each kind of thing once: a picture directly, a picture through a piece's parameter, a
  // sound, and a whole folder as sprites.
  Write("UI/Shop.xml", R"(<node name="Shop"><Image sprite="Kit/Square"/>
    <use piece="icon" which="Square"/><node name="Tap" sound="Sounds/Tap"/><node name="Folder" sprites="Kit"/></node>)");
  Bake();
  // The folder and the layout's name make the bundle's name, in lower case: UI/Shop.xml gives
  // ui_shop.bundle.
  EXPECT_TRUE(std::filesystem::exists(Baked("ui_shop.bundle")));
}

TEST_F(LayoutChecks, AFaultStopsTheBakeAndNamesItsFileAndLine) {
  // Every case is baked beside the constructor's sources. That is why the last one, which writes
  // no layout, still clashes: Pieces/kit.xml has defined icon already.
  ExpectFaults({
      {"UI/Shop.xml", "<node name='Shop'>\n<Image sprite='Kit/Round'/></node>",
       "UI/Shop.xml:2: error:", "sprite names \"Kit/Round\", but no picture"},
      {"UI/Shop.xml", "<node name='Shop'>\n<node name='A' sprites='Kit/Square, Kit/Star'/></node>",
       "UI/Shop.xml:2:", "\"Kit/Star\""},
      {"UI/Shop.xml", "<node name='Shop'>\n\n<use piece='nothing'/></node>",
       "UI/Shop.xml:3: error:", "unknown piece nothing"},
      // Made from a parameter's default: the piece's line, and the layout that used it.
      {"UI/Shop.xml", "<node name='Shop'>\n<use piece='icon'/></node>",
       "Pieces/kit.xml:2: error:", "\"Kit/Round\", but no picture, layout, sound or font is there (in "},
      {"UI/Shop.xml", "<node name='Shop'>\n<use piece='icon' size='$(1 +)'/></node>",
       "UI/Shop.xml:2: error:", "expected a number"},
      {"Pieces/more.xml", "<pieces>\n<piece name='icon'/></pieces>", "Pieces/more.xml:2: error:", "already defined"},
  });
}

}  // namespace
