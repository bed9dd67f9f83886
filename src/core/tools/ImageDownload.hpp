#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include "engine/render/Pixels.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/timing/Routine.hpp"

namespace driftshot {

class Image;

/// Pictures from the web. Only verified HTTPS is fetched, and stopping a routine cancels its download.
/// A failure is silent: the image stays transparent, and no callback runs.
namespace GameTools {

/// Shows the copy on the device, or else downloads `path` plus ".png", fades it in and keeps a copy.
Routine LoadImageFromServerURL(std::string path, Ref<Image> cell);
/// `OnComplete` runs as the picture begins to fade in.
Routine LoadImageFromURL(std::string url, Ref<Image> cell, Action OnComplete = {});
Routine LoadSpriteFromURL(std::string url, std::function<void(Sprite)> OnSucces);

/// For another routine to await: leaves the picture in `result`, or nothing.
Routine DownloadPicture(std::string url, std::optional<Pixels>& result);
Routine WaitAFrameIfOffline();

/// The folder of the player's files, ending in a slash.
std::string PersistantDataPath();
std::string ConstructURL(std::string_view path);
/// Where the copy of an address is kept, without the extension: always directly in the player's folder.
std::string CachePathOf(std::string_view address);

// The copies. Each path leaves out the ".png".

void m_saveImage(const std::string& path, std::string_view imageBytes);
Sprite m_loadImage(const std::string& path);
/// Nothing for bytes that are no picture.
std::optional<Pixels> m_convertBytesToTexture(std::string_view bytes);

}  // namespace GameTools

}  // namespace driftshot
