/*
 * Turns avatar codes into pictures and a chosen photo into a code. LoadHeadPic checks the code,
 * then loads a built-in sprite, reads the photo from the cache folder, or downloads it and puts it
 * there. LocalCoustomHeadPic goes the other way: the phone saves a photo, AdoptPhoto encodes and
 * hashes it, and the code is handed out once the file is in the cache. Cache files are written by
 * DiskWriter, while the pictures themselves come through NetResMannager.
 */
#include "services/player/avatars.h"

#include "data/codec/encrypt_helper.h"
#include "data/files/file_helper.h"
#include "data/net/net_resources.h"
#include "data/player/player_data.h"
#include "defs/project_define.h"
#include "framework/assets/resource_manager.h"
#include "framework/config/app_configs.h"
#include "framework/nodes/util.h"
#include "platform/device/files_writer.h"
#include "platform/scene/log.h"
#include "services/device/sdk_manager.h"

namespace {

using PictureCallback = Callback<const SpriteRef&>;

constexpr char kPhotoExtension[] = ".jpg";
constexpr int kAvatarPhotoType = 2;

// Codes also come from other players, and end up in paths and addresses.
bool IsBuiltInName(std::string_view name) { return name.find_first_not_of("0123456789") == std::string_view::npos; }
// Only the lower-case spelling passes, so one hash cannot stand for two different file names or
// addresses.
bool IsPhotoName(std::string_view name) {
  return EncryptHelper::IsMD5(name) && name.find_first_of("ABCDEF") == std::string_view::npos;
}

std::string CachePath(const std::string& md5) { return ProjectDefine::HeadPicLocalCacheDir() + md5 + kPhotoExtension; }

/// Hands the picture to the disk's writer. `then` learns at a later frame whether it is in the cache; a failure is
/// logged.
void StoreInCache(const std::string& md5, std::string jpeg, Callback<bool> then = nullptr) {
  // The task owns its path, bytes and callback, since it runs after this function has returned.
  DiskWriter::Hand([file = CachePath(md5), jpeg = std::move(jpeg), then]() -> DiskWriter::Reply {
    // Any failure becomes a reply of false instead of leaving the writer's task.
    try {
      FileHelper::WriteAllBytes(file, jpeg);
      Util::SetFileLastAccessTime(file, DateTime::Now());
    } catch (...) {
      Log::Caught("the avatar cache");
      return [then] { then(false); };
    }
    return [then] { then(true); };
  });
}

void LoadCached(const std::string& md5, const PictureCallback& callback) {
  NetResMannager::I().LoadSprite(Util::ToLocalWebUrl(CachePath(md5)), [md5, callback](const SpriteRef& sprite) {
    callback(sprite);
    // Renewed at each read, as after each write, so the file's access time tells when the avatar
    // was last used.
    Util::SetFileLastAccessTime(CachePath(md5), DateTime::Now());
  });
}

void Download(const std::string& md5, const PictureCallback& callback) {
  // With no server there is nowhere to ask, and the callback does not run.
  if (AppConfigs::I().ResServerIp.empty()) return;
  const std::string url = ProjectDefine::DownloadHeadPicUrl() + md5 + kPhotoExtension;
  NetResMannager::I().LoadSprite(url, [md5, callback](const SpriteRef& sprite) {
    if (!sprite) return;
    // The file is named after the code that was asked for, not after a new hash of the encoded
    // bytes, so the next LoadHeadPic finds it. The picture is shown without waiting for the disk.
    if (const Bitmap* pixels = sprite->texture->Pixels()) StoreInCache(md5, pixels->EncodeJpeg());
    callback(sprite);
  });
}

void AdoptPhoto(const std::string& url, const Callback<bool, const std::string&>& callback) {
  // Every photo is saved under the same temporary name, so the loader could otherwise hand back
  // the previous one.
  NetResMannager::I().RemoveCache(url);
  NetResMannager::I().LoadSprite(url, [callback](const SpriteRef& sprite) {
    const Bitmap* pixels = sprite ? sprite->texture->Pixels() : nullptr;
    if (!pixels) return;
    const std::string jpeg = pixels->EncodeJpeg();
    // Hashes the very bytes that go into the cache, so the code matches the file's content.
    const std::string md5 = EncryptHelper::MD5Bytes(jpeg);
    StoreInCache(md5, jpeg, [callback, md5](bool isKept) {
      // The code is given out only after the write has succeeded; a failed write ends without a
      // call.
      if (isKept) callback(true, std::string(ProjectDefine::CustomHeadPic) + md5);
    });
  });
}

}  // namespace

void PCF::LoadHeadPic(PictureCallback callback, std::string headPicPath) {
  const std::string code = headPicPath.empty() ? PlayerData::r().HeadPic : std::move(headPicPath);
  // A code needs its one-character prefix and at least one more. A bare "0" therefore calls back
  // with null, while "012" asks for the built-in picture "12".
  if (code.size() < 2) return callback(nullptr);

  const std::string name = code.substr(1);
  // The name is checked before it becomes part of a path. A code with another prefix or a
  // malformed name falls through both branches, and nothing is called.
  if (code.starts_with(ProjectDefine::LocalHeadPic) && IsBuiltInName(name)) {
    ResourceManager::I().LoadAsset<Sprite>(std::string(ProjectDefine::SysHeadPicPath), name, callback);
  } else if (code.starts_with(ProjectDefine::CustomHeadPic) && IsPhotoName(name)) {
    // Only a regular file counts as cached; anything else at that path leads to a download.
    const bool isCached = FileHelper::GetFileType(CachePath(name)) == FileHelper::FileType::File;
    isCached ? LoadCached(name, callback) : Download(name, callback);
  }
}

void PCF::LocalCoustomHeadPic(Callback<bool, const std::string&> callback) {
  const std::string file = ProjectDefine::GameTempTextureDir() + std::string(ProjectDefine::GameTempTextureName);
  SDKManager::I().TakePhoto(kAvatarPhotoType, file,
                            [file, callback] { AdoptPhoto(Util::ToLocalWebUrl(file), callback); });
}
