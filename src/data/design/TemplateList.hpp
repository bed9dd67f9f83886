#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Template.hpp"

namespace driftshot {

struct AI_PremadeRafts;
struct WorldMap_SO;
enum class LeaderboardRank;

/// The registry of everything that the game makes while it runs. The scenes fill it in; the rules only read it.
struct TemplateList {
  /// Something that a crew skin wears on top of its body parts.
  struct CrewExtraParts {
    enum class ParentSocket { Head, Body };

    ParentSocket _ParentSocket = ParentSocket::Head;
    Template Prefab;
    Vec3 LocalPosition{0.f};
    Vec3 LocalRotation{0.f};
    Vec3 LocalScale{1.f};
  };

  /// What the raft builder lets the player drag.
  struct RaftBuildUI {
    std::vector<Template> woodPiecesUI;
    std::vector<Template> plasticPiecesUI;
    std::vector<Template> metalPiecesUI;
    std::vector<Template> stickersUI;
    /// Saved rafts name a sticker by its place in this list, so it may only ever grow at the end.
    std::vector<Template> stickerIcons;
    std::vector<Template> WoodRaftSizeUI;
    std::vector<Template> PlasticRaftSizeUI;
    std::vector<Template> MetalRaftSizeUI;
    Template CharactersEdgePosition;
  };

  /// The hull of a material (0 plastic, 1 wood, 2 metal) and a size (0 to 2). Anything else is logged and gives none.
  Template GetRaftHullBySize(int material, int size) const;

  /// The piece of a material and a shape (0 to 6). Anything else is logged and gives none.
  Template GetRaftPieceByID(int material, int id) const;

  /// The same two entries, for filling them in.
  Template& Hull(int material, int size);
  Template& Piece(int material, int id);

  /// The booster projectile whose name holds the id, or none; an empty id names none.
  Template ReturnProjectilePrefab(std::string_view itemID) const;

  /// The weapon whose name is part of the skin's id, or else the first weapon.
  Template ReturnWeaponPrefab(std::string_view itemID) const;

  Sprite GetRankingIcon(LeaderboardRank rankType) const;

  // Plastic rafts
  bool showPlastic = false;
  Template HullPlastic4X3;
  Template HullPlastic5X3;
  Template HullPlastic6X4;
  Template Box_Plastic_1x1;
  Template Box_Plastic_1x1_TL;
  Template Box_Plastic_1x1_TR;
  Template Box_Plastic_1x2;
  Template Box_Plastic_1x2_TL;
  Template Box_Plastic_1x2_TR;
  Template Box_Plastic_LShape;

  // Wood rafts
  bool showWood = false;
  Template HullWood4X3;
  Template HullWood5X3;
  Template HullWood6X4;
  Template Box_Wood_1x1;
  Template Box_Wood_1x1_TL;
  Template Box_Wood_1x1_TR;
  Template Box_Wood_1x2;
  Template Box_Wood_1x2_TL;
  Template Box_Wood_1x2_TR;
  Template Box_Wood_LShape;

  // Metal rafts
  Template HullMetal4X3;
  Template HullMetal5X3;
  Template HullMetal6X4;
  Template Box_Metal_1x1;
  Template Box_Metal_1x1_TL;
  Template Box_Metal_1x1_TR;
  Template Box_Metal_1x2;
  Template Box_Metal_1x2_TL;
  Template Box_Metal_1x2_TR;
  Template Box_Metal_LShape;

  // Wreckage, and the raft builder
  Template ExplosionMetalA;
  Template ExplosionWoodA;
  /// One for each material.
  std::vector<Template> BrokenPieces;
  /// One for each material.
  std::vector<Template> FloatRaftPiece;
  RaftBuildUI _RaftBuildUI;

