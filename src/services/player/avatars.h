// Avatar pictures by their code: "0" and a number for a built-in picture, "1" and the MD5 of its JPEG file for a photo.
// Photos are kept in a cache folder, and fetched from the asset server when they are not there.
#pragma once

#include <string>

#include "core/callback.h"
#include "platform/render/sprite.h"

namespace PCF {

/// Calls back with the picture, or with null when it is missing or damaged. There is no call for a code that names no
/// picture, nor after a failed download. The empty code stands for the player's own. Guard a callback that uses a
/// screen.
void LoadHeadPic(Callback<const SpriteRef&> callback, std::string headPicPath = {});

/// Lets the player choose a photo, and calls back with true and its code. There is no call without a photo.
void LocalCoustomHeadPic(Callback<bool, const std::string&> callback);

}  // namespace PCF
