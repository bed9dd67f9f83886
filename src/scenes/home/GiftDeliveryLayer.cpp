#include "scenes/home/HomePanels.hpp"
#include "scenes/kit/Kit.hpp"
#include "windows/gifts/GiftDelivery.hpp"

namespace driftshot {

Builder GiftDeliveryLayer() { return Kit::Box("GiftDelivery").With<GiftDelivery>(); }

}  // namespace driftshot
