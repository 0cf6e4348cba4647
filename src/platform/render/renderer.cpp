#include "platform/render/renderer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/render/gl/program.h"
#include "platform/render/gl/texture_storage.h"
#include "platform/render/render_target.h"

namespace {
using PackedVertex = DrawList::PackedVertex;

constexpr PixelSize kWarmUpSize{24, 12};

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// In the order of the vertex program's inputs.
void DescribeVertices() {
  GLuint location = 0;
  const auto next = [&](GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type == GL_UNSIGNED_BYTE, sizeof(PackedVertex),
                          BufferOffset(offset));
  };
  next(2, GL_FLOAT, offsetof(PackedVertex, position));
  next(2, GL_FLOAT, offsetof(PackedVertex, uv));
  next(4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
  next(4, GL_FLOAT, offsetof(PackedVertex, detail));
  next(4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, detailColor));
}

void ApplyMaterial(const Material& material, const gl::Program& program) {
  for (const auto& [name, value] : material.Floats()) glUniform1f(program.Uniform(name.c_str()), value);
  GLint unit = 0;
  for (const auto& [name, texture] : material.Textures()) {
    if (!texture) continue;
    glActiveTexture(GL_TEXTURE0 + ++unit);
    texture->Storage().Bind();
    glUniform1i(program.Uniform(name.c_str()), unit);
  }
  glActiveTexture(GL_TEXTURE0);
}

/// A program remembers its settings, and the next material to use it may not name them all.
void ForgetMaterial(const Material& material, const gl::Program& program) {
  for (const auto& [name, value] : material.Floats()) glUniform1f(program.Uniform(name.c_str()), 0);
  for (const auto& [name, texture] : material.Textures()) glUniform1i(program.Uniform(name.c_str()), 0);
}
}  // namespace

class Renderer::Device {
 public:
  /// What the driver makes a program of its own for, as near as can be told from here: the same program may cost it
  /// another compile for another blend, or for sampling a halved copy.
  struct Way {
    const Shader* shader = nullptr;
    Blend blend = Blend::Normal;
    bool isReduced = false;
    bool isOffscreen = false;
    auto operator<=>(const Way&) const = default;
  };

  static Way WayOf(const DrawList::Batch& batch, bool isOffscreen) {
    return {batch.paint.shader, batch.paint.blend, batch.level > 0, isOffscreen};
  }

  int NewWays(const DrawList& list) const {
    std::set<Way> ways;
    for (const DrawList::Batch& batch : list.Batches()) {
      if (const Way way = WayOf(batch, /*isOffscreen=*/false); !metWays_.contains(way)) ways.insert(way);
    }
    return static_cast<int>(ways.size());
  }

