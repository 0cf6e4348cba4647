/*
 * Holds the GLSL sources and looks shaders up by name. One vertex program passes each vertex's
 * values on, and every fragment body relies on the inputs and helpers that the prelude declares.
 * For sprite shaders, `detail` is the sprite's rectangle within its texture, which
 * SpriteFraction() uses to tell how far across the sprite a pixel lies.
 */
#include "platform/render/shader.h"

namespace shaders {

// Maps pixels to clip space, from -1 to 1: on a target 800 wide, x = 200 gives 200 / 800 * 2 - 1 =
// -0.5.
constexpr std::string_view kVertexProgram = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inDetail;
layout(location = 4) in vec4 inDetailColor;
uniform vec2 targetSize;
out vec2 uv;
out vec4 color;
out vec4 detail;
out vec4 detailColor;
void main() {
  uv = inUv;
  color = inColor;
  detail = inDetail;
  detailColor = inDetailColor;
  gl_Position = vec4(inPosition / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Textures, vertex colours and the result all have premultiplied alpha.
constexpr std::string_view kFragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 color;
in vec4 detail;
in vec4 detailColor;
uniform sampler2D picture;
uniform float seconds;
out vec4 result;
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
vec2 SpriteFraction() { return (uv - detail.xy) / (detail.zw - detail.xy); }
)";

// Reads no texture, which is why the renderer binds none for it.
constexpr Shader kSolid{"Solid", "void main() { result = color; }"};

constexpr Shader kPicture{"Picture", "void main() { result = texture(picture, uv) * color; }"};

// The weights add up to 1, so the grey of a premultiplied colour never exceeds its alpha.
constexpr Shader kGrey{"Grey", R"(
void main() {
  vec4 texel = texture(picture, uv) * color;
  result = vec4(vec3(dot(texel.rgb, kLuminance)), texel.a);
})"};

// The face lies over its outline: both come from one reading of the field.
constexpr Shader kLettering{"Lettering", R"(
const float kFieldStep = 1.0 / 255.0;
void main() {
  vec2 across = dFdx(uv);
  vec2 up = dFdy(uv);
  float changePerPixel = sqrt(0.5 * (dot(across, across) + dot(up, up))) * detail.z;
  float field = texture(picture, uv).r;
  float soft = changePerPixel + detail.y + kFieldStep;
  float face = clamp((field - detail.x) / soft + 0.5, 0.0, 1.0);
  float outline = clamp((field - detail.w) / soft + 0.5, 0.0, 1.0);
  result = color * face + detailColor * outline * (1.0 - color.a * face);
})"};

// Wraps within the sprite's own rectangle, so its neighbours in the texture stay out: 0.75 shifted
// by 0.5 reads at 0.25. The level is explicit because derivatives would jump where the fraction
// wraps.
constexpr Shader kUvOffset{"UvOffset", R"(
uniform float _OffsetX;
uniform float _OffsetY;
void main() {
  vec2 wrapped = fract(SpriteFraction() + vec2(_OffsetX, _OffsetY));
  result = textureLod(picture, mix(detail.xy, detail.zw, wrapped), 0.0) * color;
})"};

// Scales alpha along with the colours, which keeps the result premultiplied.
constexpr Shader kMasked{"Masked", R"(
uniform sampler2D Mask;
void main() { result = texture(picture, uv) * color * dot(texture(Mask, SpriteFraction()).rgb, kLuminance); })"};

// Measures in sprite heights, so that the line is equally thick on all sides: with a rate of 2,
// 0.02 of the width counts as 0.04. An unset rate is 0 and counts as 1.
constexpr Shader kBoxLine{"BoxLine", R"(
uniform float _ScaleRate;
const float kThickness = 0.04;
void main() {
  vec2 fromEdge = (0.5 - abs(SpriteFraction() - 0.5)) * vec2(_ScaleRate > 0.0 ? _ScaleRate : 1.0, 1.0);
  result = color * step(min(fromEdge.x, fromEdge.y), kThickness);
})"};

// The light is scaled by the result's alpha, so it adds nothing where the sprite is clear.
constexpr Shader kLightBand{"LightBand", R"(
uniform sampler2D _SourceNewTex_1;
uniform float AnimatedMouvementUV_X_1;
uniform float AnimatedMouvementUV_Y_1;
uniform float AnimatedMouvementUV_Speed_1;
uniform float _Add_Fade_1;
void main() {
  vec2 travel = vec2(AnimatedMouvementUV_X_1, AnimatedMouvementUV_Y_1) * AnimatedMouvementUV_Speed_1 * seconds;
  vec3 light = textureLod(_SourceNewTex_1, fract(SpriteFraction() - travel), 0.0).rgb * _Add_Fade_1;
  result = texture(picture, uv) * color;
  result.rgb += light * result.a;
})",
                            /*animated=*/true};

// Takes the highest alpha of 12 points on a circle, 30 degrees apart; a width of 2 at 1.5 pixels
// per unit looks 3 pixels away. Within() gives nothing outside the sprite's rectangle, so
// neighbours cast no outline.
constexpr Shader kOutline{"MyShader/OutLine_Mesh", R"(
uniform float _OutlineWidth;
uniform float pixelsPerUnit;
const int kDirections = 12;
vec4 Within(vec2 at) {
  vec2 inside = step(detail.xy, at) * step(at, detail.zw);
  return textureLod(picture, at, 0.0) * inside.x * inside.y;
}
void main() {
  mat2 uvPerPixel = mat2(dFdx(uv), dFdy(uv));
  float cover = 0.0;
  for (int i = 0; i < kDirections; ++i) {
    float angle = radians(360.0) * float(i) / float(kDirections);
    cover = max(cover, Within(uv + uvPerPixel * vec2(cos(angle), sin(angle)) * _OutlineWidth * pixelsPerUnit).a);
  }
  vec4 texel = Within(uv);
  result = texel * color + detailColor * cover * color.a * (1.0 - texel.a);
})"};

}  // namespace shaders

const Shader* Shader::Find(std::string_view name) {
  using namespace shaders;
  // A shader must be listed here to be found by name. The match is exact, and the pointer is to a
  // constant, so it stays valid and can serve as a key.
  for (const Shader* shader :
       {&kSolid, &kPicture, &kGrey, &kLettering, &kUvOffset, &kMasked, &kBoxLine, &kLightBand, &kOutline}) {
    if (shader->name == name) return shader;
  }
  return nullptr;
}
