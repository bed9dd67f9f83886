#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/storage/JsonFields.hpp"

namespace driftshot {

inline constexpr const char* kDefaultAvatar = "CHAR_SKIN_VELKO";

/// Raft builds in their stored form. Read and write them through raft/build/RaftBuildFormat.hpp.
using RaftDataMap = std::map<std::string, float, std::less<>>;

/// A captain's equipment, rafts and settings: the player's, or an opponent's. An empty id is an empty slot.
struct UserData {
  /// A new player's crew and settings, without any raft.
  static UserData Starter();

  std::array<std::string, 3> EquipedBoosters;
  std::array<std::string, 3> EquipedWeapons;
  std::array<std::string, 3> EquipedCharSkins;
  std::array<std::string, 6> EquipedCharEmojies;

  RaftDataMap RaftData;
  /// The material of the raft in use: 0 plastic, 1 wood, 2 metal.
  int CurrentRaftType = 0;

  bool TutorialFinished = false;
  bool TutorialFinishedPt2 = false;
  /// While set, every guided step counts as shown.
  bool AfterTutorialHandsFinished = false;

  float MusicVolume = 0.f;
  float SoundVolume = 0.f;
  bool UseVibrations = false;
  bool IsClanInformed = false;

  /// The charge of the team attack, which carries over from match to match.
  float SpecialShotScore = 0.f;
  float NextMatchMysteryBoxChance = 0.1f;
  /// -1 for none.
  int LastClanBoosterUsed = -1;
  std::string PlayerUserAvatar = kDefaultAvatar;

  JSON_FIELDS(EquipedBoosters, EquipedWeapons, EquipedCharSkins, EquipedCharEmojies, RaftData, CurrentRaftType,
              TutorialFinished, TutorialFinishedPt2, AfterTutorialHandsFinished, MusicVolume, SoundVolume,
              UseVibrations, IsClanInformed, SpecialShotScore, NextMatchMysteryBoxChance, LastClanBoosterUsed,
              PlayerUserAvatar)
};

}  // namespace driftshot
