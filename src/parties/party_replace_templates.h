#pragma once
// The template of PARTY_REPLACE and its row: a panel of five rows' height
// with btn_close in its top right corner, contents/tab/item_replace at its
// top left, contents/replace with check_empty (check box) and sort (the
// hero sort control, when the hero screens make one) in the tab row, and
// the list below it, filled from its top left. A row: pic, txt_name,
// txt_info, stat_atk, stat_def, stat_hp, btn_info and btn_replace (label
// "txt") at its right under txt_equipped.
#include "engine/vec.h"

namespace engine {
class game_object;
}

namespace ns_party::relace {

// A check box (button with "txt", its mark "img_check" at its left) named
// in_name under the panel, pinned as ns_ui::pin_in_parent pins; the guild
// war's region editor uses one too.
engine::game_object* build_check_box(engine::game_object& in_panel, const char* in_name, engine::vec2 in_anchor,
                                     engine::vec2 in_offset, engine::vec2 in_size);

// Registers the popup and its row template; the number registered now.
int register_party_replace_templates();

}  // namespace ns_party::relace
