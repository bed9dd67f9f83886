#pragma once

#include <vector>

#include "effects/Configured.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Pointer.hpp"

namespace driftshot {

class Image;

struct SpriteSwapSettings {
  /// One for each image.
  std::vector<Sprite> MouseDownSprites;
  std::vector<Ref<Image>> Images;
};

/// Gives images other pictures while its object is pressed.
class SpriteSwap : public Configured<SpriteSwapSettings>, public PressHandler {
 public:
  using Configured::Configured;

 private:
  void OnStart() override;
  void OnPointerDown(const PointerEvent&) override { Show(MouseDownSprites); }
  void OnPointerUp(const PointerEvent&) override;
  void Show(const std::vector<Sprite>& sprites);

  std::vector<Sprite> m_MouseUpSprites;
};

struct ColorSwapSettings {
  /// Both kinds of text are a `Label`.
  enum class MediaType { Image, RichText, Text };

  MediaType MediaElement = MediaType::Image;
  Color ActiveColor;
  Color PassiveColor;
};

/// Gives the image or label on its object one of two colours, such as for a toggle's state.
class ColorSwap : public Configured<ColorSwapSettings> {
 public:
  using Configured::Configured;

  void SwapColor(bool value);
};

struct UI_SwipeSettings {
  /// An image, and the pictures that it can show.
  struct Images {
    struct Sprites {
      std::vector<Sprite> SwipSprites;
    };

    Ref<Image> ImageUI;
    Sprites _Sprites;
  };

  std::vector<Images> _Images;
};

/// Turns several images to the same page of their pictures.
class UI_Swipe : public Configured<UI_SwipeSettings> {
 public:
  using Configured::Configured;

  void SwipeImage(int index);
};

}  // namespace driftshot
