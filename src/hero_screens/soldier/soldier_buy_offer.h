#pragma once
// What the soldier shops share: which kinds are on sale, the offer's
// description, the purchase confirmations (the kind's name in red, a note
// for ground and sky kinds, a second warning when no owned hero can lead
// that position) and the purchase itself, which the soldier manager checks,
// pays and sends.
#include <cstdint>
#include <string>

#include "frame/logic_enums.h"

namespace ns_unit::soldier {
class soldier_data;
}

namespace ns_soldier_ui::buy_offer {

// NORMAL kinds that start a job tree; SPECIAL kinds the player does not own; nothing else.
bool is_buy_enable(const ns_unit::soldier::soldier_data& in_row);
// "- {type line}\n- {random stat help}" for NORMAL, "- {type line}" for SPECIAL, else empty.
std::string str_desc(const ns_unit::soldier::soldier_data& in_row);
// The name of the ground or sky position; empty for any other.
std::string str_pos_kind(int32_t in_pos_type);
// True for positions other than ground and sky; for those, whether the player owns a hero of it.
bool is_exist_hero(int32_t in_pos_type);
// The first confirmation; in_ok runs on confirm. False without a table row.
bool show_buy_confirm(int32_t in_soldier_index, logic::enums::callback_with_obj in_ok);
// The warning that no owned hero leads that position; in_ok runs on confirm.
bool show_hero_none_confirm(int32_t in_pos_type, logic::enums::callback_with_obj in_ok);
// The purchase through the soldier manager's rule.
void buy(int32_t in_soldier_index);

}  // namespace ns_soldier_ui::buy_offer
