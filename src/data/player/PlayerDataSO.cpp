/*
 * Holds the player's balances, level, name and guided steps, and tells the screens when one of
 * them is set. A setter stores its value before it announces, so a listener that reads back sees
 * the new state. The notices go through the game manager's event bus, which has to exist before
 * those setters run. Only SetCurrencies and TutorialStageSetComplete ask for a save here.
 */
#include "data/player/PlayerDataSO.hpp"

#include <utility>

#include <fmt/core.h>

#include "core/GameManager.hpp"
#include "core/events/EventManager.hpp"
#include "core/menus/HomeScreen.hpp"
#include "core/menus/UiManager.hpp"
#include "core/tools/GameTools.hpp"
#include "data/Locate.hpp"
#include "data/facade/GameServiceController.hpp"
#include "data/saves/DataController.hpp"
#include "engine/text/Font.hpp"

namespace driftshot {
namespace {

void Announce(std::string_view notice) { GameManager::Instance().Eventmanager->TriggerEvent(notice); }

// Joins the two without a separator, so an underscore has to come with one of them: "MainMenu_"
// and "RaftEdit" give "MainMenu_RaftEdit".
std::string StageKey(std::string_view prefix, std::string_view id) { return fmt::format("{}{}", prefix, id); }

}  // namespace

Sprite PlayerDataSO::GetPlayerAvatar(std::string_view id) {
  return GameTools::GetCharSkinSpriteFromID(std::string(id));
}

void PlayerDataSO::SetSoftCurrency(int amount) {
  m_SoftCurrency = amount;
  Announce(Notices::OnScChange);
}

void PlayerDataSO::SetHardCurrency(int amount) {
  m_HardCurrency = amount;
  Announce(Notices::OnHcChange);
}

// A currency missing from the map keeps its amount. The save comes last so that it covers both new
// amounts.
void PlayerDataSO::SetCurrencies(const OrderedMap<CurrencyType, int>& balances) {
  if (const int* coins = balances.Find(CurrencyType::SC)) SetSoftCurrency(*coins);
  if (const int* diamonds = balances.Find(CurrencyType::HC)) SetHardCurrency(*diamonds);
  Locate::Data().SaveCurrencyData();
}

bool PlayerDataSO::CanBuyInventoryItem(CurrencyType currency, int price) const {
  if (currency == CurrencyType::XP) return XP() >= price;
  return (currency == CurrencyType::HC ? HC() : SC()) >= price;
}

// The name is compared with the text again, so a looser spelling that the parser might accept
// still ends as SC.
CurrencyType PlayerDataSO::ReturnCurrencyType(std::string_view text) {
  const CurrencyType currency = ParseEnum<CurrencyType>(text).value_or(CurrencyType::SC);
  return EnumName(currency) == text ? currency : CurrencyType::SC;
}

void PlayerDataSO::SetXP(int amount) {
  m_XP = amount;
  Announce(Notices::OnXpChange);
}

void PlayerDataSO::SetPlayerLvl(int level, bool lvlUpUi) {
  const int oldLevel = std::exchange(m_PlayerLvl, level);
  m_PlayerLevelIcon = Sprite::Find(fmt::format("SpriteBase/PlayerLevel/level{}", level));
  Announce(Notices::OnPlayerLevelChange);
  // The level starts at 0, so going from 0 to 7 while loading opens no window, but 7 to 8 does.
  if (lvlUpUi && oldLevel >= 1 && level > oldLevel) m_NewLevel = true;
}

std::string PlayerDataSO::FittedName(std::string_view name) {
  // Names are shown in both weights, which have the same letters.
  return Font::Of(FontWeight::Black).TypeableText(name, kNameLimit);
}

void PlayerDataSO::SetDisplayName(std::string name) {
  m_DisplayName = std::move(name);
  Announce(Notices::OnDisplayNameChange);
}

void PlayerDataSO::SetPlayerAvatar(std::string id) {
  UserVars.PlayerUserAvatar = std::move(id);
  Announce(Notices::OnPlayerAvatarChange);
}

void PlayerDataSO::SetPlayerCountry(std::string code) {
  PLAYERCOUNTRYCODE = std::move(code);
  m_PlayerFlag = Sprite::Find("SpriteBase/Countries/" + PLAYERCOUNTRYCODE);
  // No notice is sent for the country; the top bar is rebuilt directly, if there is a home screen.
  if (const auto home = UiManager::Instance().Home) home->InitialiseHomeScreenTopBarComponent();
}

void PlayerDataSO::InitPlayerCrew() {
  GameManager::Log("Init User Vars");
  UserVars = UserData::Starter();
  UserVars.TutorialFinished = GameManager::Instance().GameConstants.Tutorial.SkipTutorial;
}

// While AfterTutorialHandsFinished is set, this answers true and records nothing.
bool PlayerDataSO::TutorialStageSetComplete(std::string_view prefix, std::string_view id) {
  if (TutorialStageCheckComplete(prefix, id)) return true;
  TutorialStageVars.TutorialStage[StageKey(prefix, id)] = true;
  Locate::Services().SaveTutorialStageData();
  return false;
}

bool PlayerDataSO::TutorialStageCheckComplete(std::string_view prefix, std::string_view id) const {
  return UserVars.AfterTutorialHandsFinished || TutorialStageVars.TutorialStage.contains(StageKey(prefix, id));
}

}  // namespace driftshot
