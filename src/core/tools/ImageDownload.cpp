/*
 * Downloads pictures over several frames and shows them in image cells or hands them to a
 * callback. Each loading routine awaits DownloadPicture, which polls once a frame until the
 * response callback has run. Only LoadImageFromServerURL uses copies on disk: it looks there first
 * and saves what it downloads. Because a cell can be destroyed during a wait, it is checked again
 * before the picture is shown.
 */
#include "core/tools/ImageDownload.hpp"

#include <filesystem>

#include "core/ActionQueue.hpp"
#include "core/GameManager.hpp"
#include "core/tools/Files.hpp"
#include "engine/host/Device.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"

namespace driftshot::GameTools {
namespace {

constexpr std::string_view kExtension = ".png";
constexpr float kFadeSeconds = 0.2f;

std::string FileOf(std::string_view path) { return std::string(path).append(kExtension); }

Tween FadeIn(Ref<Image> cell, Pixels picture) {
  cell->SetSprite(Sprite::FromPixels(std::move(picture), Vec2(0.f)));
  return TweenAlpha(cell, 1.f, kFadeSeconds);
}

// The callback writes through both references, so they must outlive the transfer.
HttpTransfer RequestPicture(const std::string& url, std::optional<Pixels>& result, bool& answered) {
  return Service<HttpClient>().Send({.url = url}, [&](const HttpResponse& response) {
    if (response.IsSuccess()) result = m_convertBytesToTexture(response.body);
    // Set for failures too, or the waiting loop would never end; an empty result is what marks a
    // failure.
    answered = true;
  });
}

}  // namespace

Routine DownloadPicture(std::string url, std::optional<Pixels>& result) {
  bool answered = false;
  // Declared after the flag, so that it is destroyed before it if the routine is stopped.
  const HttpTransfer transfer = RequestPicture(url, result, answered);
  while (!answered) co_await NextFrame();
}

// Waits one frame at most, not until the connection returns; the request is then sent regardless.
Routine WaitAFrameIfOffline() {
  if (!Service<Device>().IsInternetReachable()) co_await NextFrame();
}

Routine LoadImageFromServerURL(std::string path, Ref<Image> cell) {
  const std::string cachePath = CachePathOf(path);
  if (const Sprite cached = m_loadImage(cachePath)) co_return cell->SetSprite(cached);

  cell->SetAlpha(0.f);
  const std::string url = ConstructURL(path);
  GameManager::Log("URL Path: {}", url);
  co_await WaitAFrameIfOffline();
  std::optional<Pixels> picture;
  co_await DownloadPicture(url, picture);
  if (!picture) co_return;

  // Encoding must come before the move below, which gives the pixels away. The copy is saved even
  // if the cell is gone by now.
  m_saveImage(cachePath, EncodePng(*picture));
  if (cell) FadeIn(cell, std::move(*picture));
}

Routine LoadImageFromURL(std::string url, Ref<Image> cell, Action OnComplete) {
  cell->SetAlpha(0.f);
  std::optional<Pixels> picture;
  co_await DownloadPicture(url, picture);
  if (picture && cell) FadeIn(cell, std::move(*picture)).OnStart(std::move(OnComplete));
}

Routine LoadSpriteFromURL(std::string url, std::function<void(Sprite)> OnSucces) {
  std::optional<Pixels> picture;
  co_await DownloadPicture(url, picture);
  // The callback must not be empty, as calling an empty std::function throws.
  if (picture) OnSucces(Sprite::FromPixels(std::move(*picture), Vec2(0.f)));
}

std::string PersistantDataPath() {
  const std::filesystem::path& folder = Service<KeyValueStore>().Folder();
  // Joining with an empty path adds the trailing separator that CachePathOf relies on. Without a
  // folder, the working directory is used.
  return ((folder.empty() ? "." : folder) / "").string();
}

std::string ConstructURL(std::string_view path) { return FileOf(path); }

std::string CachePathOf(std::string_view address) { return PersistantDataPath() + EscapeUrlComponent(address); }

// A failed write is only logged, so the picture just downloaded can still be shown.
void m_saveImage(const std::string& path, std::string_view imageBytes) {
  try {
    WriteWholeFile(FileOf(path), imageBytes);
    GameManager::Log("Saved Data to: {}", path);
  } catch (const std::exception& failure) {
    GameManager::LogWarning("Failed To Save Data to: {}", path);
    GameManager::LogWarning("Error: {}", failure.what());
  }
}

// An empty sprite stands for a missing, unreadable or undecodable copy alike, and makes
// LoadImageFromServerURL download the picture.
Sprite m_loadImage(const std::string& path) {
  const std::string file = FileOf(path);
  try {
    if (!std::filesystem::exists(std::filesystem::path(path).parent_path())) {
      GameManager::LogWarning("Directory does not exist {}", path);
    } else if (!std::filesystem::exists(file)) {
      GameManager::Log("File does not exist");
    } else if (std::optional<Pixels> picture = m_convertBytesToTexture(ReadWholeFile(file))) {
      GameManager::Log("Loaded Data from: {}", file);
      return Sprite::FromPixels(std::move(*picture));
    }
  } catch (const std::exception& failure) {
    GameManager::LogWarning("Failed To Load Data from: {}", file);
    GameManager::LogWarning("Error: {}", failure.what());
  }
  return {};
}

std::optional<Pixels> m_convertBytesToTexture(std::string_view bytes) { return DecodeImage(bytes); }

}  // namespace driftshot::GameTools
