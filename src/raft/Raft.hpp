#pragma once

#include <array>
#include <string>
#include <vector>

#include "crew/TimedDamageTask.hpp"
#include "data/player/RaftBuild.hpp"
#include "engine/scene/Behaviour.hpp"

namespace driftshot {

class BoatSlot;
class Body;
class ShakeObject;
class SlotArange;
class SpriteRenderer;
class UI_FlashEffect;

/// Sits on every hull and on every piece, and keeps its health. A hull's also puts pieces, stickers and crew aboard.
/// Away from a battle only that is used. Each topic below has a source file of its own.
class Raft : public Component {
 public:
  /// A hull or a piece.
  enum class RaftType { Base, Part };
  enum class RaftSize { None, Small, Mid, Large };
  enum class MaterialType { Plastic, Wood, Metal };

  bool IsHull() const { return raftType == RaftType::Base; }
  /// Whether crew can stand on it: a hull, or a piece without a slope.
  bool HasFlatTop() const { return kPieceShapes.at(RaftID).hasFlatTop; }

  // A hull's contents. To put a whole build aboard, see raft/build/RaftAssembly.hpp.

  /// From left to right.
  std::vector<Ref<SlotArange>> Columns() const;
  /// Column by column, bottom cell first.
  std::vector<Ref<BoatSlot>> Cells() const;

  void AddRaftPiece(Ref<BoatSlot> slot, int raftMaterial, int slotCounter, int typeID, int teamIndex);
  /// Sticks sticker `stickerID`, or the first if there is no such one, on side `sticker` of the cell's piece.
  void AddRaftStickers(Ref<BoatSlot> slot, int sticker, int stickerID, float localPosX, float localPosY);
  void AddCrewMember(Ref<BoatSlot> slot, int crewID);
  void RemoveCrewMembers();

  /// Dresses a member in the skin that the player has equipped for it.
  void ApplySkins(int crewID);
  void ApplySkins(int crewID, const std::array<std::string, kRaftCrewSize>& equipedSkins);
  /// Hands the crew the weapons that the player has equipped.
  void EquipWeapons();

  /// Puts away what only the raft builder needs: the cells' markers, and the triggers of cells and stickers.
  void HideUI();
  void HideHealthbar() { hpObject->SetActive(false); }

  Ref<SpriteRenderer> ReturnRaftSpriteRenderer() const { return m_SpriteRend; }
  /// By crew id; an entry may be empty.
  const std::array<Ref<SceneObject>, kRaftCrewSize>& ReturnCrewMembers() const { return m_CrewMembers; }
  /// In the order of placing; those that have been destroyed since are empty.
  const std::vector<Ref<SceneObject>>& ReturnRaftPieces() const { return m_RaftPieces; }
  const std::vector<Ref<SceneObject>>& ReturnRaftStickers() const { return m_Stickers; }

  /// A random point under the hull for the seagull to throw at.
  Vec2 GetSeagullHitPosition() const;
  /// From `valueA` to `valueB` as `t` goes from `max` down to `min`.
  static float GetLerpValue(float valueA, float valueB, float t, float min, float max) {
    return Lerp(valueA, valueB, InverseLerp(max, min, t));
  }

  // Damage

  /// A piece passes 40% on to its hull if asked to. The first hull to sink ends all damage of the match.
  void SetDamage(float damage, bool applyDamageToHull);
  /// Breaks it at once. A hull takes its pieces and its crew down with it.
  void DestroyRaftPiece();
  /// On a hull: every piece loses that percentage of its full health.
  void DestroyAllRaftPiecesAtHit(float percentageDamage, bool applyDamageToHull);
  /// On a hull: kills the crew.
  void DestroyAllRaftCharactersAtHit();

  // Damage that comes later, or spreads

  void SetTimedDamage(float timedDmg, int timedDmgRound);
  void SetAcidRainDamage(float timedDmg, int timedDmgRound, float instantDamage);
  /// Also splashes whatever stands one unit behind the point.
  void SetTimedDamageBehind(float timedDmg, int timedDmgRound, float instantDamage, Vec2 point);
  /// Counts one turn down, and answers whether any damage struck.
  bool CheckForTimedDamage();
  /// Burns the neighbour on either side, at the height of the hit.
  void SetFireDamageFrontBehindPosition(float damage, Vec2 hitPosition);

  // Falling, after a piece has gone

  /// On a hull: lets all its pieces fall.
  void ArrangeRaftParts();
  /// Hands a piece to physics until it has lain still for a second.
  void SimulatyPhysics();

  /// Raised at every hit, with the share of its health that is left.
  Event<float> OnHit;

  // Set by the template

  RaftType raftType = RaftType::Base;
  RaftSize raftSize = RaftSize::None;
  MaterialType matType = MaterialType::Plastic;
  /// A piece's type id; 0 on a hull.
  int RaftID = 0;
  float maxHp = 100.f;
  Ref<SceneObject> hpObject;
  Ref<SceneObject> hpBar;
  Ref<SceneObject> HpBarRed;
  Ref<ShakeObject> ShakeObjectSC;
  Ref<ShakeObject> ShakeHealthbar;
  Ref<UI_FlashEffect> HealthFlashEffect;
  /// A hull's cells, in cell order.
  std::vector<Ref<SceneObject>> slotsUI;
  Template destroyEffect;
  /// A development switch: breaks it in the next frame.
  bool DestroyRaft = false;

  // Whose it is, and how it fares

  /// A piece's hull; empty on a hull.
  Ref<Raft> shipHull;
  int TeamIndex = 0;
  float hp = 0.f;
  bool isDestroyed = false;
  std::vector<TimedDamageTask> m_TimedDamage;

 private:
  // Raft.cpp
  void OnCreate() override;
  void Update() override;
  void FixedUpdate() override;
  void BreakIfOverhangLanded();

  // RaftDamage.cpp
  void FillSpecialAttack(float damage) const;
  void ShowHealth();
  Routine SlideRedBar();
  void HitEffects();
  void ReportDestruction();
  void SinkContents();
  void LeaveDebris() const;

  Ref<SpriteRenderer> m_SpriteRend;
  Ref<SceneObject> m_AcidEffect;

  std::array<Ref<SceneObject>, kRaftCrewSize> m_CrewMembers;
  std::vector<Ref<SceneObject>> m_RaftPieces;
  std::vector<Ref<SceneObject>> m_Stickers;
  bool m_IsEditable = true;

  /// The health before the last hit, from which the red bar slides.
  float m_RedHP = 0.f;
  RoutineHandle m_RedHpRoutine;
  bool m_RaftHullDestroyed = false;

  Ref<Body> _rig;
  /// In the first second of a fall, when lying still does not count yet.
  bool m_StartDelayCounter = false;
  float m_DelayCounter = 0.f;
  /// In the rest of a fall.
  bool isDynamic = false;
  /// How long it has lain still.
  float m_DelayCheck = 0.f;
};

}  // namespace driftshot
