#include "core/Layers.hpp"
#include "core/WorldScale.hpp"
#include "engine/physics/Body.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Ui.hpp"
#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/IdleMotion.hpp"
#include "scenes/templates/hazards/HazardTemplates.hpp"
#include "windows/gifts/GiftDelivery.hpp"
#include "windows/gifts/GiftHolder.hpp"

namespace driftshot {
namespace {

using CarrierType = GiftHolder::GiftHolderType;

Builder Bag(std::string name, Sprite contents) {
  return Build(std::move(name))
      .With<SpriteRenderer>(
          {.sprite = contents, .sortingLayer = SortingLayers::FallingInWater, .order = 2, .size = {1.2f, 0.975f}});
}

/// At rest, and still without its looks.
Builder Carrier(std::string name, CarrierType type, Vec2 bagPlace, std::string_view hitSounds) {
  const Builder root = Build(std::move(name)).Hidden().With<GiftHolder>();
  GiftHolder& carrier = *root.Get<GiftHolder>();
  carrier.GiftHolderTypeOf = type;
  carrier.HitSounds = AudioClip::Variants(hitSounds);

  const Builder bags =
      Build("Bags")
          .At(bagPlace)
          .With<Kit::IdleMotion>({.rock = 5.f, .period = 1.3f})
          .Children({Bag("Coins", "SpriteBase/Piles/Coins2").Into(carrier.SoftCurrencyBag),
                     Bag("Diamonds", "SpriteBase/Piles/Gems2").Hidden().Into(carrier.HardCurrencyBag)});
  const Builder touchArea = WorldCanvas("TouchArea", {260.f, 240.f}, 0.01f, SortingLayers::Effects)
                                .With<Button>()
                                .Into(carrier.m_OpenAdPopupBtn);
  return root.With<Body>({.type = BodyType::Kinematic, .freezeRotation = true})
      .With<CircleCollider>({.radius = 0.4f, .isTrigger = true})
      .Children({bags, touchArea});
}

Builder SeagullCarrier() {
  const Builder root = Carrier("GiftSeagull", CarrierType::Seagull, {0.f, -0.72f}, "Sound/Creature/SeagullHit");
  GiftHolder& carrier = *root.Get<GiftHolder>();
  return root.At(12.f, 5.f).Children({
      FlyingSeagull().Into(carrier.GiftHolderAnimations[0]),
      FallingSeagull().Into(carrier.GiftHolderAnimations[1]),
      FeatherBurst().Into(carrier.PS),
  });
}

Builder SharkCarrier() {
  const Builder root = Carrier("GiftShark", CarrierType::Shark, {0.f, 0.75f}, "Sound/Creature/SharkHit");
  GiftHolder& carrier = *root.Get<GiftHolder>();
  return root.At(12.f, kSeaLevel)
      .Children({
          SharkPicture("SwimmingLeft", "Swim").Scale(-1.f, 1.f).Into(carrier.GiftHolderAnimations[0]),
          SharkPicture("SwimmingRight", "Swim").Hidden().Into(carrier.GiftHolderAnimations[1]),
          SharkWake(),
      });
}

}  // namespace

Builder GiftDeliveryLayer() {
  const Builder root = Build("GiftDelivery").With<GiftDelivery>();
  GiftDelivery& delivery = *root.Get<GiftDelivery>();
  return root.Children({
      SeagullCarrier().Into(delivery.Seagull),
      SharkCarrier().Into(delivery.Shark),
      Build("Sea")
          .At(0.f, kSeaLevel - 0.5f)
          .Tag(Tags::Water)
          .With<BoxCollider>({.size = {2.f * kWorldHalfWidth, 1.f}, .isTrigger = true}),
  });
}

}  // namespace driftshot
