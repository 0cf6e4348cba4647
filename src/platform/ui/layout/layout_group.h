// Lays out the switched-on children of a node in a row, a column or a grid:
//
//   <RowLayout spacing="12" padding="20 8" align="left" fit="width"/>
//   <GridLayout columns="3" cell="280 220" spacing="24 16" align="top" fit="height"/>
//
// `align` places the children as a block, and across a row or column each child. Scale is not taken into account.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/geometry.h"
#include "platform/layout/rect_point.h"
#include "platform/ui/layout/auto_layout.h"

class LayoutGroup : public AutoLayout {
 public:
  /// Between columns and between rows.
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { Change(spacing_, spacing); }
  const Insets& Padding() const { return padding_; }
  void SetPadding(const Insets& padding) { Change(padding_, padding); }
  void SetAlignment(Vec2 fraction) { Change(align_.fraction, fraction); }
  void SetFit(Fit fit) { Change(fit_, fit); }

  void Describe(Properties& properties) override;

 protected:
  void OnEnable() override;
  /// One pass over the children that take part.
  virtual void Arrange(std::span<Node* const> children) = 0;

  /// Fits the node to a block of that size where it is set to, and answers where the block lies in the node.
  Rect PlaceBlock(Vec2 size);
  Vec2 InnerSize() const;
  /// Puts the child, at its present size, inside `slot`.
  void PlaceChild(Node& child, const Rect& slot) const;

  template <class T>
  void Change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    Invalidate();
  }

 private:
  struct Measure {
    std::uint32_t id;
    Rect rect;
    bool operator==(const Measure&) const = default;
  };

  bool Update() final;
  void Invalidate();
  std::vector<Measure> MeasureAll(std::span<Node* const> children) const;

  Vec2 spacing_;
  Insets padding_;
  RectPoint align_;
  Fit fit_ = Fit::None;
  /// The node and its children as the last pass left them.
  std::vector<Measure> arranged_;
};

/// Children keep their own sizes.
class LineLayout : public LayoutGroup {
 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

  void Arrange(std::span<Node* const> children) override;

 private:
  int axis_;
};

/// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

/// Row by row from the top left, in cells of one size.
class GridLayout : public LayoutGroup {
 public:
  /// 0 stands for as many as fit the width.
  int Columns() const { return columns_; }
  void SetColumns(int columns) { Change(columns_, columns); }
  /// Children are given this size unless the layout says resize="false". Without one they keep theirs, and a cell is as
  /// large as the largest.
  std::optional<Vec2> CellSize() const { return cell_; }
  void SetCellSize(std::optional<Vec2> size) { Change(cell_, size); }

  void Describe(Properties& properties) override;

 protected:
  void Arrange(std::span<Node* const> children) override;

 private:
  int columns_ = 0;
  std::optional<Vec2> cell_;
  bool resize_ = true;
};
