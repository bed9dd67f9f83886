/*
 * Checks how a notification lights a chain of badges, from the item's cell through its menu up to
 * the home tab, and how the table behind it is saved. Badges are spawned bare, each with a dot
 * whose active state shows whether it is lit.
 */
#include "data/player/HighlighterManager.hpp"

#include "data/saves/SaveKeys.hpp"
#include "support/GameDataTest.hpp"
#include "tutorial/badges/Highlights.hpp"

namespace driftshot {
namespace {

using enum BadgeTag;
using testing::ElementsAre;
using testing::IsEmpty;

class HighlighterManagerTest : public GameDataTest {
 protected:
  static HighlighterManager& Badges() { return HighlighterManager::Instance(); }

  // The identity type keeps Key from being deduced from the second argument, so a literal such as
  // "ROCKET" converts to the field's own type.
  template <class Kind, class Key>
  static Ref<Kind> SpawnBadge(Key Kind::*field, std::type_identity_t<Key> key) {
    const Builder dot = Build("Dot");
    const auto setUp = [&](Kind& badge) {
      badge.*field = key;
      badge.Container = dot.Object();
    };
    return Build("Badge").Child(dot).With<Kind>(setUp).Spawn()->template Get<Kind>();
  }
};

TEST_F(HighlighterManagerTest, BadgesLeadToAnItemUntilItIsPressed) {
  const auto cell = SpawnBadge(&HighlightItem::ID, "ROCKET");
  const auto arsenal = SpawnBadge(&HighlightParent::Tag, Menu_Arsenal);
  const auto home = SpawnBadge(&HighlightParent::Tag, MenuMain_Home);
  const auto shown = [&] {
    return std::vector{cell->Container->ActiveSelf(), arsenal->Container->ActiveSelf(), home->Container->ActiveSelf()};
  };
  EXPECT_THAT(shown(), ElementsAre(false, false, false));
  Badges().AddNotification("ROCKET", "Booster");
  Badges().AddNotification("RAFT_HULL_WOOD_M", "RaftHull");
  EXPECT_THAT(shown(), ElementsAre(true, true, true));
  // The rocket was all that lit the arsenal, so both go dark; the raft hull still keeps home lit.
  cell->OnClicked(false);
  EXPECT_THAT(shown(), ElementsAre(false, false, true));
}

TEST_F(HighlighterManagerTest, TheTableIsStoredWithWhatMayNeverBeMarkedAgain) {
  Badges().AddNotification("GLOVE", "Booster");
  Badges().RemoveNotification("GLOVE", true);
  Restart();
  // The true passed above bars this item for good, even across a restart, so only the rocket is
  // listed.
  Badges().AddNotification("GLOVE", "Booster");
  Badges().AddNotification("ROCKET", "Booster");
  EXPECT_EQ(Store().GetString(SaveKeys::kBadges),
            R"({"Highlighters":{"ROCKET":[19,9,5]},"Highlighters_NeverShow":{"GLOVE":true}})");
}

TEST_F(HighlighterManagerTest, PathsFollowTheFamilyOrTheMaterial) {
  // Paths run from the innermost tag outwards: ACID picks the skin's family, WOOD the hull's
  // material.
  EXPECT_THAT(Badges().GetTagGenerals("WEAPON_SKIN_ACID_2", "WeaponSkin"),
              ElementsAre(Arsenal_Acid, Arsenal_Weapons, Menu_Arsenal, MenuMain_Home));
  EXPECT_THAT(Badges().GetTagGenerals("RAFT_HULL_WOOD_M", "RaftHull"),
              ElementsAre(Raft_Wood, Raft_Sizes, Menu_Raft, MenuMain_Home));
  for (const char* kind : {"WeaponSkin", "RaftPiece", "Emoji", "SC"})
    EXPECT_THAT(Badges().GetTagGenerals("?", kind), IsEmpty());
}

}  // namespace
}  // namespace driftshot
