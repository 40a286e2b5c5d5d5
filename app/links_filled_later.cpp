#include "link_inventory.h"

#include <initializer_list>

namespace client {

namespace {

// The links the client leaves empty today, each with the folder of the
// subsystem whose later work fills it. Nothing else may stay empty. A list,
// not an array, so that it may be empty.
constexpr std::initializer_list<link_filled_later> LATER = {
    // the battle modes' mission counts
    {"mode_links.mission_set", "services"},
    {"mode_links.daily_add", "services"},
};

}  // namespace

std::span<const link_filled_later> links_filled_later() { return {LATER.begin(), LATER.size()}; }

}  // namespace client
