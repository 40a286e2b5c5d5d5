// The goods subsystem joined to the client: its basic-info steps, its
// tables' load and text-refresh steps, the box countdown's scene stop, and
// the goods entries that the session, the login states, the nickname change
// and the pictures left open.
#include "goods_links.h"

#include "frame/scene_countdown_owners.h"
#include "frame/startup_links.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "goods/goods_connect_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/reward_box_key_data.h"
#include "goods/reward_box_key_info_mgr.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_data.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/reward_templates.h"
#include "goods/reward_util_pic.h"
#include "goods/reward_util_str.h"
#include "network/basic_info_steps.h"
#include "network/game_connect_mgr.h"
#include "network/nickname_change_popup.h"
#include "ui/picture_links.h"

namespace client {
namespace {

constexpr int STEP_RESET_GOODS = 2;
constexpr int STEP_GOODS_RETRIEVE = 3;
constexpr int STEP_RESET_REWARD_BOXES = 50;
constexpr int STEP_REWARD_BOX_INVENTORY = 51;
constexpr int STEP_REWARD_BOXES = 52;

ns_reward_box::reward_box_connect_mgr& box_connect() { return ns_reward_box::reward_box_connect_mgr::instance(); }

void connect_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(STEP_RESET_GOODS, [] { ns_goods::goods_mgr::instance().reset_goods(); });
  registry.set_reader(STEP_GOODS_RETRIEVE, [](const lib_network::packet* in_fields, int& io_index) {
    return ns_goods::goods_connect_mgr::instance().goods_retrieve(in_fields, io_index) ? 1 : 0;
  });
  registry.set_action(STEP_RESET_REWARD_BOXES, [] { ns_reward_box::reward_box_info_mgr::instance().reset_items(); });
  registry.set_reader(STEP_REWARD_BOX_INVENTORY, [](const lib_network::packet* in_fields, int& io_index) {
    return box_connect().inventory_retrieve(in_fields, io_index);
  });
  registry.set_reader(STEP_REWARD_BOXES, [](const lib_network::packet* in_fields, int& io_index) {
    return box_connect().reward_box_retrieve(in_fields, io_index);
  });
}

void connect_key_table() {
  ns_reward_box_key::local_data& table = ns_reward_box_key::local_data::instance();
  table_load_order::instance().join(table);
  text_refresh_order::instance().join(text_refresh_order::REWARD_BOX_KEY, [&table] { return table.reset_str(); });
}

// The box table right after the key table, then its prizes.
void connect_box_tables() {
  ns_reward_box::local_data& boxes = ns_reward_box::local_data::instance();
  table_load_order::instance().join(boxes);
  table_load_order::instance().join(ns_reward_box::local_data_reward::instance());
  text_refresh_order::instance().join(text_refresh_order::REWARD_BOX, [&boxes] { return boxes.reset_str(); });
}

void connect_reward_boxes() {
  ns_scene_login::startup_links::instance().reward_box_clean = [] { box_connect().clean(); };
  ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::REWARD_BOX,
                                                         [] { ns_reward_box::reward_box_mgr::instance().stop_timer(); });
}

void connect_open_goods_links() {
  game_connect_mgr::instance().links().goods_each_get = [](int in_type, int in_index) {
    return ns_goods::goods_connect_mgr::instance().goods_each_get(in_type, in_index, false) ? 1 : 0;
  };
  // The nickname change takes its cost after its own confirm popup: the
  // wallet's after-process on, no report (the change request carries the
  // cost), the shortage popup on.
  ns_network::nickname_change_links::instance().sub_goods = [](int in_type, int64_t in_value,
                                                               const std::string& in_reason) {
    return ns_goods::goods_mgr::instance().sub_goods(ns_reward::reward_enum::GOODS, in_type, in_value, in_reason,
                                                     true, false, true);
  };
  ns_ui::picture_links::instance().reward_box_key_count = [](int32_t in_index) {
    return ns_reward_box_key::reward_box_key_info_mgr::instance().get_count(
        static_cast<ns_reward_box_key::reward_box_key_enum::index>(in_index));
  };
}

// Reward names and sprites for the shortage text, the survey notice and the
// goods buttons.
void connect_reward_names() {
  ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  ns_goods::goods_mgr_links links = goods.links();
  links.str_reward_name = [](int32_t in_type, int32_t in_index) {
    return ns_reward::util_str().str_reward(in_type, in_index, false);
  };
  goods.set_links(std::move(links));
  game_connect_mgr::instance().links().str_reward = [](int in_type, int in_index, int64_t in_value) {
    return ns_reward::util_str().str_reward(in_type, in_index, in_value, false, true);
  };
  ns_ui::picture_links::instance().reward_pic = [](const ns_ui::reward_value& in_reward) {
    return ns_reward::util_pic().get_pic(in_reward.type, in_reward.index);
  };
}

}  // namespace

void connect_goods_links() {
  connect_basic_info();
  connect_key_table();
  connect_box_tables();
  connect_reward_boxes();
  connect_open_goods_links();
  connect_reward_names();
  ns_reward::register_reward_pic_templates();
  ns_reward::register_reward_popup_templates();
}

}  // namespace client