  // Crew
  Template CrewMember;
  std::vector<CrewExtraParts> _CrewExtraParts;
  Template FacialExpression;
  std::vector<Template> CrewWeapons;
  Template CrewTargetPosition;
  Template CrewGetHitEffect;
  Template AI_ShootRaycast;

  // Projectiles
  /// Tennis, acid, fire and cannon.
  std::vector<Template> ProjectileBallsPrefabs;
  /// Tennis, acid, fire and cannon.
  std::vector<Template> ProjectileLazerPrefabs;
  /// The boosters.
  std::vector<Template> ProjectilePrefabs;

  // Effects
  Template WeaponShotEffect;
  Template WaterSpashBig;
  Template WaterSpashSmall;
  Template GloveHitEffect;
  Template RocketHitEffect;
  Template SledgeHammerHitEffect;
  Template WeaponHitAcidball;
  Template WeaponHitBall;
  Template WeaponHitCannonball;
  Template WeaponHitFireball;
  Template AcidSkillEffect;
  Template FireSkillEffect;
  Template WindEffect;

  // What else swims, flies or floats in a battle
  Template SharkPrefab;
  Template SharkMissShotPrefab;
  Template SharkSadPrefab;
  Template SeagullPrefab;
  Template BarrelPrefab;
  Template FloatingMysteryBox;

  // Battle widgets
  Template CrewMemberHeadshotUI;
  Template CrewMemberSimpleHitUI;
  Template FloatDamagePrefab;
  Template FloatDamageClanMemberPrefab;
  Template RewardingWordText;
  Template SwapPositionUI;
  Template WeatherConditionPrefab;
  Template EpicWinUI;
  Template SpecialShotSlot;
  Template BattleLobbyPopup;
  Template MessageBattleLobbyVersus;

  // Home screen and profile
  Template InventoryUiItem;
  Template EquipedUiItem;
  Template WeaponInfoPrefab;
  Template BoosterInfoPrefab;
  Template PlayerCountryPickItem;
  Template LevelStepUiItem;
  Template PlayerInfoWindow;
  Template MessagePlayerInfoEdit;
  Template MessagePlayerProfile;
  Template MessagePlayerLevelStep;
  Template MessagePlayerProfileCharacter;
  Template MessageLanguageSelect;
  Template MissionsHomeMessage;

  // World map
  Template WorldMapWindow;
  Template WorldMapRewardPrefab;
  Template WorldMapRewardWindow;

  // Questions and notices
  Template MessageYesOrNo;
  Template MessageYesOrNo_V2;
  Template MessageYesOrNo_V3;
  Template MessageYesOrNo_V4;
  Template MessageYesOrNO_NoAds;
  Template ErrorMessagePopup;
  Template MessageNotification;
  Template MessageWaitForOpponentResponse;
  Template MessageWithWaitFor;

  // Rewards
  Template RewardUI;
  Template LootBoxPrize;
  Template LootboxSlot;
  Template LevelUpRewardItem;
  Template MessageLevelUp;
  Template MessageRewardItem;
  Template MessageRewardPopUpSmall;
  Template MessageRewardPopUpSmall_V3;
  Template MessageReward_SpecialGift;
  Template MessageChestAnimation;
  Template MessageRandomRullete;
  Template MessageGiftDeliveryAd;
  Template MessageDailyBonusRepair;
  Template DailyRewardWindow;
  Template PackItemDataCellUI;
  Template PackItemDataCell_V1;
  Template PackItemChestPrizeUI;

  // Tutorial
  Template MessageTeacheingFocus;
  Template MessageComicStory;
  Template TutorialAimDragAnim;
  Template TutorialAngleDragAnim;

  // League medals: gold, silver and bronze
  Sprite RankIcon_1;
  Sprite RankIcon_2;
  Sprite RankIcon_3;

  // Design data
  std::shared_ptr<const AI_PremadeRafts> PremadeRaftsSO;
  std::shared_ptr<const WorldMap_SO> WorldMapScrObj;
};

}  // namespace driftshot
