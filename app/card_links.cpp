/*
 * Stores card functions in the registries and link objects that other subsystems read, so that a
 * login step, a shop refresh or a reward reaches the cards through a stored callable. The work
 * runs in four stages: tables with their text refresh, login steps, links, and materials. Apart
 * from the login readers, which keep two connect managers fetched while connecting, the stored
 * lambdas ask for instance() when they run or use a static method.
 */
#include "card_links.h"

#include "material_links.h"

#include "abilities/ability_links.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "goods/goods_store_links.h"
#include "goods/reward_name_links.h"
#include "goods/reward_overview_links.h"
#include "goods/reward_take_links.h"
#include "items/card_blacksmith_mgr.h"
#include "items/card_connect_mgr.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_local_data.h"
#include "items/card_mgr.h"
#include "items/card_util_stat_make.h"
#include "network/basic_info_steps.h"

namespace client {

namespace {

using ns_card::card_enum;

void join_card_tables() {
  table_load_order& order = table_load_order::instance();
  order.join(ns_card::local_normal_data::instance());
  order.join(ns_card::local_normal_data_ability::instance());
  order.join(ns_card::local_monster_data::instance());
  // The three joins above pass a table alone; local_data also hands over its check_exception as a
  // callable, so the join itself does not run that check.
  order.join(ns_card::local_data::instance(), [] { ns_card::local_data::instance().check_exception(); });
  text_refresh_order::instance().join(text_refresh_order::CARD,
                                      [] { return ns_card::local_data::instance().reset_str(); });
}

void plug_login_steps() {
  ns_game::basic_info_registry& steps = ns_game::basic_info_registry::instance();
  // The readers capture these by reference. What they hold is the object that instance() returned,
  // not the local name, so they stay usable after this function ends for as long as that object
  // lives.
  const auto& cards = ns_card::card_connect_mgr::instance();
  const auto& decks = ns_card_equip::card_equip_connect_mgr::instance();
  // The step numbers carry the order: the card items are reset at 27, the card readers take 28 to
  // 31, and set_after_load follows at 32. The decks repeat the pattern with a reset at 33 and
  // readers at 34 and 35. A reset numbered after its readers would come too late.
  steps.set_action(27, [] { ns_card::card_info_mgr_my::instance().reset_items(); });
  // The index i is passed on by reference through the lambda, so a change made by the retrieve
  // method reaches the caller.
  steps.set_reader(28, [&cards](const lib_network::packet* f, int& i) { return cards.inventory_retrieve(f, i); });
  steps.set_reader(29, [&cards](const lib_network::packet* f, int& i) { return cards.card_retrieve(f, i); });
  steps.set_reader(30, [&cards](const lib_network::packet* f, int& i) { return cards.card_ability_retrieve(f, i); });
  steps.set_reader(31,
                   [&cards](const lib_network::packet* f, int& i) { return cards.card_stat_summoner_retrieve(f, i); });
  steps.set_action(32, [] { ns_card::card_info_mgr_my::instance().set_after_load(); });
  steps.set_action(33, [] { ns_card_equip::card_equip_info_mgr_my::instance().reset(); });
  steps.set_reader(34, [&decks](const lib_network::packet* f, int& i) { return decks.equip_retrieve(f, i); });
  steps.set_reader(35, [&decks](const lib_network::packet* f, int& i) { return decks.set_retrieve(f, i); });
}

void fill_lower_links() {
  // The links carry plain int32_t values, and the casts to the card enums happen here without a
  // range check, so a caller must pass a number the enum knows.
  ns_goods::goods_store_links::instance().card_free_refresh = [](int32_t in_pick_type) {
    ns_card::card_mgr::instance().dispatch_refresh_free(static_cast<card_enum::pick_type>(in_pick_type));
  };
  ns_ability::ability_links::instance().roll_ability = [](const ns_ability::ability_stat_minmax_default_data& in_row) {
    // Wrapping the result makes the optional hold a value on every call; this lambda has no path
    // that answers empty.
    return std::optional(ns_card::util_stat_make::instance().ability_stat_data_make(in_row));
  };
  auto& take = ns_reward::reward_take_links::instance();
  take.card_add = [](int32_t in_index, bool in_need_save, bool in_is_force, bool in_is_send_server) {
    return ns_card::card_info_mgr_my::instance().add_item(static_cast<card_enum::index>(in_index), in_need_save,
                                                          in_is_force, in_is_send_server);
  };
  take.is_card_full = [](int32_t in_count) { return ns_card::card_mgr::instance().check_inventory_max(in_count, false); };
  auto& names = ns_reward::reward_name_links::instance();
  names.card_name = [](int32_t in_index) { return ns_card::card_mgr::str_name(static_cast<card_enum::index>(in_index)); };
  names.card_free_name = [](int32_t in_type) {
    return ns_card::card_mgr::str_free(static_cast<card_enum::pick_type>(in_type));
  };
  auto& overviews = ns_reward::reward_overview_links::instance();
  overviews.show_card_free = [](int32_t in_type) {
    return ns_card::card_mgr::instance().show_pick_free(static_cast<card_enum::pick_type>(in_type));
  };
  overviews.show_card_disassemble = [](int32_t) { return ns_card::card_mgr::instance().show_select_disassemble(); };
  ns_card::card_links::instance().reinforcement_prob = [](int32_t in_inventory_index) {
    // The result of get_item is kept in a local for the whole call, because get_reinforcement_prob
    // is given only the raw pointer taken from it.
    const auto card = ns_card::card_info_mgr_my::instance().get_item(in_inventory_index);
    return ns_card_blacksmith::card_blacksmith_mgr::instance().get_reinforcement_prob(card.get());
  };
}

}  // namespace

void connect_card_links() {
  join_card_tables();
  plug_login_steps();
  fill_lower_links();
  connect_material_links();
}

}  // namespace client
