/*
 * Checks the order in which graphics are drawn, which of them a press reaches, and how their
 * meshes are gathered into batches. Nodes have short names, so a whole drawing order can be
 * compared as one string, back to front. The scene is changed between checks, and the order and
 * the batches are asked for again after each change, so a stale result shows up as a wrong string
 * or count.
 */
#include "platform/ui/graphics/draw_order.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/ui/graphics/camera.h"
#include "platform/ui/graphics/canvas.h"
#include "platform/ui/graphics/scene_renderer.h"
#include "support/scene_test.h"

namespace {

class DrawOrderTest : public SceneTest {
 protected:
  static std::string Order() {
    std::string names;
    for (const PlacedGraphic& placed : DrawOrder::Graphics()) names += placed.graphic->Owner()->Name();
    return names;
  }

  // Answers an empty string where no graphic takes the press.
  static std::string HitAt(Vec2 point) {
    const Handle<Graphic> hit = DrawOrder::HitTest(point);
    return hit ? hit->Owner()->Name() : "";
  }

  SceneRenderer renderer;
};

TEST_F(DrawOrderTest, SortsByLayerThenOrderThenTree) {
  const Handle<Node> root = Build(R"(
    <node name="Root"><Canvas/>
      <node name="A"><Image/><Canvas layer="Front" order="-5"/></node>
      <node name="B"><Image/><Canvas order="100"/>
        <node name="C"><Image/><Canvas order="900" overrideSorting="false"/></node>
        <node name="D"><Image/><Canvas order="-1"/></node>
      </node>
      <node name="E"><Image/><Canvas order="100"/></node>
      <node name="F"><Image/></node>
    </node>)");
  // D has the lowest order, then comes F at 0. C does not override the sorting, so its 900 is
  // ignored and it stays with B. B and E tie at 100 and go by their place in the tree, and the
  // layer puts A last in spite of its -5.
  EXPECT_EQ(Order(), "DFBCEA");
  EXPECT_EQ(DrawOrder::Nodes().back()->Name(), "A");

  root->Require("B")->BringToFront();
  EXPECT_EQ(Order(), "DFEBCA");
  root->Require<Canvas>("E")->SetOrder(101);
  EXPECT_EQ(Order(), "DFBCEA");
  root->Require<Graphic>("B")->SetEnabled(false);
  root->Require("F")->SetActive(false);
  root->Require("A")->Destroy();
  EXPECT_EQ(Order(), "DCE");
  // Switching off a canvas hides what is below it too, even D, which has a canvas of its own.
  root->Require<Canvas>("B")->SetEnabled(false);
  EXPECT_EQ(Order(), "E");
}

TEST_F(DrawOrderTest, APressGoesToTheFrontmostGraphicThatTakesIt) {
  const Handle<Node> root = Build(R"(
    <node name="Back" size="400"><HitArea/>
      <node name="Overlay" at="100 0" size="50"><Canvas order="1"/><Image input="true" color="clear"/></node>
      <node name="Window" size="220 40"><ClipRect/><CanvasGroup/>
        <node name="Item" size="300"><HitArea/></node>
      </node>
      <node name="Collapsed" size="400" scale="0"><HitArea/></node>
      <node name="Decoration" size="400"><Image/></node>
    </node>)");
  // The window reaches to x = 110 and comes later in the tree, so Overlay wins here by its canvas
  // order. Being clear does not stop it from taking input.
  EXPECT_EQ(HitAt({100, 0}), "Overlay");
  EXPECT_EQ(HitAt({0, 0}), "Item");
  // Item is 300 high, but the window clips it to 20 above the middle, so the press falls through
  // to Back. Collapsed and Decoration come later still and take nothing: one is scaled to nothing,
  // the other is an image without input.
  EXPECT_EQ(HitAt({0, 30}), "Back");
  EXPECT_EQ(HitAt({0, 300}), "");
  root->Require<CanvasGroup>("Window")->SetBlocksInput(false);
  EXPECT_EQ(HitAt({0, 0}), "Back");
}

TEST_F(DrawOrderTest, MeshesShareABatchOnlyWhereThatKeepsWhatOverlapsInOrder) {
  const Handle<Node> root = Build(R"xml(
    <node name="Card">
      <repeat count="25">
        <node name="Cell" at="$(i % 5 * 50) $(floor(i / 5) * 50)" size="48"><Image/><Text text="$i" size="24"/></node>
      </repeat>
      <node name="Cover" at="-100 0" size="48"><Image/></node>
    </node>)xml");
  // Cells are 48 wide and 50 apart, so nothing overlaps between them: the tiles and the cover make
  // one batch, the numbers another.
  EXPECT_EQ(renderer.Batch().Batches().size(), 2u);
  // The cover now lies over the first cell's number and has to be drawn after it, which needs a
  // third batch.
  root->Require("Cover")->SetLocalPosition({});
  EXPECT_EQ(renderer.Batch().Batches().size(), 3u);
}

TEST_F(DrawOrderTest, AGridInLayersDrawsEachPartOfEveryCellInOneGo) {
  // Each cell's badge sticks out over the next cell, whose tile would otherwise have to wait for it.
  const auto grid = [&](const char* layers) {
    return Build(fmt::format(R"xml(
      <node name="Grid">{}
        <repeat count="4">
          <node name="Cell" at="$(i * 50) 0" size="48">
            <node name="T" fill="true"><Image/></node>
            <node name="N" fill="true"><Text text="$i" size="24"/></node>
            <node name="B" at="20 0" size="30"><Image color="#f00"/></node>
          </node>
        </repeat>
      </node>)xml",
                             layers));
  };
  const Handle<Node> plain = grid("");
  EXPECT_EQ(Order(), "TNBTNBTNBTNB");
  // A badge ends 35 from its cell's middle and the next tile begins at 26. A badge can share a
  // batch with the tile after it, which gives T, N, BT, N, BT, N, BT, N, B.
  EXPECT_EQ(renderer.Batch().Batches().size(), 9u);
  plain->Destroy();
  StepFrames();

