#include "link_inventory.h"

#include <vector>

namespace client {

namespace {

// The links the client leaves empty today, each with the folder of the
// subsystem whose later work fills it. Nothing else may stay empty. A
// vector, not an array, so that it may be empty.
const std::vector<link_filled_later> LATER = {
};

}  // namespace

std::span<const link_filled_later> links_filled_later() { return LATER; }

}  // namespace client
