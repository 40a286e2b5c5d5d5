/*
 * Sends a request to make an item from a recipe, or one for the making experience, and applies the
 * answers. Each request goes out with a member function bound as its answer handler. Both handlers
 * drop answers too short to read and report a result other than 1 to the session, and only after
 * that do they change anything. A making answer leads to a goods fetch and an equipment refresh
 * event; an experience answer ends in the experience store.
 */
#include "items/equipment_make_connect_mgr.h"

#include "frame/shared_enums.h"
#include "goods/goods_connect_mgr.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_make_mgr.h"
#include "items/equipment_mgr.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "ui/pic_enums.h"

namespace ns_equipment_make {

namespace {

using r = ns_reward::reward_enum;
using ns_network::packet_enum;

// Each entry ends with a comma so that another can follow directly: type 5, index 2, count 3 gives
// "5|2|3,". A negative index or a count below 1 adds nothing.
void add_entry(std::string& io_out, int32_t in_type, int32_t in_index, int32_t in_count) {
  if (in_index < 0 || in_count < 1) return;
  io_out += std::to_string(in_type) + "|" + std::to_string(in_index) + "|" + std::to_string(in_count) + ",";
}

// Answers of fewer than three fields carry nothing to read.
bool is_readable(const lib_network::packet* in_fields) { return in_fields && in_fields->size() > 2; }

}  // namespace

std::string util_packet_str::make_str_make_goods(const ns_equipment::equipment_deck_data* in_recipe) const {
  if (!in_recipe) return {};
  std::string out;
  for (const auto& item : in_recipe->equipment_ingredient_items())
    add_entry(out, r::EQUIPMENT_INGREDIENT, item.type, item.count);
  for (const auto& item : in_recipe->boss_ingredient_items()) add_entry(out, r::BOSS_INGREDIENT, item.type, item.count);
  // Tested before the currency is appended. Later the text would hold at least the cost, and the
  // empty check in equipment_make could no longer stop a recipe without ingredients.
  if (out.empty()) return {};
  // The currency closes the list, so it has no trailing comma. It does not pass through add_entry,
  // so a cost of 0 is still written.
  return out + std::to_string(r::GOODS) + "|" + std::to_string(in_recipe->make_cost_type()) + "|" +
         std::to_string(in_recipe->make_cost());
}

equipment_make_connect_mgr& equipment_make_connect_mgr::instance() {
  static equipment_make_connect_mgr mgr;
  return mgr;
}

bool equipment_make_connect_mgr::equipment_make(const ns_equipment::equipment_deck_data* in_recipe,
                                                const ns_equipment::equipment_info* in_item, int32_t in_exp) {
  if (!in_recipe || !in_item || in_exp <= 0) return false;
  const auto& str = ns_equipment::equipment_connect_mgr::instance().str();
  const std::string goods = util_str_.make_str_make_goods(in_recipe);
  const std::string basic = str.make_str_basic(in_item);
  if (goods.empty() || basic.empty()) return false;
  return ns_network::game_request()
      .add("inven", in_item->inventory_index())
      .add("exp", in_exp)
      .add("goods_list", goods)
      .add("equipment_list", basic)
      .add_db_idx()
      .add("stat_list", str.make_str_stat(in_item))
      .add("ability_list", str.make_str_ability(in_item))
      .send(packet_enum::EQUIPMENT_MAKE_REQ,
            ns_network::answer_rows::bind_answer(*this, &equipment_make_connect_mgr::onEquipmentMakeAns), false);
}

bool equipment_make_connect_mgr::exp_get() {
  return ns_network::game_request().add_db_idx().send(
      packet_enum::EQUIPMENT_MAKE_EXP_GET_REQ,
      ns_network::answer_rows::bind_answer(*this, &equipment_make_connect_mgr::onExpGetAns), false);
}

void equipment_make_connect_mgr::onEquipmentMakeAns(const lib_network::packet* in_fields) {
  if (!is_readable(in_fields)) return;
  if (ns_network::game_request::result_of(in_fields) != 1) {
    ns_network::session::instance().server_error("equipment_make_ans");
    return;
  }
  // The server took the costs whatever it says of the item: the goods are fetched again in any case.
  ns_goods::goods_connect_mgr::instance().goods_get();
  ns_equipment::equipment_mgr& items = ns_equipment::equipment_mgr::instance();
  // Field 2 exists because is_readable asked for more than two fields. A negative index means
  // there is no item to show, yet the refresh event below is still raised.
  const int32_t index = ns_network::game_request::int_at(in_fields, 2);
  if (index >= 0) items.show_overview_have(index, ns_team::team_enum::MY_TEAM, true);
  items.dispatch_refresh();
}

void equipment_make_connect_mgr::onExpGetAns(const lib_network::packet* in_fields) {
  if (!is_readable(in_fields)) return;
  if (ns_network::game_request::result_of(in_fields) != 1) {
    ns_network::session::instance().server_error("equipment_make_exp_get_ans");
    return;
  }
  equipment_make_info_mgr& store = equipment_make_info_mgr::instance();
  store.set_exp(ns_network::game_request::int_at(in_fields, 2));
  // Set even when set_exp ignored a total below 1, so an answer of 0 also counts as fetched.
  store.set_did_exp_get_from_server(true);
}

}  // namespace ns_equipment_make
