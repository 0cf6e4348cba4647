/*
 * Fetches pictures and files, posts data and forms, and turns the HTTP replies into callbacks.
 * Downloads pass through Join, which lists the caller under the address and lets the first one
 * send the request; AnswerAll later takes that list out and calls the waiters on it. Pictures that
 * decode are also kept in a cache, which LoadSprite looks into before it joins. Posts skip the
 * lists: the upload methods build a form for PostServerForm, which like PostRequest ends in Post,
 * with one reply for one caller.
 */
#include "data/net/net_resources.h"

#include <fmt/format.h>

#include "core/helpers/fun_helper.h"
#include "framework/config/logger.h"
#include "platform/device/game_settings.h"
#include "platform/ui/graphics/image.h"

namespace {

/// Adds a callback to those that wait for `url`, and answers whether it is the first.
template <class Waiter>
bool Join(std::map<std::string, std::vector<Waiter>>& waiting, const std::string& url, Waiter waiter) {
  std::vector<Waiter>& waiters = waiting[url];
  waiters.push_back(std::move(waiter));
  // A second caller makes the size 2 and gets false, so it waits for the first one's reply and
  // sends nothing.
  return waiters.size() == 1;
}

/// The list is taken out first, as a callback may ask for the same address again.
template <class Waiter, class... Args>
void AnswerAll(std::map<std::string, std::vector<Waiter>>& waiting, const std::string& url, const Args&... args) {
  // Needs an entry that Join made for `url`: the node taken out for an absent key would have no
  // list to read.
  const auto entry = waiting.extract(url);
  const auto report = [&url](const std::exception& error) {
    CLoger::LogException(fmt::format("Execute LoadSprite Error url:{0} ----->>>: {1}", url, error.what()));
  };
  // Waiters are wrapped one by one, so that an exception in one does not cost the later ones their
  // answer.
  for (const Waiter& waiter : entry.mapped()) FunHelper::Try([&] { waiter(args...); }, report);
}

void Post(HttpRequest request, std::string replyLabel, NetResMannager::ReplyCallback onFinish) {
  Http::Send(std::move(request), [replyLabel, onFinish](const HttpResponse& response) {
    // The start of what the server said is enough to trace it.
    constexpr std::size_t kLoggedReplyBytes = 1024;
    if (response.Succeeded()) {
      CLoger::LogWarning(replyLabel + CLoger::Escape(std::string_view(response.body).substr(0, kLoggedReplyBytes)));
    }
    FunHelper::SafeInvoke(onFinish, response.Succeeded(), response.Succeeded() ? response.body : response.error);
  });
}

std::optional<HttpForm> FormWithFile(std::string field, std::string data) {
  if (data.empty()) return std::nullopt;
  HttpForm form;
  form.AddFile(std::move(field), std::move(data));
  return form;
}

/// The pictures are avatars, 256 pixels square. The limits keep decoding one on the main thread well within a frame.
constexpr std::int64_t kMaxPictureBytes = 1 << 20;
// Checked apart from the bytes, as a small compressed file can unpack to a huge picture. A side of
// 1024 passes and 1025 is refused.
constexpr int kMaxPictureSide = 1024;

/// What is wrong with the bytes of a picture; nothing when they may be decoded.
std::optional<std::string> PictureFault(const HttpResponse& response) {
  if (!response.Succeeded()) return response.error;
  const std::optional<PixelSize> size = Bitmap::PeekSize(response.body);
  if (!size) return "not a picture";
  if (size->width > kMaxPictureSide || size->height > kMaxPictureSide) {
    return fmt::format("a picture of {} x {} is larger than an avatar may be", size->width, size->height);
  }
  return std::nullopt;
}

}  // namespace

void NetResMannager::LoadSprite(const std::string& url, SpriteCallback callBack) {
  if (const auto cached = allLoaedSprite_.find(url); cached != allLoaedSprite_.end()) {
    return FunHelper::SafeInvoke(callBack, SpriteRef(cached->second));
  }
  if (!Join(loadingList_, url, std::move(callBack))) return;
  CLoger::LogWarning("request : " + CLoger::Escape(url));
  // The address is captured by value, since the reply comes after the caller's string may be gone.
  Http::Send({.url = url, .maxBodyBytes = kMaxPictureBytes},
             Guard(this, [this, url](const HttpResponse& response) { LoadImageCallBack(url, response); }));
}

void NetResMannager::LoadImageCallBack(const std::string& url, const HttpResponse& response) {
  SpriteRef sprite;
  std::optional<std::string> fault = PictureFault(response);
  // Decoded now rather than when first drawn, so that a damaged picture counts as a failure.
  std::optional<Bitmap> bitmap = fault ? std::nullopt : Bitmap::Decode(response.body);
  if (bitmap) {
    // Cached before the waiters are called, so one that asks for the same address again is
    // answered from the cache.
    sprite = allLoaedSprite_[url] = Sprite::Whole(Texture::FromBitmap(std::move(*bitmap), url));
  } else {
    // With no `fault` here, the size could be read but the decoding failed.
    CLoger::LogWarning(
        fmt::format("LoadSprite error,code:{0} request error : {1}", response.status, fault.value_or("not a picture")));
  }
  // Runs after a failure too. A list left behind would make Join take the address for one still
  // being fetched, and no later call would send a request.
  AnswerAll(loadingList_, url, sprite);
}

void NetResMannager::SetIcon(const std::string& url, Handle<Image> image) {
  if (url.empty() || !image) return;
  // A failed load hands over a null sprite, which replaces whatever the image showed.
  LoadSprite(url, Guard(image, [image](const SpriteRef& sprite) { image->SetSprite(sprite); }));
}

void NetResMannager::UpLoadPic(const std::string& url, std::string data, ReplyCallback onFinish) {
  PostServerForm(url, FormWithFile("Pic", std::move(data)), std::move(onFinish));
}

void NetResMannager::UpLoadFile(const std::string& url, std::string data, std::string fileName,
                                ReplyCallback onFinish) {
  // The file name serves as the name of the form field, where UpLoadPic uses the fixed "Pic".
  std::optional<HttpForm> form = FormWithFile(std::move(fileName), std::move(data));
  if (form) form->AddText("GameName", GameSettings::Text("productName"));
  PostServerForm(url, std::move(form), std::move(onFinish));
}

void NetResMannager::PostServerForm(const std::string& url, std::optional<HttpForm> form, ReplyCallback onFinish) {
  if (!form) return FunHelper::SafeInvoke(onFinish, false, "");
  CLoger::LogWarning("RequstServerHaveForm ---> " + url);
  Post({.url = url, .form = std::move(form)}, "RequstServerHaveForm <--- ", std::move(onFinish));
}

void NetResMannager::PostRequest(const std::string& url, std::string data, ReplyCallback onFinish) {
  CLoger::LogWarning("PostRequestServer ---> url:" + url + "    data:" + data);
  Post({.url = url, .body = std::move(data)}, "PostRequestServer <--- ", std::move(onFinish));
}

void NetResMannager::RequestWebServer(const std::string& url, ReplyCallback onFinish) {
  // The reply is not cached: calls made during the fetch share it, and a call after the answer
  // fetches again.
  if (!Join(requestRespones_, url, std::move(onFinish))) return;
  CLoger::LogWarning("start DownloadFile ---> " + url);
  Http::Send({.url = url}, Guard(this, [this, url](const HttpResponse& response) {
               AnswerAll(requestRespones_, url, response.Succeeded(), response.Succeeded() ? response.body : "");
             }));
}
