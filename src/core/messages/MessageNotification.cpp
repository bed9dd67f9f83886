/*
 * Shows a heading and, when an address is given, a picture that a routine fetches after the text
 * has been written. Both buttons close the window alike.
 */
#include "core/messages/MessageNotification.hpp"

#include "core/tools/ImageDownload.hpp"
#include "engine/render/Pixels.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace driftshot {

void MessageNotification::Show(Action onComplete) {
  OnComplete = std::move(onComplete);
  for (const Ref<Button>& button : {OverlayButton, PositiveButton}) button->onClick.Add(this, OnComplete);
}

void MessageNotification::SetData(std::string_view Tite, std::string_view message, const std::string& MessageImageURL) {
  WriteHeading(Tite, message);
  Reveal(MessageImage, !MessageImageURL.empty());
  if (!MessageImageURL.empty()) StartRoutine(LoadImageFromURL(MessageImageURL, MessageImage));
}

// The parameters are values because the routine goes on after SetData has returned, when a
// reference to the caller's string could dangle.
Routine MessageNotification::LoadImageFromURL(std::string url, Ref<Image> cell) {
  co_await GameTools::WaitAFrameIfOffline();
  std::optional<Pixels> picture;
  co_await GameTools::DownloadPicture(url, picture);

  Reveal(cell, picture.has_value());
  if (picture) cell->SetSprite(Sprite::FromPixels(std::move(*picture), Vec2(0.f)));
}

}  // namespace driftshot
