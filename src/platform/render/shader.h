// The ways in which a triangle can be coloured. Each shader is the body of a fragment program; shader.cpp shows what
// it may read.
#pragma once

#include <string_view>

struct Shader {
  std::string_view name;
  std::string_view source;
  /// It moves by itself, so a frame that shows it is never up to date.
  bool animated = false;

  /// Null for an unknown name.
  static const Shader* Find(std::string_view name);
};

namespace shaders {

/// The start of every fragment program, and the one vertex program.
extern const std::string_view kFragmentPrelude;
extern const std::string_view kVertexProgram;

/// "Solid": the vertex colour alone.
extern const Shader kSolid;
/// "Picture": the texture, tinted. Where it is shown far below its size, the draw list has a halved copy sampled.
extern const Shader kPicture;
/// "Grey": the texture without its colours.
extern const Shader kGrey;
/// "Lettering": a distance field. The vertex's detail is (value at the edge, blur, change of value across the texture,
/// value at the outline's edge), and its detail colour the outline's, faded as its colour is.
extern const Shader kLettering;

/// "UvOffset": the sprite, shifted by "_OffsetX" and "_OffsetY" of its size and wrapped round.
extern const Shader kUvOffset;
/// "Masked": the texture, shown where the texture "Mask" is bright.
extern const Shader kMasked;
/// "BoxLine": a frame along the sprite's edge; "_ScaleRate" is its width over its height.
extern const Shader kBoxLine;
/// "LightBand": the texture "_SourceNewTex_1" sweeps over the sprite by ("AnimatedMouvementUV_X_1",
/// "AnimatedMouvementUV_Y_1") times "AnimatedMouvementUV_Speed_1" a second, as bright as "_Add_Fade_1".
extern const Shader kLightBand;
/// "MyShader/OutLine_Mesh": an outline of "_OutlineWidth" units in the vertex's detail colour.
extern const Shader kOutline;

}  // namespace shaders
