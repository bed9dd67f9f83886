/*
 * Exchanges sprites or colours on UI elements in answer to presses, a flag or a page index.
 */
#include "effects/widgets/Swaps.hpp"

#include "engine/base/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

void SpriteSwap::OnStart() {
  // Remembers the pictures as they are at the start; a release restores these, even if an image
  // was given another since.
  for (const Ref<Image>& image : Images) m_MouseUpSprites.push_back(image->GetSprite());
}

void SpriteSwap::OnPointerUp(const PointerEvent&) {
  Log::Info("mouse UP");
  Show(m_MouseUpSprites);
}

void SpriteSwap::Show(const std::vector<Sprite>& sprites) {
  for (std::size_t i = 0; i < Images.size(); ++i) Images[i]->SetSprite(sprites.at(i));
}

void ColorSwap::SwapColor(bool value) {
  const Color color = value ? ActiveColor : PassiveColor;
  if (MediaElement == MediaType::Image) {
    Object().Get<Image>()->SetColor(color);
  } else {
    Object().Get<Label>()->SetColor(color);
  }
}

void UI_Swipe::SwipeImage(int index) {
  // Every image needs a sprite at this index, or at() throws.
  for (const Images& image : _Images) image.ImageUI->SetSprite(image._Sprites.SwipSprites.at(index));
}

}  // namespace driftshot
