/*
 * Tells whether the overlay's object is active; without an overlay, it is not.
 */
#include "core/menus/WaitTransactionController.hpp"

#include "engine/scene/SceneObject.hpp"

namespace driftshot {

bool WaitTransactionController::IsActive() const { return eventByIndex && eventByIndex->Object().IsActive(); }

}  // namespace driftshot
