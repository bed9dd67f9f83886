// What a hull carries: its pieces, their stickers and the crew.
#include "core/GameManager.hpp"
#include "crew/CrewMember.hpp"
#include "data/Locate.hpp"
#include "data/design/TemplateList.hpp"
#include "data/player/PlayerDataSO.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "raft/Raft.hpp"
#include "raft/grid/BoatSlot.hpp"
#include "raft/grid/Dragable.hpp"
#include "raft/grid/SlotArange.hpp"

namespace driftshot {
namespace {

constexpr float kSeagullAimDepth = 2.f;

const TemplateList& Templates() { return *GameManager::Instance().Templates; }

// Falls back to the first sticker for an id out of range and for an empty entry. The list must
// hold at least one, or `at(0)` throws.
const Template& StickerTemplate(int id) {
  const std::vector<Template>& stickers = Templates()._RaftBuildUI.stickerIcons;
  return id >= 0 && id < std::ssize(stickers) && stickers[id] ? stickers[id] : stickers.at(0);
}

}  // namespace

// Counts inactive columns too.
std::vector<Ref<SlotArange>> Raft::Columns() const { return Object().GetAllInChildren<SlotArange>(Inactive::Include); }

std::vector<Ref<BoatSlot>> Raft::Cells() const {
  std::vector<Ref<BoatSlot>> cells;
  for (const Ref<SceneObject>& cell : slotsUI) cells.push_back(cell->Get<BoatSlot>());
  return cells;
}

// Without a template for this material and type, the cell stays empty and nothing is listed.
// Otherwise the piece learns its side and its hull, through which it later passes damage on and
// sets the other pieces falling.
void Raft::AddRaftPiece(Ref<BoatSlot> slot, int raftMaterial, int /*slotCounter*/, int typeID, int teamIndex) {
  const Template pieceTemplate = Templates().GetRaftPieceByID(raftMaterial, typeID);
  if (!pieceTemplate) return;
  const Ref<SceneObject> piece = pieceTemplate.Instantiate({.parent = slot->Object()});
  piece->Get<Raft>()->TeamIndex = teamIndex;
  piece->Get<Raft>()->shipHull = this;
  m_RaftPieces.push_back(piece);
  slot->Take(*piece->Get<Dragable>());
}

// The cell's piece must be in place already, since the sticker hangs from it and its position is
// relative to it.
void Raft::AddRaftStickers(Ref<BoatSlot> slot, int sticker, int stickerID, float localPosX, float localPosY) {
  const Ref<SceneObject> added = StickerTemplate(stickerID).Instantiate({.parent = slot->partInSlot});
  added->SetLocalPosition(Vec3(localPosX, localPosY, 0.f));
  // After `HideUI` a new sticker starts with its trigger off, so the order of the two calls does
  // not matter.
  added->Get<Collider>()->SetEnabled(m_IsEditable);
  m_Stickers.push_back(added);
  if (const Ref<Dragable> piece = slot->Occupant()) piece->AddSticker(added, sticker);
}

void Raft::AddCrewMember(Ref<BoatSlot> slot, int crewID) {
  // A reference to the entry itself, so the new member replaces whatever it held without
  // destroying that. Clear an old crew with `RemoveCrewMembers` first. An id outside the crew
  // throws.
  Ref<SceneObject>& member = m_CrewMembers.at(crewID);
  member = Templates().CrewMember.Instantiate({.parent = slot->Object()});
  Dragable& drag = *member->Get<Dragable>();
  drag.id = crewID;
  slot->Take(drag);
}

void Raft::RemoveCrewMembers() {
  for (const Ref<SceneObject>& member : m_CrewMembers) {
    if (!member) continue;
    // The cell is freed while the member still hangs from it, because the parent is the only way
    // to find it here. Detaching before `Destroy` keeps the member out of later searches through
    // the hull's children.
    const Ref<SceneObject> parent = member->Parent();
    if (parent && parent->Get<BoatSlot>()) parent->Get<BoatSlot>()->Empty();
    member->SetParent(nullptr);
    member->Destroy();
  }
}

void Raft::ApplySkins(int crewID) { ApplySkins(crewID, Locate::Player().UserVars.EquipedCharSkins); }

void Raft::ApplySkins(int crewID, const std::array<std::string, kRaftCrewSize>& equipedSkins) {
  // A place without a member is skipped, so skins can be applied to an incomplete crew.
  if (const Ref<SceneObject> member = m_CrewMembers.at(crewID)) {
    member->Get<CrewMember>()->SetCharacterSprites(equipedSkins[crewID]);
  }
}

void Raft::EquipWeapons() {
  const UserData& player = Locate::Player().UserVars;
  for (int id = 0; id < kRaftCrewSize; ++id) {
    if (m_CrewMembers[id]) m_CrewMembers[id]->Get<CrewMember>()->EquipeWithDelay(true, player.EquipedWeapons[id], id);
  }
}

void Raft::HideUI() {
  // Remembered for stickers that are added later.
  m_IsEditable = false;
  for (const Ref<SceneObject>& cell : slotsUI) {
    cell->Get<SpriteRenderer>()->SetEnabled(false);
    cell->Get<Collider>()->SetEnabled(false);
  }
  for (const Ref<SceneObject>& sticker : m_Stickers) {
    // An entry is empty once its sticker has been destroyed, for instance along with its piece.
    if (sticker) sticker->Get<Collider>()->SetEnabled(false);
  }
}

// Picks a point between the first cells of the outermost columns, two units down. With those cells
// at x -2 and 2 and y 0.5, a random value of 0.25 gives (-1, -1.5). The hull must have at least
// one column.
Vec2 Raft::GetSeagullHitPosition() const {
  const std::vector<Ref<SlotArange>> columns = Columns();
  const Vec2 first = columns.front()->GetFirstSlotPosition();
  const Vec2 last = columns.back()->GetFirstSlotPosition();
  return {Lerp(first.x, last.x, Random::Value()), first.y - kSeagullAimDepth};
}

}  // namespace driftshot
