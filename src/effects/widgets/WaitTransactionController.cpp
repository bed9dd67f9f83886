/*
 * Reports the overlay as active only while `eventByIndex` is set and its object is active.
 */
#include "effects/widgets/WaitTransactionController.hpp"

#include "effects/relays/EventRelays.hpp"

namespace driftshot {

bool WaitTransactionController::IsActive() const { return eventByIndex && eventByIndex->Object().IsActive(); }

}  // namespace driftshot
