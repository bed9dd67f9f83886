/*
 * Fills the two captains' cards on a loading screen: the left one from the player's data, the
 * right one as a boss, a real player or a made-up opponent. A made-up opponent is drawn one detail
 * at a time, and the steps write what they draw to the key-value store under MatchKeys. The name
 * step has to run before the flag and skin steps, since both read the name back from the store.
 * The boss and real-player paths touch only the widgets and store nothing.
 */
#include "battle/screen/LoadingVsMenu.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/setup/MatchKeys.hpp"
#include "battle/setup/OpponentLooks.hpp"
#include "battle/setup/RandomNamesAI.hpp"
#include "core/GameManager.hpp"
#include "core/singletons/InstanceSlot.hpp"
#include "core/tools/GameTools.hpp"
#include "data/Locate.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/storage/KeyValueStore.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace driftshot {

Ref<LoadingVsMenu> LoadingVsMenu::Instance() { return StoredInstance<LoadingVsMenu>(); }

// A name that is not found leaves the reference as it was, so a layout may lack a part whose uses
// check for null, such as the clan's name.
template <class T>
void LoadingVsMenu::Bind(Ref<T>& part, std::string_view name) {
  if (const Ref<SceneObject> object = Object().FindDescendant(name)) part = object->Get<T>();
}

void LoadingVsMenu::OnCreate() {
  StoredInstance<LoadingVsMenu>() = this;
  Bind(m_UserRankIcon_L, "_UserRankIcon_L");
  Bind(m_UserFlag_L, "_UserFlagIcon_L");
  Bind(m_UserName_L, "_Username_L");
  Bind(m_UserLevelText_L, "UserLevelText_L");
  Bind(m_UserRankIcon_R, "_UserRankIcon_R");
  Bind(m_UserFlag_R, "_UserFlagIcon_R");
  Bind(m_UserName_R, "_Username_R");
  Bind(m_UserClanName_R, "_UserClanName_R");
  Bind(m_UserLevelText_R, "UserLevelText_R");
  Bind(m_RandomAiNames, "RightPlayer");
  // Has to follow the binding, because it uses the left card's widgets without a check.
  InitUpdates();
}

void LoadingVsMenu::InitUpdates() {
  const PlayerDataSO& player = Locate::Player();
  m_UserName_L->SetText(player.DISPLAYNAME());
  m_UserRankIcon_L->SetSprite(player.PLAYERAVATAR());
  m_UserLevelText_L->SetText(std::to_string(player.PlayerLvl()));
  m_UserFlag_L->SetSprite(player.PLAYERFLAG());
}

void LoadingVsMenu::SetRandomAiInfos() {
  UpdateLvl_R();
  UpdateDisplayName_R();
  UpdateClanName_R();
  UpdateFlagIcon_R();
  SetAiRandomSkins();
}

// The level is ignored. A boss's card has no level and no flag, so their holders are switched off:
// the level's is one step above its label, the flag's two steps above its image.
void LoadingVsMenu::SetBossInfos(std::string_view name, int) {
  m_UserName_R->SetText(name);
  m_UserRankIcon_R->SetSprite("SpriteBase/Clan/ClanBoss/Small/BOSS_2");
  m_UserLevelText_R->Object().Parent()->SetActive(false);
  m_UserFlag_R->Object().Parent()->Parent()->SetActive(false);
}

void LoadingVsMenu::SetRealPlayerEnemyInfos(std::string_view name, int level, Sprite flag, Sprite userIcon,
                                            std::string_view clanName, const std::string& clanIcon) {
  if (m_UserName_R) m_UserName_R->SetText(name);
  if (m_UserClanName_R) m_UserClanName_R->SetText(clanName);
  if (m_UserClanIcon_R)
    m_UserClanIcon_R->SetSprite(GameTools::LoadSpriteResources("SpriteBase/ClanIcons/ClanIcon" + clanIcon));
  if (m_UserLevelText_R) m_UserLevelText_R->SetText(std::to_string(level));
  if (m_UserFlag_R) m_UserFlag_R->SetSprite(std::move(flag));
  if (m_UserRankIcon_R) m_UserRankIcon_R->SetSprite(std::move(userIcon));
}

void LoadingVsMenu::UpdateLvl_R() {
  constexpr int kHighestLevel = 10;
  // The clamp matters at both ends: a level 1 player with a draw of -2 would meet level -1 and
  // gets 1, and a level 10 player with +1 still gets 10. The icon below is named by this number.
  const int level = std::clamp(Locate::Player().PlayerLvl() + Random::Range(-2, 2), 1, kHighestLevel);
  m_UserLevelText_R->SetText(std::to_string(level));
  Service<KeyValueStore>().SetInt(MatchKeys::kLevel, level);
  if (m_UserRankIcon_R) m_UserRankIcon_R->SetSprite("SpriteBase/PlayerLevel/level" + std::to_string(level));
}

void LoadingVsMenu::UpdateDisplayName_R() {
  m_UserName_R->SetText(m_RandomAiNames->GetRandomName());
  Service<KeyValueStore>().SetString(MatchKeys::kName, m_UserName_R->Text());
}

void LoadingVsMenu::UpdateClanName_R() { Service<KeyValueStore>().SetString(MatchKeys::kClanName, ""); }

// Adds up the chances and takes the first entry whose running total reaches the roll; a roll equal
// to the total still counts. With chances of 30, 20 for "Rest" and 50, a roll of 40 passes 30,
// skips "Rest" at 50 and lands on the third entry at 100. The result is null if the roll exceeds
// the whole sum or only "Rest" is left.
const LoadingVsMenu::FlagAI* LoadingVsMenu::FlagForRoll(std::span<const FlagAI> table, int roll) {
  float sum = 0.f;
  for (const FlagAI& entry : table) {
    sum += entry.ChanceValue;
    if (roll <= sum && entry.FlagABB != "Rest") return &entry;
  }
  return nullptr;
}

// The roll and the skins come from the opponent's name, so that a name that comes back in a later match comes back
// with the same flag and faces, and is taken for the same sailor.
void LoadingVsMenu::UpdateFlagIcon_R() {
  const std::string name = Service<KeyValueStore>().GetString(MatchKeys::kName);
  const int roll = DrawsOfName(name).Range(0, 100);
  const FlagAI* entry = FlagForRoll(FlagsForAI, roll);
  if (!entry) {
    GameManager::Log("Choose other flag!!!");
    return m_UserFlag_R->SetSprite(DrawFlagFor(name));
  }

  GameManager::Log("{} | FlagChance:{} | RandomChance:{}", entry->FlagABB, entry->ChanceValue, roll);
  const std::vector<Sprite> flags = Sprite::AllIn("SpriteBase/Countries");
  const auto flag = std::ranges::find(flags, entry->FlagABB, &Sprite::Name);
  if (flag == flags.end()) return;
  // The stored number is a position in the list that AllIn returns for this folder, so it means
  // something only against that same list. A flag without a sprite has already returned, leaving
  // store and widget unchanged.
  Service<KeyValueStore>().SetInt(MatchKeys::kFlagIndex, static_cast<int>(flag - flags.begin()));
  m_UserFlag_R->SetSprite(*flag);
}

void LoadingVsMenu::SetAiRandomSkins() { DrawSkinsFor(Service<KeyValueStore>().GetString(MatchKeys::kName)); }

}  // namespace driftshot