  const Handle<Node> layered = grid("<DrawInLayers/>");
  EXPECT_EQ(Order(), "TTTTNNNNBBBB");
  EXPECT_EQ(renderer.Batch().Batches().size(), 3u);
  layered->Require("Cell")->Require("N")->SetActive(false);
  EXPECT_EQ(Order(), "TTTTNNNBBBB");
}

TEST_F(DrawOrderTest, WhatCannotBeSeenIsNotDrawn) {
  const Handle<Node> root = Build(R"(
    <node name="Root">
      <node name="Hidden" size="50"><Image/></node>
      <node name="Background" size="1334 750"><Image/><CanvasGroup/></node>
      <node name="OffScreen" at="800 0" size="50"><Image/></node>
      <node name="Clear" size="50"><Image color="clear"/></node>
    </node>)");
  constexpr std::size_t kQuad = 4;
  // The background covers Hidden, OffScreen begins at 775 where the view ends at 667, and Clear
  // has no alpha, so one quad is left. At an alpha of 0.9 the background no longer hides what is
  // behind it.
  EXPECT_EQ(renderer.Batch().Vertices().size(), kQuad);
  root->Require<CanvasGroup>("Background")->SetAlpha(0.9f);
  EXPECT_EQ(renderer.Batch().Vertices().size(), 2 * kQuad);
}

TEST_F(DrawOrderTest, TheScreenShowsTheCamerasHeightOrElseTheWholeDesignSize) {
  Screen::SetSize({2668, 2000});
  // The design size is 1334 wide, and the width is the tighter fit: 2668 / 1334 gives a scale of
  // 2, where the height would allow more. The right edge of the design thus meets that of the
  // screen, 1334 + 667 * 2.
  EXPECT_EQ(MainView::WorldToScreen({667, 0}), Vec2(2668, 1000));
  Build(R"(<node name="Camera" at="100 0"><Camera size="250"/></node>)");
  // A camera's size is half the height that it shows, so the middle of the screen's top edge is
  // 250 above the camera.
  EXPECT_EQ(MainView::ScreenToWorld({1334, 2000}), Vec2(100, 250));
}

}  // namespace
