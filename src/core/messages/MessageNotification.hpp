#pragma once

#include "core/messages/Message.hpp"

namespace driftshot {

class Image;

/// A piece of news, with a picture from the web if it has one.
class MessageNotification : public Message {
 public:
  void Show(Action onComplete) override;
  void SetData(std::string_view Tite, std::string_view message, const std::string& MessageImageURL);
  /// Hides the image if there is no picture to be had. The download ends with the window.
  static Routine LoadImageFromURL(std::string url, Ref<Image> cell);

  Ref<Image> MessageImage;
  Ref<Button> OverlayButton;
  Ref<Button> PositiveButton;
};

}  // namespace driftshot