  /// Draws the first batch in a way not met yet, of those whose pictures are there, clipped to a single pixel.
  bool MeetNewWay(const DrawList& list, const Pass& pass) {
    FindReducedCopies(list);
    std::size_t firstIndex = 0;
    for (std::size_t i = 0; i < list.Batches().size(); ++i) {
      const DrawList::Batch& batch = list.Batches()[i];
      const std::size_t batchStart = std::exchange(firstIndex, firstIndex + batch.indices.size());
      if (metWays_.contains(WayOf(batch, /*isOffscreen=*/false)) || !HasItsPictures(batch, i)) continue;
      Upload(list);
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, 0, 1, 1);
      DrawBatch(i, batch, batchStart, list.TargetSize().ToVec2(), pass);
      glDisable(GL_SCISSOR_TEST);
      return true;
    }
    return false;
  }

  bool HasMet(const DrawList& list) const { return NewWays(list) == 0; }

  /// Marks the batches whose texture some batch of the list samples shrunk. Such a texture gets its halved copies at
  /// its first bind, before anything in the frame has used it; and when the list is the first to draw it, it is
  /// given room for them as it is made, rather than being moved into a larger texture at once. So is a picture that
  /// was shown shrunk before it was last let go, as a round's are in every round.
  void FindReducedCopies(const DrawList& list) {
    const std::span batches = list.Batches();
    withReducedCopies_.assign(batches.size(), false);
    for (std::size_t i = 0; i < batches.size(); ++i) {
      const Texture* const texture = batches[i].paint.texture;
      if (texture && !texture->Storage().IsMade() && shownShrunk_.contains(texture->Name())) {
        withReducedCopies_[i] = true;
      }
      if (batches[i].level == 0) continue;
      if (texture && !texture->Storage().IsReady(/*withReducedCopies=*/true) && !texture->Name().empty()) {
        shownShrunk_.insert(texture->Name());
      }
      for (std::size_t j = 0; j < batches.size(); ++j) {
        withReducedCopies_[j] = withReducedCopies_[j] || batches[j].paint.texture == batches[i].paint.texture;
      }
    }
  }

  /// Whether drawing the list would cost no picture or program of its own.
  bool IsReady(const DrawList& list) {
    FindReducedCopies(list);
    const auto hasProgram = [this](const DrawList::Batch& batch) { return programs_.contains(batch.paint.shader); };
    return std::ranges::all_of(list.Batches(), hasProgram) &&
           EachTexture(list, [](TextureStorage& storage, bool withReducedCopies) {
             return storage.IsReady(withReducedCopies);
           });
  }

  bool HandOver(const DrawList& list, WorkClock::time_point deadline) {
    // The driver sets a large texture's memory aside and clears it in one go, which cannot be spread over frames;
    // such a texture is therefore begun only as the first work of a call, and so is a program.
    constexpr int kLargePixels = 512 * 512;
    FindReducedCopies(list);
    // The first work of a call is done however late it comes, so that each call gets somewhere, unless the call has
    // no time at all; and a call without a deadline does everything.
    const bool isWhole = deadline == WorkClock::time_point::max();
    bool isFirst = deadline != WorkClock::time_point::min();
    const auto isDue = [&] { return std::exchange(isFirst, false) || isWhole; };
    // The driver compiles a program in one go too.
    bool hasPrograms = true;
    for (const DrawList::Batch& batch : list.Batches()) {
      if (programs_.contains(batch.paint.shader)) continue;
      if (!isDue()) {
        hasPrograms = false;
        break;
      }
      programs_.try_emplace(batch.paint.shader, *batch.paint.shader);
    }
    // Textures made on the loader's thread are all asked for at once, and none of them holds the rest back.
    bool isMadeElsewhere = true;
    const bool isMadeHere = EachTexture(list, [&](TextureStorage& storage, bool withReducedCopies) {
      if (storage.IsReady(withReducedCopies)) return true;
      if (storage.IsMadeElsewhere(withReducedCopies)) {
        isMadeElsewhere &= storage.Make(withReducedCopies, deadline);
        return true;
      }
      if (!isDue()) {
        if (WorkClock::now() >= deadline) return false;
        const PixelSize size = storage.Size();
        if (!storage.IsBeingMade() && size.width * size.height >= kLargePixels) return false;
      }
      return storage.Make(withReducedCopies, deadline);
    });
    return hasPrograms && isMadeHere && isMadeElsewhere;
  }

  void Upload(const DrawList& list) {
    indices_.clear();
    for (const auto& batch : list.Batches())
      indices_.insert(indices_.end(), batch.indices.begin(), batch.indices.end());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Name());
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_).size_bytes(), indices_.data(), GL_STREAM_DRAW);
    DescribeVertices();
  }

  void DrawBatch(std::size_t index, const DrawList::Batch& batch, std::size_t firstIndex, Vec2 targetSize,
                 const Pass& pass) {
    metWays_.insert(WayOf(batch, pass.target != nullptr));
    const Paint& paint = batch.paint;
    const gl::Program& program = programs_.try_emplace(paint.shader, *paint.shader).first->second;
    if (!program.Use()) return;

    if (paint.shader != &shaders::kSolid) {
      (paint.texture ? *paint.texture : *white_).Storage().Bind(withReducedCopies_[index]);
      glBindSampler(0, Sampler(batch.level));
    }
    glUniform2f(program.Uniform("targetSize"), targetSize.x, targetSize.y);
    if (paint.material) {
      glUniform1f(program.Uniform("seconds"), pass.seconds);
      glUniform1f(program.Uniform("pixelsPerUnit"), pass.pixelsPerUnit);
      ApplyMaterial(*paint.material, program);
    }
    (paint.blend == Blend::Opaque ? glDisable : glEnable)(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    if (paint.material) ForgetMaterial(*paint.material, program);
  }

 private:
  gl::Object vertexBuffer_{glGenBuffers, glDeleteBuffers};
  gl::Object indexBuffer_{glGenBuffers, glDeleteBuffers};
  /// Made on first use: one for each halved copy that a picture may sample.
  GLuint Sampler(int level) {
    gl::Object& sampler = samplers_.at(level);
    if (sampler.Exists()) return sampler.Name();
    const GLuint name = sampler.Name();
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, level > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The same least and most level of detail spares working it out for each pixel.
    glSamplerParameterf(name, GL_TEXTURE_MIN_LOD, static_cast<float>(level));
    glSamplerParameterf(name, GL_TEXTURE_MAX_LOD, static_cast<float>(level));
    return name;
  }

  bool HasItsPictures(const DrawList::Batch& batch, std::size_t index) const {
    const Paint& paint = batch.paint;
    if (paint.texture && !paint.texture->Storage().IsReady(withReducedCopies_[index])) return false;
    if (!paint.material) return true;
    return std::ranges::all_of(paint.material->Textures(), [](const auto& named) {
      return !named.second || named.second->Storage().IsReady(/*withReducedCopies=*/false);
    });
  }

  /// Asks `isDone` of each texture that the list draws, with whether it needs its halved copies, until one answers
  /// false. Needs FindReducedCopies() first.
  bool EachTexture(const DrawList& list, const std::function<bool(TextureStorage&, bool)>& isDone) {
    for (std::size_t i = 0; i < list.Batches().size(); ++i) {
      const Paint& paint = list.Batches()[i].paint;
      if (paint.texture && !isDone(paint.texture->Storage(), withReducedCopies_[i])) return false;
      if (!paint.material) continue;
      for (const auto& [name, texture] : paint.material->Textures()) {
        if (texture && !isDone(texture->Storage(), /*withReducedCopies=*/false)) return false;
      }
    }
    return true;
  }

  /// For each batch of the list being drawn.
  std::vector<bool> withReducedCopies_;
  std::vector<std::uint32_t> indices_;
  std::array<gl::Object, DrawList::kReducedLevels + 1> samplers_{
      {{glGenSamplers, glDeleteSamplers}, {glGenSamplers, glDeleteSamplers}, {glGenSamplers, glDeleteSamplers}}};
  /// Compiled on first use.
  std::map<const Shader*, gl::Program> programs_;
  std::set<Way> metWays_;
  /// The names of the pictures that have been shown shrunk.
  std::unordered_set<std::string> shownShrunk_;
  TextureRef white_ = Texture::FromBitmap(Bitmap({1, 1}, Pixel::From(kWhite)));
};

