#include "world_map_links.h"

#include "frame/game_info_mgr.h"
#include "frame/startup_links.h"
#include "goods/reward_gacha_links.h"
#include "goods/reward_overview_links.h"
#include "items/card_links.h"
#include "network/util_packet_retrieve.h"
#include "frame/text_refresh_order.h"
#include "network/basic_info_steps.h"
#include "units/unit_links.h"
#include "world_map/holly_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_scene_templates.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/map_stat_overview.h"
#include "units/stat_mgr.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_info_links.h"
#include "world_map/stage_reward_data.h"
#include "world_map/world_map_links.h"
#include "world_map/util_exp_gold.h"
#include "world_map/util_save.h"

namespace client {
namespace {

constexpr int STEP_RESET_MAP_STAT_HAVE_COUNT = 1;
constexpr int STEP_RESET_STAGE_INFO = 10;
constexpr int STEP_STAGE_RETRIEVE = 11;
constexpr int STEP_REWARD_RETRIEVE = 12;
constexpr int STEP_STAGE_INFO_AFTER_LOAD = 13;
constexpr int STEP_STAGE_REWARD11_RETRIEVE = 71;

// A basic info step read by one of the stage requests' readers.
template <auto in_read>
int read_stage_step(const lib_network::packet* in_fields, int& io_index) {
  return (map::stage_connect_mgr::instance().*in_read)(in_fields, io_index) ? 1 : 0;
}

void plug_stage_progress(ns_game::basic_info_registry& io_registry) {
  io_registry.set_action(STEP_RESET_STAGE_INFO, [] { map::stage_info_mgr::instance().reset(); });
  io_registry.set_reader(STEP_STAGE_RETRIEVE, read_stage_step<&map::stage_connect_mgr::stage_retrieve>);
  io_registry.set_reader(STEP_REWARD_RETRIEVE, read_stage_step<&map::stage_connect_mgr::reward_retrieve>);
  io_registry.set_action(STEP_STAGE_INFO_AFTER_LOAD, [] { map::stage_info_mgr::instance().set_after_load(); });
  io_registry.set_reader(STEP_STAGE_REWARD11_RETRIEVE,
                         read_stage_step<&map::stage_connect_mgr::stage_reward11_retrieve>);
}

// The map manager as the owner of the settings' filter and played stage, the
// unlock rule of the mode entries and the reward overview's stage moves.
void connect_map_mgr() {
  map::map_mgr& maps = map::map_mgr::instance();
  game_info_links info = game_info_mgr::instance().links();
  info.select_map_filter = [&maps](map::map_enum::filter_type in_type) { maps.dispatch_filter_select(in_type); };
  game_info_mgr::instance().set_links(std::move(info));
  ns_game::settings_row_links row = ns_game::util_packet_retrieve::links();
  row.load_last_played_stage_index = [&maps](int32_t in_index) { maps.load_last_played_stage_index(in_index); };
  ns_game::util_packet_retrieve::set_links(std::move(row));
  map::world_map_links::instance().check_clear_prev_stage = [&maps](int32_t in_stage_index, const std::string& in_title,
                                                                    bool in_show_popup) {
    return maps.check_clear_prev_stage(in_stage_index, in_title, in_show_popup);
  };
  ns_reward::reward_overview_links& overview = ns_reward::reward_overview_links::instance();
  overview.show_stage_select = [&maps](int32_t in_stage_index) {
    return maps.show_stage_select(in_stage_index, 0, -1, false);
  };
  overview.move_map_to_stage = [&maps](int32_t in_stage_index) { return maps.dispatch_move_to_stage(in_stage_index, 0.0f); };
  overview.str_stage_name = [&maps](int32_t in_stage_index, int32_t in_stage_level) {
    return maps.str_stage_name_with_lv(in_stage_index, in_stage_level);
  };
  // The tutorial after a unit's first attack asks how the last played stage is fought.
  ns_unit::unit_links::instance().last_played_stage_battle_type = [&maps] {
    const auto stage = maps.last_played_stage_data();
    return stage ? static_cast<int>(stage->battle_type()) : -1;
  };
}

// The card flip's view of the stage table: a stage's top level and reward
// entries in the stage's order, and its gold at a level.
ns_reward::stage_row stage_row_of(const map::stage_data& in_stage) {
  ns_reward::stage_row row;
  row.max_lv = in_stage.max_lv();
  const map::stage_data::reward_map& rewards = in_stage.reward_items();
  for (int32_t key : rewards.index_list()) {
    const map::stage_reward_data_ptr r = rewards.get_item(key);
    row.rewards.push_back({r->list_index(), r->type(), r->index(), r->value(), r->stage_lv(),
                           static_cast<int32_t>(r->get_appear_type())});
  }
  return row;
}

void connect_reward_gacha_stage_table() {
  ns_reward::reward_gacha_links& gacha = ns_reward::reward_gacha_links::instance();
  gacha.stage = [](int32_t in_stage_index) -> std::optional<ns_reward::stage_row> {
    const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage_index);
    if (!stage) return std::nullopt;
    return stage_row_of(*stage);
  };
  gacha.stage_gold = [](int32_t in_stage_index, int32_t in_lv) -> int64_t {
    return map::util_gold().get_gold(in_stage_index, in_lv);
  };
  gacha.stage_record = [](int32_t in_stage_index) -> std::optional<ns_reward::stage_record_data> {
    const map::stage_info_ptr record = map::stage_info_mgr::instance().get_item(in_stage_index, false);
    if (!record) return std::nullopt;
    return ns_reward::stage_record_data{record->lv(), record->lv_for_reward()};
  };
  // The drawn card is the stage's own entry at its list index, taken as the
  // map's fixed rewards are; a card made up for a stage with fewer random
  // entries than cards is recorded as drawn (its reward is already taken).
  gacha.add_reward = [](int32_t in_stage_index, const ns_reward::stage_reward_entry& in_entry, int32_t in_lv) {
    const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage_index);
    if (!stage) return false;
    const map::stage_reward_data_ptr listed = stage->reward_items().get_item(in_entry.list_index);
    const map::stage_reward_data drawn(in_entry.list_index, in_entry.type, in_entry.index, in_entry.value,
                                       in_entry.stage_lv,
                                       static_cast<map::stage_reward_data::appear_type>(in_entry.appear_type));
    return map::stage_info_mgr::instance().add_reward(in_stage_index, listed ? listed.get() : &drawn, in_lv, false);
  };
  gacha.map_reward_take = [](const std::shared_ptr<ns_reward::reward_full_data>& in_result) {
    map::map_mgr::instance().dispatch_reward_take(in_result);
  };
}

}  // namespace

