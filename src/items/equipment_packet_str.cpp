/*
 * Turns items, costs and rewards into the delimited text that equipment requests carry. The rows
 * go through join_fields, which puts '|' between fields; the public builders then add the row
 * separator themselves, '/' for stats and abilities and ',' for cost texts. Stat and ability rows
 * repeat the item's inventory and equipment index, so a row names its item by itself.
 */
#include "items/equipment_packet_str.h"

#include "items/equipment_info.h"
#include "network/util_string.h"

namespace ns_equipment {
namespace {

// A separator is added once the text is non-empty, so an empty leading field would lose its '|'
// and shift the rest; the callers here start with a number, which never prints empty.
std::string join_fields(std::initializer_list<std::string> in_fields) {
  std::string out;
  for (const std::string& field : in_fields) {
    if (!out.empty()) out += '|';
    out += field;
  }
  return out;
}

// Drops one trailing separator.
std::string without_last(std::string in_text, char in_separator) {
  if (!in_text.empty() && in_text.back() == in_separator) in_text.pop_back();
  return in_text;
}

std::string str_reward(const ns_reward::reward_data& in_reward) {
  return join_fields({std::to_string(in_reward.type()), std::to_string(in_reward.index()),
                      std::to_string(in_reward.value())});
}

}  // namespace

std::string util_packet_str::str_real(float in_value) { return util_string::str_wire_real(in_value); }

std::string util_packet_str::make_str_basic(const equipment_info* in_item) const {
  if (in_item == nullptr) return std::string();
  // An item that is not hidden sends -1 as its third field: row 6 at inventory index 0 gives
  // "0|6|-1".
  return join_fields({std::to_string(in_item->inventory_index()), std::to_string(in_item->equipment_index()),
                      std::to_string(in_item->is_hidden() ? in_item->base_index_for_hidden() : -1)});
}

std::string util_packet_str::make_str_basic_analyze(const equipment_info* in_item) const {
  if (in_item == nullptr) return std::string();
  return join_fields({std::to_string(in_item->inventory_index()), std::to_string(in_item->equipment_index())});
}

std::string util_packet_str::make_str_stat(const equipment_info* in_item) const {
  if (in_item == nullptr) return std::string();
  std::string out;
  for (int k = 0; k < in_item->stat_count(); ++k) {
    const ns_unit::stat_data* stat = in_item->get_stat(k);
    // A negative index gives no row; if that holds for all stats, the text stays empty and
    // without_last leaves it so.
    if (stat->index_ < 0) continue;
    out += join_fields({std::to_string(in_item->inventory_index()), std::to_string(in_item->equipment_index()),
                        std::to_string(stat->index_), str_real(stat->value_)}) +
           "/";
  }
  return without_last(std::move(out), '/');
}

std::string util_packet_str::make_str_ability(const equipment_info* in_item) const {
  if (in_item == nullptr) return std::string();
  std::string out;
  for (int k = 0; k < in_item->ability_count(); ++k) {
    const ns_ability::ability_stat_data* ability = in_item->get_ability(k);
    if (ability->index() < 0) continue;
    out += join_fields({std::to_string(in_item->inventory_index()), std::to_string(in_item->equipment_index()),
                        std::to_string(ability->index()), str_real(ability->ratio()), str_real(ability->probability()),
                        str_real(ability->duration()), str_real(ability->cooltime())}) +
           "/";
  }
  return without_last(std::move(out), '/');
}

std::string util_packet_str::make_str_reinforcement_goods(
    int32_t in_goods_type, int64_t in_cost, const std::vector<ns_reward::reward_data_ptr>& in_need_items) const {
  std::string out;
  for (const auto& item : in_need_items)
    if (item && item->is_valid()) out += str_reward(*item) + ",";
  // Checked before the currency is added, so a price alone never makes a text. Otherwise the comma
  // after the last item is what parts it from the currency: item 14|0|1 with type 0 and cost 500
  // gives "14|0|1,0|0|500".
  if (out.empty()) return out;
  return out + join_fields({"0", std::to_string(in_goods_type), std::to_string(in_cost)});
}

std::string util_packet_str::make_str_disassemble_ingredient(
    const std::vector<ns_reward::reward_data_ptr>& in_items) const {
  std::string out;
  for (const auto& item : in_items)
    if (item && item->is_valid()) out += str_reward(*item) + ",";
  return without_last(std::move(out), ',');
}

}  // namespace ns_equipment