Renderer::Renderer() : device_(std::make_unique<Device>()) {}

Renderer::~Renderer() = default;

void Renderer::Begin(const DrawList& list, const Pass& pass) {
  if (pass.target) {
    pass.target->Bind();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glViewport(0, 0, list.TargetSize().width, list.TargetSize().height);
  glDisable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Draw(const DrawList& list, const Pass& pass) {
  Begin(list, pass);
  if (const std::optional<Color>& clear = pass.clear) {
    glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  device_->FindReducedCopies(list);
  device_->Upload(list);
  std::size_t firstIndex = 0;
  for (std::size_t i = 0; i < list.Batches().size(); ++i) {
    const DrawList::Batch& batch = list.Batches()[i];
    device_->DrawBatch(i, batch, firstIndex, list.TargetSize().ToVec2(), pass);
    firstIndex += batch.indices.size();
  }
}

void Renderer::DeleteRetired(WorkClock::time_point deadline) { TextureStorage::DeleteRetired(deadline); }

bool Renderer::IsReady(const DrawList& list) { return device_->IsReady(list); }

bool Renderer::HandOver(const DrawList& list, WorkClock::time_point deadline) {
  return device_->HandOver(list, deadline);
}

int Renderer::NewWays(const DrawList& list) const { return device_->NewWays(list); }

bool Renderer::MeetNewWay(const DrawList& list, const Pass& pass) {
  Begin(list, {.seconds = pass.seconds, .pixelsPerUnit = pass.pixelsPerUnit});
  return device_->MeetNewWay(list, pass);
}

void Renderer::WarmUp() {
  struct Way {
    const Shader* shader = nullptr;
    Blend blend = Blend::Normal;
    float texelsPerPixel = 1;
  };
  static constexpr std::array kWays{Way{&shaders::kPicture}, Way{&shaders::kPicture, Blend::Normal, 3},
                                    Way{&shaders::kPicture, Blend::Opaque}, Way{&shaders::kSolid},
                                    Way{&shaders::kGrey}};
  if (!warmUpTexture_) warmUpTexture_ = Texture::FromBitmap(Bitmap(kWarmUpSize));
  // One that a screen has met already costs nothing, and the next is met in its place.
  while (warmedUp_ < kWays.size()) {
    const Way& way = kWays[warmedUp_++];
    const PixelSize size = warmUpTexture_->Size();
    const Rect area{{}, size.ToVec2() / way.texelsPerPixel};
    Mesh mesh;
    mesh.AddQuad(area, kWholeTexture, kWhite);
    DrawList list;
    list.Reset(size);
    list.Add(mesh, {}, {way.shader, warmUpTexture_.get(), nullptr, way.blend}, 1, area);
    if (device_->HasMet(list)) continue;
    Draw(list, {});
    return;
  }
  warmUpTexture_.reset();
}

void Renderer::Finish() { glFinish(); }
