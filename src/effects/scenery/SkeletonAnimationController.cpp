/*
 * Makes a rig copy the pose of one of several source skeletons every frame. OnStart fills a list
 * of bones for the rig and for each source, all as long as m_Bones, and LateUpdate then copies the
 * pose slot by slot from the source at SourceIndex.
 */
#include "effects/scenery/SkeletonAnimationController.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

void SkeletonAnimationController::OnStart() {
  m_RigSkeleton.assign(m_Bones.size(), {});
  GetSkeleton(m_RigSkeleton, Object());
  for (SourceSkeletons& source : _SourceSkeletons) {
    source.m_SourceSkeleton.assign(m_Bones.size(), {});
    GetSkeleton(source.m_SourceSkeleton, *source.SourceTarget);
  }
  SetCharacterSkin(GetCharacterSprites(SkinID));
}

void SkeletonAnimationController::LateUpdate() {
  // The flag is cleared as it is read, so setting it once loads the skin once.
  if (std::exchange(UpdateSkin, false)) SetCharacterSkin(GetCharacterSprites(SkinID));
  CloneSkeleton();
}

void SkeletonAnimationController::GetSkeleton(Skeleton& emptySkeleton, SceneObject& target) const {
  Skeleton bones;
  CollectBones(target, bones);
  // Surplus bones are dropped, and slots without a bone stay empty, which CloneSkeleton skips.
  std::copy_n(bones.begin(), std::min(bones.size(), emptySkeleton.size()), emptySkeleton.begin());
}

void SkeletonAnimationController::CollectBones(SceneObject& object, Skeleton& bones) const {
  // Slots follow the order of this walk, parent before child, not that of m_Bones, so the rig and
  // its sources must hold their bones in the same tree order. An inactive child is left out with
  // all below it.
  if (CheckMatchingName(m_Bones, object.Name())) bones.push_back(object);
  for (const Ref<SceneObject>& child : object.Children()) {
    if (child->ActiveSelf()) CollectBones(*child, bones);
  }
}

std::vector<Sprite> SkeletonAnimationController::GetCharacterSprites(int skinIndex) {
  // Skin 3 is looked up as CrewSkins/Crew_Skin_03.
  return Sprite::AllIn(fmt::format("CrewSkins/Crew_Skin_{:02}", skinIndex));
}

void SkeletonAnimationController::SetCharacterSkin(std::span<const Sprite> spriteSkin) {
  for (size_t i = 0; i < std::min(SkinParts.size(), spriteSkin.size()); ++i) SkinParts[i]->SetSprite(spriteSkin[i]);
}

bool SkeletonAnimationController::CheckMatchingName(std::span<const std::string> namesArray,
                                                    std::string_view targetName) {
  return std::ranges::find(namesArray, targetName) != namesArray.end();
}

void SkeletonAnimationController::CloneSkeleton() {
  const Skeleton& source = _SourceSkeletons.at(SourceIndex).m_SourceSkeleton;
  for (size_t slot = 0; slot < m_RigSkeleton.size(); ++slot) {
    const Ref<SceneObject>& bone = m_RigSkeleton[slot];
    if (!bone || !source[slot]) continue;
    bone->SetLocalEuler(source[slot]->LocalEuler());
    bone->SetLocalScale(source[slot]->LocalScale());
    // The first bone found keeps its own position, so the source's place does not move the rig.
    if (slot > 0) bone->SetLocalPosition(source[slot]->LocalPosition());
  }
}

}  // namespace driftshot
