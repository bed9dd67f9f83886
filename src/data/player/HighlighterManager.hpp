#pragma once

#include <string>
#include <string_view>

#include "core/singletons/Singleton.hpp"
#include "data/catalog/ItemKinds.hpp"
#include "data/player/HighlightData.hpp"
#include "engine/base/Event.hpp"

namespace driftshot {

/// The badges that lead the player to something new: one on the item's own cell, and one on every tab and menu on the
/// way to it. Each activation and deactivation is saved at once.
class HighlighterManager : public Singleton<HighlighterManager> {
 public:
  using Tags = BadgeTag;
  using TriggerNotification = Event<>;

  /// Raised after every change, for the badges on screen to check themselves.
  static TriggerNotification& OnNotificationTriggerdEvent() { return Instance().m_Triggered; }
  void ForceTriggerEvent() const { m_Triggered.Invoke(); }

  void Initialize() { HighLights_Load(); }
  void HighLights_Load();
  void HighLights_Save() const;

  /// Marks a new item. `Type` is its kind as text, such as "Booster"; a kind that no menu lists gets no badge.
  void AddNotification(std::string_view ItemID, std::string_view Type);
  /// Does nothing for an id that is empty, is marked already or may never be marked.
  void ActivateNotification(std::string_view ID, BadgePath path);
  void AddNotificationStatic(std::string_view ID, BadgePath data) { ActivateNotification(ID, std::move(data)); }
  void DeactivateNotification(std::string_view ID, bool hideForever);
  void RemoveNotification(std::string_view ID, bool hideForever) { DeactivateNotification(ID, hideForever); }

  /// Whether `ID` is marked, or the way to any marked item leads through `ParentTag`.
  bool Check(std::string_view ID, Tags ParentTag) const;

  /// These change the table without saving it.
  void AddNeverShow(std::string_view ItemID);
  void RemoveFromNeverShow(std::string_view itemID);
  void SetNotificationIDs(HighlightData table) { m_Data = std::move(table); }

  const OrderedMap<std::string, BadgePath>& NotificationIDs() const { return m_Data.Highlighters; }
  const OrderedMap<std::string, bool>& Notifications_NeverShow() const { return m_Data.Highlighters_NeverShow; }
  bool HasChanges() const { return hasChanged; }

  /// The way to an item of a kind; empty if there is none.
  static BadgePath GetTagGenerals(std::string_view ItemID, std::string_view type);

  static BadgePath Arsenal_Booster_Tags();
  static BadgePath Arsenal_Weapon_Tags(WeaponType weaponType);
  static BadgePath Arsenal_Crew_Tags();
  static BadgePath Arsenal_Emojis_Tags();
  static BadgePath Raft_Piece_Tags(RaftPieceMaterial RaftType);
  static BadgePath Raft_Size_Tags(RaftPieceMaterial HullType);
  static BadgePath Stickers_Tags();
  static BadgePath leaderboard_Tags(Tags Type);
  static BadgePath Missions_Tags(Tags Type);
  static BadgePath Menu_Clan();
  static BadgePath Menu_Clan(Tags Type);
  static BadgePath Menu_Techetree();

 private:
  void AnnounceAndSave();

  HighlightData m_Data;
  bool hasChanged = false;
  TriggerNotification m_Triggered;
};

}  // namespace driftshot
