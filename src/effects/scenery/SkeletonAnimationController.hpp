#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"

namespace driftshot {

class SpriteRenderer;

/// A crew figure that wears a numbered skin, and copies its pose from one of several animated skeletons.
class SkeletonAnimationController : public Component {
 public:
  using Skeleton = std::vector<Ref<SceneObject>>;

  struct SourceSkeletons {
    Ref<SceneObject> SourceTarget;
    Skeleton m_SourceSkeleton;
  };

  /// Fills the slots with the active bones at and below `target`, in hierarchy order.
  void GetSkeleton(Skeleton& emptySkeleton, SceneObject& target) const;
  static std::vector<Sprite> GetCharacterSprites(int skinIndex);
  void SetCharacterSkin(std::span<const Sprite> spriteSkin);
  static bool CheckMatchingName(std::span<const std::string> namesArray, std::string_view targetName);
  /// Takes over the source's pose, all but the place of its root.
  void CloneSkeleton();

  int SkinID = 0;
  /// Set this to have `SkinID` put on in the next late update.
  bool UpdateSkin = false;
  /// In the order of a skin's sprites.
  std::vector<Ref<SpriteRenderer>> SkinParts;
  int SourceIndex = 0;
  std::vector<SourceSkeletons> _SourceSkeletons;

 private:
  void OnStart() override;
  void LateUpdate() override;
  void CollectBones(SceneObject& object, Skeleton& bones) const;

  Skeleton m_RigSkeleton;
  std::vector<std::string> m_Bones = {"core",      "leg_r",  "leg_l", "body",      "arm_r",     "hand_r",
                                      "arm_l",     "hand_l", "head",  "eye_r",     "eyeball_r", "eye_l",
                                      "eyeball_l", "nose",   "mouth", "eyelid_lc1"};
};

}  // namespace driftshot
