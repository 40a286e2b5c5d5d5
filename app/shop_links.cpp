// The shop, its period packages and the rewarded advertisements joined to
// the client: the shop table's load step and the catalogue's text refresh,
// the advertisement table's basic-info steps, the three countdown owners'
// scene stops, the shop rows and shop openers the lower subsystems left
// open, the world map's requests and shop mark, and the shop's own reach
// into the player services.
#include "shop_links.h"

#include <optional>

#include "engine/game_object.h"
#include "frame/scene_countdown_owners.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "goods/goods_mgr.h"
#include "heroes/hero_links.h"
#include "items/card_links.h"
#include "items/equipment_links.h"
#include "network/basic_info_steps.h"
#include "services/ad_connect_mgr.h"
#include "services/ad_cooltime_mgr.h"
#include "services/ad_info_mgr.h"
#include "services/ad_mgr.h"
#include "services/ad_reward_data_mgr.h"
#include "services/ad_templates.h"
#include "services/message_box_connect_mgr.h"
#include "shop/goods_period_reset_time_mgr.h"
#include "shop/iap_data_mgr.h"
#include "shop/shop_connect_mgr.h"
#include "shop/shop_links.h"
#include "shop/shop_mgr.h"
#include "shop/shop_reset_time_mgr.h"
#include "shop/shop_screen_templates.h"
#include "shop/shop_templates.h"
#include "ui/popup_enum.h"
#include "world_map/scene_map_links.h"

