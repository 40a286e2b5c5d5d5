#pragma once
// The templates of the guild menu's popups (overview, my regions, ranking,
// board) and their rows, and the tabbed popup frame the guild popups share.
#include "engine/vec.h"

namespace engine {
class game_object;
}

namespace ns_guild::menu {

inline constexpr engine::vec2 CONTENTS_SIZE{1100.0f, 620.0f};
inline constexpr engine::vec2 TAB_SIZE{160.0f, 34.0f};
inline constexpr float EDGE = 20.0f;
inline constexpr float TAB_BAND = 60.0f;
// The guild map's menu column at the screen's left edge (its buttons and
// their margins). The menu's three screens leave it free, so a tap on the
// menu switches from one to another as the menu does.
inline constexpr float MENU_COLUMN_WIDTH = 182.0f;

// The popup root with "contents", its first tab under "contents/tab" and
// that tab's part object below the tab band; the part.
engine::game_object* build_tabbed_root(engine::game_object& in_root, const char* in_tab, const char* in_part);
// Another tab at position in_slot of the row and its part; the part.
engine::game_object* add_tabbed_part(engine::game_object& in_root, const char* in_tab, const char* in_part,
                                     int in_slot);

// Registers the popups and their item templates; the number registered.
int register_guild_menu_templates();

}  // namespace ns_guild::menu
