/*
 * Switches a badge's picture to match the badge table, on enabling and again whenever the table's
 * notification event fires; items look themselves up by ID, parents by their tag and its name.
 */
#include "tutorial/badges/Highlights.hpp"

#include "core/GameManager.hpp"
#include "data/player/HighlighterManager.hpp"
#include "engine/scene/SceneObject.hpp"

namespace driftshot {

void Highlight::CheckStaus() { Container->SetActive(IsMarked()); }

void Highlight::OnEnable() {
  // Changes announced while the component was disabled went unheard, so it catches up here.
  CheckStaus();
  HighlighterManager::OnNotificationTriggerdEvent().Add(this, &Highlight::CheckStaus);
}

void Highlight::OnDisable() { HighlighterManager::OnNotificationTriggerdEvent().RemoveAll(this); }

void HighlightItem::SetData(std::string id) {
  ID = std::move(id);
  CheckStaus();
}

void HighlightItem::OnClicked(bool removeForever) {
  if (!Container->ActiveSelf()) return;
  GameManager::Log("OnClick YUES");
  HighlighterManager::Instance().RemoveNotification(ID, removeForever);
}

bool HighlightItem::IsMarked() const { return HighlighterManager::Instance().Check(ID, BadgeTag::None); }

bool HighlightParent::IsMarked() const { return HighlighterManager::Instance().Check(EnumName(Tag), Tag); }

}  // namespace driftshot