namespace client {
namespace {

using ns_shop::shop_enum;
using owners = ns_scene::scene_countdown_owners;

// Keys under which the two advertisement entries go into basic_info_registry: 60 is bound as an
// action, which takes no packet fields, and 61 as a reader, which does. The soldier steps 22 to 26
// are set in the same registry, so a new number has to differ from those as well.
constexpr int STEP_AD_RESET = 60;
constexpr int STEP_AD_REWARDS = 61;

ns_shop::shop_mgr& shop() { return ns_shop::shop_mgr::instance(); }

// The shop table is handed over as an object right away, while the purchase catalogue is reached
// through a closure, so its singleton is first asked for here when the text refresh runs.
void connect_tables() {
  table_load_order::instance().join(ns_shop::local_data::instance());
  text_refresh_order::instance().join(text_refresh_order::IAP_DATA,
                                      [] { return ns_shop::iap::iap_data_mgr::instance().reset(); });
}

void connect_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(STEP_AD_RESET, [] { ns_ad::ad_reward_data_mgr::instance().reset(); });
  // io_index is passed on by reference, so the position in the packet that the retrieve leaves
  // behind is the one the registry's caller sees. The retrieve's own result is returned unchanged.
  registry.set_reader(STEP_AD_REWARDS, [](const lib_network::packet* in_fields, int& io_index) {
    return ns_ad::ad_connect_mgr::instance().reward_standard_retrieve(in_fields, io_index);
  });
  // The countdown owners live in three different subsystems; binding a stop closure for each lets
  // the scene code end their timers by key without including their headers.
  owners& stops = owners::instance();
  stops.set_stop(owners::SHOP_RESET, [] { ns_shop::shop_reset_time_mgr::instance().stop_timer(); });
  stops.set_stop(owners::AD_COOLTIME, [] { ns_ad::ad_cooltime_mgr::instance().stop_timer(); });
  stops.set_stop(owners::GOODS_PERIOD_RESET,
                 [] { ns_goods_period::goods_period_reset_time_mgr::instance().stop_timer(); });
}

// A row of the table between in_first and in_last; null otherwise.
std::shared_ptr<ns_shop::shop_data> row_in(int32_t in_index, int32_t in_first, int32_t in_last) {
  // Both ends belong to the range: with bounds 10 and 12, the indices 10, 11 and 12 are looked up,
  // while 9 and 13 give null without touching the table. This keeps a subsystem from reading a
  // price outside its own group of rows. An index inside the range can still give null when the
  // table has no such row, so callers test the result.
  if (in_index < in_first || in_index > in_last) return nullptr;
  return shop().get_data(in_index);
}

void connect_shop_rows() {
  // The hero side takes its answer as a flag and two out parameters. When the row is refused the
  // function returns false before writing, so out_goods_type and out_cost keep whatever the caller
  // had in them.
  ns_unit::hero::hero_links::instance().shop_row = [](int32_t in_row, int32_t& out_goods_type, int32_t& out_cost) {
    const auto row = row_in(in_row, shop_enum::HERO_PICK_NORMAL, shop_enum::HERO_PICK_SELECT_NOT_HAVE);
    if (!row) return false;
    out_goods_type = row->goods_type();
    out_cost = row->cost();
    return true;
  };
  // Here a refused row is an empty optional instead of a flag. The goods type and cost are copied
  // into the equipment side's own struct, so that side needs no knowledge of shop_data.
  ns_equipment::equipment_links::instance().shop_row =
      [](int32_t in_index) -> std::optional<ns_equipment::shop_price> {
    const auto row = row_in(in_index, shop_enum::EQUIPMENT_PICK_NORMAL, shop_enum::EQUIPMENT_PICK_TYPE_10);
    if (!row) return std::nullopt;
    return ns_equipment::shop_price{row->goods_type(), row->cost()};
  };
  // Same pattern as the equipment link, but bounded by the card pick rows and returning the card
  // side's own view.
  ns_card::card_links::instance().shop_row = [](int32_t in_index) -> std::optional<ns_card::shop_cost_view> {
    const auto row = row_in(in_index, shop_enum::CARD_PICK_NORMAL, shop_enum::CARD_PICK_NORMAL_10);
    if (!row) return std::nullopt;
    return ns_card::shop_cost_view{row->goods_type(), row->cost()};
  };
}

void connect_goods() {
  ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  // Works on a copy of the links the goods manager holds now, so entries set elsewhere survive.
  // Starting from an empty goods_mgr_links would wipe them when the set is stored.
  ns_goods::goods_mgr_links links = goods.links();
  links.show_goods_shortage_popup = [](int32_t in_goods_type, int64_t in_needed) {
    return shop().show_goods_shortage_popup(in_goods_type, in_needed);
  };
  // The goods side knows the tab as a plain integer; it is turned into the shop's own type here,
  // so callers must pass a value of that enumeration.
  links.show_shop = [](int32_t in_tab, int32_t in_layer, int32_t in_sub_tab) {
    return shop().show_shop(static_cast<ns_shop::shop::type>(in_tab), in_layer, in_sub_tab);
  };
  // Opens the package tab on the POPUP layer, whereas the world map's package opener below uses
  // POPUP_BTM for the same tab.
  links.show_ruby_shop = [] {
    return shop().show_shop(ns_shop::shop::PACKAGE, static_cast<int32_t>(ns_popup::popup_enum::layer::POPUP), -1);
  };
  // The three openers exist only in the local copy until this call, so an entry added after it
  // would have no effect.
  goods.set_links(std::move(links));
}

void connect_world_map() {
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.shop_purchase_info_get = [] { ns_shop::shop_connect_mgr::instance().purchase_info_get(); };
  map.shop_goods_period_refresh = [] { ns_shop::shop_connect_mgr::instance().goods_period_refresh(); };
  map.ad_init = [] { ns_ad::ad_mgr::instance().init(); };
  map.ad_refresh = [] { ns_ad::ad_connect_mgr::instance().refresh(); };
  map.shop_show_package = [] {
    shop().show_shop(ns_shop::shop::PACKAGE, static_cast<int32_t>(ns_popup::popup_enum::layer::POPUP_BTM), -1);
  };
  // Hands out the address of the shop manager's own event, so that listeners attach to the event
  // the shop fires and not to a copy. The receiver does not own it.
  map.shop_event_refresh = []() -> multicast_event<void()>* { return &shop().event_refresh; };
  map.build_shop_banner = [](engine::game_object& in_hud) { ns_shop::build_shop_banner(in_hud); };
}

void connect_services() {
  ns_shop::shop_links& links = ns_shop::shop_links::instance();
  links.mail_count_get = [] { return ns_message_box::message_box_connect_mgr::instance().count_get(); };
  links.ad_refresh = [] { return ns_ad::ad_connect_mgr::instance().refresh(); };
  links.ad_show_overview = [] { return ns_ad::ad_mgr::instance().show_overview(); };
  links.ad_check_watch_enable = [] { return ns_ad::ad_mgr::instance().check_watch_enable(); };
  // Both conditions must hold: the watch limit is not reached and the cooldown has run out. A
  // remaining time of 0 counts as ready, 1 does not. Once the limit is reached the cooldown is not
  // asked for.
  links.ad_is_watch_ready = [] {
    return !ns_ad::ad_mgr::instance().did_watch_full() && ns_ad::ad_cooltime_mgr::instance().remain_sec_watch() <= 0;
  };
  // The reward shown is the one for the coming watch, hence the added one: with 0 watched it asks
  // for item 1, with 2 watched for item 3.
  links.ad_next_reward = [] {
    return ns_ad::ad_reward_data_mgr::instance().get_item(ns_ad::ad_info_mgr::instance().watch_count() + 1);
  };
  links.ad_event_refresh = []() -> multicast_event<void()>* { return &ns_ad::ad_mgr::instance().event_refresh; };
}

}  // namespace

void connect_shop_links() {
  connect_tables();
  connect_basic_info();
  connect_shop_rows();
  connect_goods();
  connect_world_map();
  connect_services();
  ns_shop::register_shop_popup_templates();
  ns_ad::register_ad_popup_templates();
}

}  // namespace client
