#pragma once

namespace ns_shop {

// Registers the two period package overviews and the shop screens'
// templates (shop_screen_templates.h). Returns the number registered now.
int register_shop_popup_templates();

}  // namespace ns_shop
