/*
 * Seeds a card through the hooks of its round's room and supplies the marking routines that rooms
 * can share. TargetBingoCount must be set before CreateNumberPre, which uses it to choose between
 * the winning and the other hook. The routines put call marks on the grid's places and room kinds
 * on the cells, and they only add marks, never clear them.
 */
#include "round_engine/cards/classic_bingo_panel.h"

#include <algorithm>
#include <ranges>

#include "core/helpers/random_helper.h"
#include "round_engine/round/classic_bingo_engine.h"

namespace {
constexpr int kMostSeededShapes = 4;
constexpr int kMostAvoidedTargets = 2;
constexpr int kCentreIndex = BingoShape::kClassicSide / 2;
}  // namespace

ClassicBingoPanel::ClassicBingoPanel(ClassicBingoEngine& engine, BingoShape shape, int id)
    : BingoPanel(engine, std::move(shape), id) {}

// The constructor takes only a ClassicBingoEngine, so the cast back holds.
ClassicBingoEngine& ClassicBingoPanel::VQEngine() const { return static_cast<ClassicBingoEngine&>(Engine()); }

void ClassicBingoPanel::InitStart() { RunHook(VQEngine().Room().initStart, *this); }

void ClassicBingoPanel::CreateNumberPre() {
  if (TargetBingoCount > 0) {
    PreHaveBingoCreateNumbers();
  } else {
    PreNoBingoCreateNumbers();
  }
}

void ClassicBingoPanel::InitFinish() { RunHook(VQEngine().Room().initFinish, *this); }

void ClassicBingoPanel::PreHaveBingoCreateNumbers() { RunHook(VQEngine().Room().hasBingo, *this); }

void ClassicBingoPanel::PreNoBingoCreateNumbers() { RunHook(VQEngine().Room().noBingo, *this); }

void ClassicBingoPanel::ClassicBingo_HasBingo() {
  ShapeItems shapes;
  for (const BingoShapeItem& shape : ShapeManager().BingoShapes()) shapes.push_back(&shape);
  RandomHelper::Confuse(shapes);
  // Crossing patterns share places, so a row and a column of five mark 9 places, not 10. A target
  // of 6 is cut to 4.
  for (const BingoShapeItem* shape : shapes | std::views::take(std::clamp(TargetBingoCount, 0, kMostSeededShapes))) {
    for (BingoShapeNode* place : shape->Nodes) place->IsMustCallNode = true;
  }
}

void ClassicBingoPanel::ClassicBingo_NoBingo() {
  for (BingoShapeNode* key : ShapeManager().KeyNodes()) key->IsAvoidCallNode = true;
}

ShapeNodes ClassicBingoPanel::CreateCollectTargetNodes(int count, bool typeIsSame, int specilType) {
  // Leaving out key cells keeps CreateCollectHasBingo from marking a blocking cell must-call.
  ShapeNodes candidates = ShapeManager().DontkeyNodes();
  std::erase(candidates, ShapeManager().At(kCentreIndex, kCentreIndex));
  const ShapeNodes targets = RandomHelper::RandomGet(candidates, count);
  int kind = 0;
  for (const BingoShapeNode* target : targets) {
    ShapeNodeToBingoNode(*target).NodeSpecilType = typeIsSame ? specilType : ++kind;
  }
  return targets;
}

ShapeNodes ClassicBingoPanel::CreateCollectHasBingo(int collectCount, bool typeIsSame, int specilType) {
  const ShapeNodes targets = CreateCollectTargetNodes(collectCount, typeIsSame, specilType);
  for (BingoShapeNode* target : targets) target->IsMustCallNode = true;
  return targets;
}

ShapeNodes ClassicBingoPanel::CreateCollectNoBingo(int collectCount, bool typeIsSame, int specilType) {
  ShapeNodes targets = CreateCollectTargetNodes(collectCount, typeIsSame, specilType);
  // The upper bound is not included, so this gives 1 or 2.
  const int avoidCount = RandomHelper::Random(1, kMostAvoidedTargets + 1);
  // The kinds were given out in list order; without this shuffle, kind 1 would be avoided every
  // time.
  RandomHelper::Confuse(targets);
  for (BingoShapeNode* target : targets | std::views::take(avoidCount)) target->IsAvoidCallNode = true;
  return targets;
}
