/*
 * Makes a new player's data by changing only skins, emoji, volumes and vibration; all else keeps
 * the struct's defaults.
 */
#include "data/player/UserData.hpp"

namespace driftshot {

UserData UserData::Starter() {
  UserData data;
  data.EquipedWeapons.fill("WEAPON_SKIN_TENNIS_0");
  data.EquipedCharSkins = {kDefaultAvatar, "CHAR_SKIN_BROTHER", "CHAR_SKIN_VELKO_BLACK"};
  data.EquipedCharEmojies = {"EMOJI_HAPPY"};
  data.MusicVolume = 1.f;
  data.SoundVolume = 1.f;
  data.UseVibrations = true;
  return data;
}

}  // namespace driftshot
