#pragma once

namespace driftshot {

/// Passes what the desktop has sent on to the input queue, the frame loop and the device.
void PumpEvents();

}  // namespace driftshot
