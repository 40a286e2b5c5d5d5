#pragma once
// The shop screens' templates: SHOP (4) with its tab panels and row
// templates, the two gacha box popups (183, 184), and the shop banner.

namespace engine {
class game_object;
}

namespace ns_shop {

// Row templates, the banner template and the three popups. Returns the number registered now.
int register_shop_screen_templates();

// The banner container under in_parent (a screen's HUD), pinned to its right
// edge; it shows a banner once the first refresh event arrives.
engine::game_object* build_shop_banner(engine::game_object& in_parent);

}  // namespace ns_shop
