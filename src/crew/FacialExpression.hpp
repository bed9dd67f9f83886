/*
 * Dresses the eye and mouth renderers of a substitute face with the sprites of one entry in a list
 * of faces. Sprites and renderers are matched by position.
 */
#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.hpp"

namespace driftshot {

/// A face that stands in for a crew member's own eyes and mouth.
class FacialExpression : public Component {
 public:
  struct FacialList {
    std::vector<Sprite> EyesSprites;
    std::vector<Sprite> MouthSprites;
  };

  // An index into `_FacialList`, so the scared face has to stay the first entry.
  static constexpr int kScared = 0;

  void InitFacialExpression(int FacialIndex) {
    const FacialList& face = _FacialList.at(FacialIndex);
    Dress(EyeRendere_L, face.EyesSprites);
    Dress(EyeRendere_R, face.EyesSprites);
    Dress(MouthRenderer, face.MouthSprites);
  }

  std::vector<FacialList> _FacialList;
  std::vector<Ref<SpriteRenderer>> EyeRendere_L;
  std::vector<Ref<SpriteRenderer>> EyeRendere_R;
  std::vector<Ref<SpriteRenderer>> MouthRenderer;

 private:
  // Each renderer needs a sprite at its own position: too few make `at` throw, while spare ones
  // are ignored. Both eyes draw on the same list.
  static void Dress(const std::vector<Ref<SpriteRenderer>>& renderers, const std::vector<Sprite>& sprites) {
    for (std::size_t k = 0; k < renderers.size(); ++k) renderers[k]->SetSprite(sprites.at(k));
  }
};

}  // namespace driftshot
