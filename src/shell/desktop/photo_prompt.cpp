#include "shell/desktop/photo_prompt.h"

#include <algorithm>
#include <future>
#include <utility>

#include "platform/device/application.h"
#include "platform/device/files.h"
#include "platform/device/files_writer.h"
#include "platform/render/bitmap.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"

namespace {

constexpr std::string_view kLayout = "TamblinTools/PhotoPrompt";
constexpr int kPhotoSide = 256;
constexpr int kPhotoQuality = 95;
/// Anything may be dropped, a film included, and a file is read whole.
constexpr std::uintmax_t kLargestFileBytes = 64 << 20;

/// The mean of the pixels from `first` up to `end`, as they would look on white paper.
Pixel MeanOf(const Bitmap& picture, glm::ivec2 first, glm::ivec2 end) {
  constexpr float kFull = UINT8_MAX;
  Vec3 sum(0);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Pixel pixel = picture.At(x, y);
      sum += glm::mix(Vec3(1), Vec3(pixel.r, pixel.g, pixel.b) / kFull, pixel.a / kFull);
    }
  }
  const Vec3 mean = sum / static_cast<float>((end.x - first.x) * (end.y - first.y));
  return Pixel::From({mean.r, mean.g, mean.b, 1});
}

Bitmap SquarePhotoOf(const Bitmap& picture) {
  const int side = std::min(picture.Width(), picture.Height());
  const int photoSide = std::min(side, kPhotoSide);
  const glm::ivec2 corner = (glm::ivec2(picture.Width(), picture.Height()) - side) / 2;
  const auto source = [&](int x, int y) { return corner + glm::ivec2(x, y) * side / photoSide; };

  Bitmap photo({photoSide, photoSide});
  for (int y = 0; y < photoSide; ++y) {
    for (int x = 0; x < photoSide; ++x) photo.At(x, y) = MeanOf(picture, source(x, y), source(x + 1, y + 1));
  }
  return photo;
}

/// The photo's JPEG file, or nothing when `file` is not a picture or too large a one. A phone camera's photo, however
/// large, is decoded shrunk to little more than the photo needs; a PNG file must be within what a picture may be, as
/// it cannot be shrunk as it is decoded. Slow: off the main thread.
std::optional<std::string> PhotoFrom(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::file_size(file, error) > kLargestFileBytes || error) return std::nullopt;
  const std::optional<Bitmap> picture = Bitmap::DecodeShrunk(Files::Read(file).value_or(""), kPhotoSide);
  if (!picture) return std::nullopt;
  return SquarePhotoOf(*picture).EncodeJpeg(kPhotoQuality);
}

}  // namespace

void PhotoPrompt::Show(std::filesystem::path target, Callback<bool> onDone) {
  if (Scene::FindComponent<PhotoPrompt>()) return;
  const Handle<PhotoPrompt> prompt = Open<PhotoPrompt>(kLayout);
  if (!prompt) return onDone(false);
  prompt->target_ = std::move(target);
  prompt->onDone_ = std::move(onDone);
}

void PhotoPrompt::InitUIEvent() {
  OnClick("Content/Cancel", &PhotoPrompt::Cancel);
  Application::OnFileDropped().Add(this, Bind(this, &PhotoPrompt::OnFileDropped));
}

void PhotoPrompt::OnFileDropped(const std::filesystem::path& file) {
  if (IsDismissed() || isReading_) return;
  isReading_ = true;
  StartRoutine(Take(file));
}

Routine PhotoPrompt::Take(std::filesystem::path file) {
  std::future<std::optional<std::string>> photo = std::async(std::launch::async, PhotoFrom, std::move(file));
  co_await Wait::Until([&photo] { return photo.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  isReading_ = false;
  const std::optional<std::string> jpeg = photo.get();
  if (IsDismissed()) co_return;
  if (!jpeg) {
    Require("Content/Well/Hint")->SetActive(false);
    Require("Content/Well/Refusal")->SetActive(true);
    co_return;
  }
  const Callback<std::error_code> written = Guard(this, [this](std::error_code error) {
    if (error) Log::Error("Cannot write " + target_.string() + ": " + error.message());
    Finish(!error);
  });
  DiskWriter::Hand([target = target_, bytes = *jpeg, written]() -> DiskWriter::Reply {
    const std::error_code error = Files::WriteDurably(target, bytes);
    return [written, error] { written(error); };
  });
}

void PhotoPrompt::Finish(bool isTaken) {
  if (Dismiss()) onDone_(isTaken);
}
