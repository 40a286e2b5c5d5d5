#pragma once
// The template of PARTY_REPLACE and its row: btn_close,
// contents/tab/item_replace, contents/replace with sort (the hero sort
// control, when the hero screens make one), check_empty (check box) and
// list. A row: pic, txt_name, txt_info, stat_atk, stat_def, stat_hp,
// btn_replace (label "txt"), btn_info, txt_equipped.
namespace engine {
class game_object;
}

namespace ns_party::relace {

// A check box (button with "txt", its mark "img_check") named in_name
// under the panel; the guild war's region editor uses one too.
engine::game_object* build_check_box(engine::game_object& in_panel, const char* in_name);

// Registers the popup and its row template; the number registered now.
int register_party_replace_templates();

}  // namespace ns_party::relace
