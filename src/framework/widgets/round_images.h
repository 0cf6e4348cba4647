// Images cut to a round outline. Both need their node's pivot at its centre.
#pragma once

#include "platform/ui/graphics/image.h"

/// Layout: segements, size; it follows a horizontal or vertical fill.
class RoundedCornerImage : public Image {
 public:
  /// Straight pieces per corner, from 5 to 50.
  int Segements() const { return segements_; }
  void SetSegements(int segements);
  /// The corners' diameter as a fraction of the shorter side.
  float Size() const { return size_; }
  void SetSize(float size);

  void Describe(Properties& properties) override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  int segements_ = 5;
  float size_ = 0.2f;
};

/// The ellipse that fills the node. Layout: segements.
class CricleImage : public Image {
 public:
  void Describe(Properties& properties) override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  /// Points on the rim.
  int segements_ = 30;
};
