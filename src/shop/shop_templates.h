#pragma once

namespace ns_shop {

// Registers the two period package overviews. Returns the number registered now.
int register_shop_popup_templates();

}  // namespace ns_shop
