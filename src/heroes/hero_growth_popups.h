#pragma once
// The refusals the hero growth rules share: the max notice, the level
// failure popup (its "LEVELUP_MOVE" button switches the hero screen to the
// level-up tab), the count failure popup, and the material and card shortage
// popups (the card popup's confirm opens the pick shop's hero tab).
#include <cstdint>
#include <string>

namespace ns_unit::hero::growth_popups {

// The growth panel's level-up tab.
constexpr int32_t TAB_LEVEL_UP = 0;

// The red error toast with the text of the key.
bool show_fail_notice(const char* in_key);
// "{0}" the level needed, "{1}" the current level in red.
bool show_fail_lv(const char* in_title, const char* in_text, int32_t in_need, int32_t in_current);
// A confirm-only popup: "{0}" what is needed, "{1}" what there is, in red.
bool show_fail_count(const char* in_title, const char* in_text, int32_t in_need, int32_t in_current);
// "INGREDIENT_SHORTAGE" for an upgrade material grade; nothing for a need below 1.
bool show_fail_need_item(const char* in_title, int32_t in_item_index, int32_t in_held, int32_t in_need);
// "INGREDIENT_SHORTAGE" for the hero's cards; nothing for a need below 1.
bool show_fail_need_card(const char* in_title, int32_t in_held, int32_t in_need);

// The confirm actions, raised by the popups' buttons.
void onLevelupMove();
void onPickMove();

}  // namespace ns_unit::hero::growth_popups
