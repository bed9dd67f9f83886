/*
 * Dresses a crew member and gives it its face, tint, animations and voice. A skin id picks the
 * sprites, the extra part and the body type, and the body type in turn picks the bone lifts and
 * the voice. Sorting orders are added to rather than set, so a member goes through
 * SetCharacterSkin once, to be moved into its own band, and changes skin afterwards through
 * UpdateCharacterSkin, which leaves the orders alone.
 */
#include "battle/Career.hpp"
#include "battle/Sides.hpp"
#include "core/sound/SoundManager.hpp"
#include "crew/CrewAnimation.hpp"
#include "crew/CrewLinks.hpp"
#include "crew/CrewMember.hpp"
#include "crew/CrewMemberHelper.hpp"
#include "crew/CrewSkins.hpp"
#include "crew/FacialExpression.hpp"
#include "crew/Opponent.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/animation/Animator.hpp"

namespace driftshot {
namespace {

/// Each member of a crew draws in a band of sorting orders of its own, this wide.
constexpr int kSortingBand = 100;
// In steps of the pulse counter per second: the way from 0 to 1 takes half a second, and there and
// back one second.
constexpr float kAcidPulseSpeed = 2.f;

/// What goes with a body type. The lifts are along the spine, in its units.
struct Physique {
  std::string_view name;
  float bodyLift;
  float headLift;
  // A pointer to a member needs no SoundManager to exist yet, so the table can be a compile-time
  // constant; VoiceOf applies it to the live instance.
  SoundManager::Voice SoundManager::Voices::*voice;
};

// The row number is the value of `BodyType`: PhysiqueOf indexes by it and SetBodyType casts a row
// number back to it, so the rows must stay in the order of that enum.
constexpr std::array<Physique, 4> kPhysiques = {{
    {"Baby", 0.f, 0.f, &SoundManager::Voices::_Kid},
    {"Standard", 0.35f, 0.65f, &SoundManager::Voices::_Male},
    {"Woman", 0.35f, 0.65f, &SoundManager::Voices::_Female},
    {"Big", 0.45f, 0.7f, &SoundManager::Voices::_Big},
}};

const Physique& PhysiqueOf(CrewMember::BodyType type) { return kPhysiques[static_cast<int>(type)]; }

const SoundManager::Voice& VoiceOf(CrewMember::BodyType type) {
  return SoundManager::Instance()._Voices.*PhysiqueOf(type).voice;
}

// An id without sprites becomes the default. WearSprites would otherwise change nothing, and the
// member would go on wearing its earlier skin.
std::string DrawnSkinOrDefault(const std::string& skinId) {
  return CrewSkinSprites(skinId).empty() ? kDefaultAvatar : skinId;
}

void RaiseOrder(Renderer& renderer, int by) { renderer.SetSortingOrder(renderer.SortingOrder() + by); }

}  // namespace

// Until the tutorial is finished, an opponent keeps the sprites it already has. OpponentSkin may
// return an empty id, which SetCharacterSprites turns into the default skin.
void CrewMember::DressForBattle() {
  if (m_TeamIndex == kPlayerSide) {
    SetCharacterSprites(Locate::Player().UserVars.EquipedCharSkins.at(m_CrewID));
  } else if (Career::IsTutorialFinished()) {
    SetCharacterSprites(OpponentSkin(m_CrewID));
  }
}

void CrewMember::SetCharacterSprites(const std::string& skinId) {
  const std::string skin = DrawnSkinOrDefault(skinId);
  SetCharacterSkin(CrewSkinSprites(skin), skin);
  SetBodyType(skin);
}

// Member 2 has 200 added to the order of its skin parts and props. A second call would add the
// band again and lift the member into that of another.
void CrewMember::SetCharacterSkin(std::span<const Sprite> spriteSkin, const std::string& id) {
  WearSprites(spriteSkin);
  for (const auto& renderers : {SkinParts, Props}) {
    for (const auto part : renderers) RaiseOrder(*part, kSortingBand * m_CrewID);
  }
  Object().Get<CrewMemberHelper>()->SpawnCrewExtraParts(id);
}

void CrewMember::UpdateCharacterSkin(const std::string& skinId) {
  const std::string skin = DrawnSkinOrDefault(skinId);
  Object().Get<CrewMemberHelper>()->SpawnCrewExtraParts(skin);
  WearSprites(CrewSkinSprites(skin));
  SetBodyType(skin);
}

// Pairs sprites with parts by position, up to the shorter of the two lists; parts beyond that keep
// what they wore.
void CrewMember::WearSprites(std::span<const Sprite> sprites) {
  for (std::size_t k = 0; k < std::min(sprites.size(), SkinParts.size()); ++k) SkinParts[k]->SetSprite(sprites[k]);
}

// A type name that is not in the table leaves the earlier body type in force.
void CrewMember::SetBodyType(const std::string& skinId) {
  const auto found = std::ranges::find(kPhysiques, Locate::Services().GetUserSkinType(skinId), &Physique::name);
  if (found != kPhysiques.end()) _BodyType = static_cast<BodyType>(found - kPhysiques.begin());
  ApplyBoneOffsets();
}

// The extra part and the body type change at once, but the sprites are only returned: the caller
// has to put them on for the three to match.
std::vector<Sprite> CrewMember::GetRandomCharacterSprites() {
  const auto skins = CrewSkinIds();
  const std::string& skin = skins.at(Random::Index(skins.size() - 1));
  m_Helper->SpawnCrewExtraParts(skin);
  SetBodyType(skin);
  return CrewSkinSprites(skin);
}

// An unknown id falls back to 0, the place of the first skin.
int CrewMember::GetSkinIndexBySkinID(std::string_view skinID) {
  const auto skins = CrewSkinIds();
  const auto found = std::ranges::find(skins, skinID);
  return found == skins.end() ? 0 : static_cast<int>(found - skins.begin());
}

// Adding the same value to each sprite keeps their order among themselves, and a later call with
// the negated value takes the shift back. Hidden sprites are shifted too, so that they fit in once
// they are shown.
void CrewMember::SetSpriteLayer(int incValue, std::string_view sortingName) {
  for (const auto sprite : Object().GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
    sprite->SetSortingLayer(sortingName);
    RaiseOrder(*sprite, incValue);
  }
}

// An object's own orders count from the start of the band: a part at order 5 on member 2 ends up
// at 205. Use it once on a freshly made object, after the skin has been moved to its band, because
// a second call would add the start again.
void CrewMember::SortWithSkin(const SceneObject& object) const {
  // The skin's hindmost sprite starts at order 0, so its order is the start of the band.
  const SpriteRenderer& hindmost = *SkinParts.front();
  for (const auto renderer : object.GetAllInChildren<Renderer>(Inactive::Include)) {
    renderer->SetSortingLayer(hindmost.GetSortingLayer());
    RaiseOrder(*renderer, hindmost.SortingOrder());
  }
}

void CrewMember::ApplyBoneOffsets() {
  const Physique& physique = PhysiqueOf(_BodyType);
  if (physique.bodyLift == m_BodyLift && physique.headLift == m_HeadLift) return;

  // The animations move only the bones' children, so a lift stays until the body type changes.
  const auto lift = [](Ref<SceneObject> bone, float by) {
    bone->SetLocalPosition(bone->LocalPosition() + Vec3(by, 0.f, 0.f));
  };
  // Only the difference from the lift already in place is added. From Standard to Big the body
  // moves by 0.45 - 0.35 = 0.1 and the head and arms by 0.7 - 0.65 = 0.05; from Big to Baby the
  // full 0.45 and 0.7 come off again.
  lift(_sockets.BodyBone, physique.bodyLift - m_BodyLift);
  for (const auto bone : {_sockets.HeadBone, _sockets.LeftArm, _sockets.RightArm}) {
    lift(bone, physique.headLift - m_HeadLift);
  }
  // These must change together with the bones, since the next call measures from them; otherwise
  // the lifts would pile up.
  m_BodyLift = physique.bodyLift;
  m_HeadLift = physique.headLift;
}

// True puts the scared face on and hides the member's own eyes and mouth; false does the reverse.
// A dead member keeps the face it has.
void CrewMember::SetFacialExpression(bool state) {
  if (isDead) return;
  for (const auto socket : {_sockets.LeftEye_socket, _sockets.RightEye_socket, _sockets.mouth_socket}) {
    if (socket) socket->SetActive(!state);
  }
  // The handle doubles as the record of whether the face is on, so asking twice for the same state
  // neither makes a second face nor destroys a missing one.
  if (state == static_cast<bool>(m_FacialExpression)) return;
  if (!state) return std::exchange(m_FacialExpression, nullptr)->Destroy();

  m_FacialExpression = CrewLinks::Templates().FacialExpression.Instantiate({_sockets.head_socket});
  m_FacialExpression->Get<FacialExpression>()->InitFacialExpression(FacialExpression::kScared);
  SortWithSkin(*m_FacialExpression);
}

// Swings the tint between pure green at counter 0 and white at 1, by moving red and blue together.
// It advances by one frame's time, so it has to be called every frame while the acid lasts.
void CrewMember::PulseWithAcid() {
  const float end = m_AcidEffectInc ? 1.f : 0.f;
  m_AcidEffectCounter = MoveTowards(m_AcidEffectCounter, end, kAcidPulseSpeed * Time::Delta());
  // The exact comparison relies on MoveTowards stopping on the end value instead of passing it.
  if (m_AcidEffectCounter == end) m_AcidEffectInc = !m_AcidEffectInc;
  TintSkin({m_AcidEffectCounter, 1.f, m_AcidEffectCounter});
}

void CrewMember::TintSkin(Color color) {
  for (const auto part : SkinParts) part->SetColor(color);
}

void CrewMember::SetWinAnimation() { anim->SetTrigger(CrewAnimation::Win); }

void CrewMember::SetWinAnimation(float timer) {
  After(timer, [this] { SetWinAnimationInvoke(); });
}

// Restarts the current state of each looping layer at a random point of its clip, so that members
// playing the same clip do not move in step.
void CrewMember::SetAnimationRandomness() {
  RandomGenerator random = Random::NewGenerator();
  for (int layer = 0; layer < CrewAnimation::kLoopingLayers; ++layer) {
    const AnimationState& state = anim->CurrentState(layer);
    anim->Play(state.name, random.Value() * state.clip.length);
  }
}

void CrewMember::HideHealthbar() {
  if (hpObject) hpObject->SetActive(false);
}

void CrewMember::PlayFireSounds() {
  SoundManager& sounds = SoundManager::Instance();
  if (m_Helper->WeaponAbility == WeaponAbility::Laser && ShootWithWeapon(m_TeamIndex)) {
    sounds.PlayRandomSound(sounds._Sfx.LaserShotSound);
  } else {
    sounds.PlayWeaponSound(sounds._Sfx.ProjectileShotSound, m_CurWeaponID);
  }
}

void CrewMember::PlayCrewMemberSound() {
  SoundManager::Instance().PlayRandomSound(VoiceOf(_BodyType).FireAudio, MixerGroup::Voice);
}

// Health is read here, so call it after the damage has been taken off. Death outranks a headshot:
// a fatal headshot plays the dying cry.
void CrewMember::PlayHurtVoice(bool isHeadshot) {
  const SoundManager::Voice& voice = VoiceOf(_BodyType);
  const ClipSet& cry = health <= 0.f ? voice.DieAudio : isHeadshot ? voice.HitHardAudio : voice.HitAudio;
  SoundManager::Instance().PlayRandomSound(cry, MixerGroup::Voice);
}

}  // namespace driftshot
