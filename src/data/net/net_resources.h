// Pictures and files from the web, and uploads to it. Every outcome is a callback on the main thread; nothing throws.
// Requests for an address that is already being fetched share that fetch.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "framework/services/service.h"
#include "platform/net/http.h"
#include "platform/render/sprite.h"

class Image;

class NetResMannager : public SingleObject<NetResMannager> {
 public:
  /// Takes null after a failure.
  using SpriteCallback = Callback<const SpriteRef&>;
  /// Takes whether it succeeded, and the reply. After a failure that is the error's text for a post, and "" for a GET.
  using ReplyCallback = Callback<bool, const std::string&>;

  /// A picture that was loaded before is answered before this returns.
  void LoadSprite(const std::string& url, SpriteCallback callBack);
  void SetIcon(const std::string& url, Handle<Image> image);
  void RemoveCache(const std::string& url) { allLoaedSprite_.erase(url); }

  // Without data or a form, these answer (false, "") at once.
  void UpLoadPic(const std::string& url, std::string data, ReplyCallback onFinish);
  void UpLoadFile(const std::string& url, std::string data, std::string fileName, ReplyCallback onFinish);
  void PostServerForm(const std::string& url, std::optional<HttpForm> form, ReplyCallback onFinish);

  void PostRequest(const std::string& url, std::string data, ReplyCallback onFinish);
  void RequestWebServer(const std::string& url, ReplyCallback onFinish);

 private:
  void LoadImageCallBack(const std::string& url, const HttpResponse& response);

  std::map<std::string, SpriteRef> allLoaedSprite_;
  std::map<std::string, std::vector<SpriteCallback>> loadingList_;
  std::map<std::string, std::vector<ReplyCallback>> requestRespones_;
};
