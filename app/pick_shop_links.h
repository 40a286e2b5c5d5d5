#pragma once

namespace client {

// Joins the pick shop to the client: its templates, the pick confirmation
// the result screens ask, its panels under the hero, card and equipment
// screens, the free entries of the free pick popups, the map menu's pick
// button and badge, and the equipment ticket names; called once by
// register_scenes.
void connect_pick_shop_links();

}  // namespace client
