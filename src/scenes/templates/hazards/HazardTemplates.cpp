/*
 * Registers the hazard builders in the template list.
 */
#include "scenes/templates/hazards/HazardTemplates.hpp"

#include "data/design/TemplateList.hpp"
#include "scenes/templates/Templates.hpp"

namespace driftshot {

void AddHazardTemplates(TemplateList& list) {
  list.SharkPrefab = AttackShark;
  list.SharkMissShotPrefab = MissShotShark;
  list.SharkSadPrefab = SadShark;
  list.SeagullPrefab = Seagull;
  list.BarrelPrefab = ExplosiveBarrel;
  list.FloatingMysteryBox = MysteryBox;
  list.MessageGiftDeliveryAd = GiftOffer;
  // Wrapped in a lambda because, unlike the other builders here, this one needs an argument.
  list.WeatherConditionPrefab = [] { return WindIndicator(Centre()); };
}

}  // namespace driftshot
