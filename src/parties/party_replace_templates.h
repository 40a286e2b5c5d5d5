#pragma once
// The template of PARTY_REPLACE and its row: btn_close,
// contents/tab/item_replace, contents/replace with sort (the hero sort
// control, when the hero screens make one), check_empty (check box) and
// list. A row: pic, txt_name, txt_info, stat_atk, stat_def, stat_hp,
// btn_replace (label "txt"), btn_info, txt_equipped.
namespace ns_party::relace {

// Registers the popup and its row template; the number registered now.
int register_party_replace_templates();

}  // namespace ns_party::relace
