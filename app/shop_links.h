#pragma once

namespace client {

// Joins the shop, the period packages and the rewarded advertisements to the
// client; called once by register_scenes.
void connect_shop_links();

}  // namespace client
