#include "battle/InputManager.hpp"

namespace driftshot {

void InputManager::Update() {}

}  // namespace driftshot
