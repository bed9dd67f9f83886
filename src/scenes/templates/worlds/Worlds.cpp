#include "scenes/templates/Templates.hpp"

namespace driftshot {

WorldMap_SO AllWorlds() { return {}; }

}  // namespace driftshot
