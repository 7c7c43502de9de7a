#include <cstdlib>

#include "online/sites.h"

namespace mx {

SiteTable ConfiguredSites() {
  return SitesFromConfiguration(std::getenv("MORALIX_SITES"), MX_BUILT_IN_SITES);
}

}  // namespace mx
