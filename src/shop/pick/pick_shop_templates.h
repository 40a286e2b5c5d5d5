#pragma once
// The pick shop's templates: PICK_SHOP, the three lists' rows and every
// entry kind's template (the free ones also serve the free pick popups), and
// the tab panels, which the hero, card and equipment screens host too.
#include "shop/pick/pick_shop.h"

namespace engine {
class game_object;
}

namespace ns_pick_shop {
int register_pick_shop_templates();
// Fills io_part with the panel of a tab kind: its entry list and odds button.
void build_pick_part(engine::game_object& io_part, pick_shop::type in_type);
}  // namespace ns_pick_shop