void connect_world_map_links() {
  // The start-up ignores the answer: a table that did not read stays empty.
  ns_scene_login::startup_links::instance().load_stage_data = [] { map::map_mgr::instance().load(false); };
  text_refresh_order& order = text_refresh_order::instance();
  order.join(text_refresh_order::STAGE_DATA, [] { return map::stage_data_mgr::instance().reset_str(); });
  order.join(text_refresh_order::HOLLY, [] { return ns_holly::holly_mgr::instance().reset_str(); });
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(STEP_RESET_MAP_STAT_HAVE_COUNT, [] { map::map_stat_info_mgr::instance().reset_have_count(); });
  plug_stage_progress(registry);
  connect_map_mgr();
  map::stage_info_links::instance().send_reward_receive = [](const map::stage_reward_receipt& in_receipt) {
    map::stage_connect_mgr::instance().reward_receive(in_receipt);
  };
  map::register_map_popup_templates();
  // Region decks name their stage as the map does.
  ns_card::card_links::instance().str_stage_name = [](int32_t in_stage) {
    return map::map_mgr::instance().str_stage_name(in_stage);
  };
  connect_reward_gacha_stage_table();
  ns_scene_map::register_map_scene_templates();
  ns_scene_map::scene_map_links::instance().stat_name_brief = [](int32_t in_stat) {
    return ns_unit::stat_mgr::instance().str_name_brief(in_stat);
  };
}

}  // namespace client
