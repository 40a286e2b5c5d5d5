#pragma once
// The offer of more inventory slots for star stones that the inventory
// counters share: the common confirmation ("SLOT_ADD_CONFIRM", the price
// travelling with it) and, on OK, the purchase when the price is held or the
// shortage popup.
#include <cstdint>
#include <functional>

#include "frame/logic_enums.h"

namespace ns_goods {

// {0} the added slots, {1} the size, {2} the size after, {3} the price as a
// star-stone cost text in red.
bool show_slot_add_confirm(int in_add, int in_size, int in_cost, logic::enums::callback_with_obj in_ok);
// The confirmation's [price]: the request when that many of the goods are held, else the shortage popup.
void buy_slots(const logic::enums::obj_list& in_list, int32_t in_goods_type, const std::function<void()>& in_request);

}  // namespace ns_goods
