/*
 * Compares the layer of the entering collider's object with the listed ones, and with RunOnce
 * ignores entries after a match.
 */
#include "effects/relays/TriggerEnterEvent.hpp"

namespace driftshot {

void TriggerEnterEvent::OnTriggerEnter(const Contact& contact) {
  if (RunOnce && m_RunOnce) return;
  const int entering = contact.other->Object().Layer();
  for (const int layer : LayerNames) {
    if (layer != entering) continue;
    m_RunOnce = RunOnce;
    TriggerEvent.Invoke();
  }
}

}  // namespace driftshot
