// The hero subsystem joined to the client: its table and text steps, its
// basic-info steps, the countdown's scene stop, the battle context's stores,
// and the hero entries the login answer, the reward take and names, the
// free-ticket store, chemistry, tactics, pictures and tutorials left open,
// and the upgrade materials' refresh and names.
// The hero links for subsystems above stay empty (links_filled_later.cpp).
#include "hero_links.h"

#include "abilities/chemistry_links.h"
#include "abilities/tactics_links.h"
#include "combat/skill_links.h"
#include "frame/battle_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_countdown_owners.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "goods/goods_store_links.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "goods/reward_name_links.h"
#include "goods/reward_overview_links.h"
#include "goods/reward_take_links.h"
#include "heroes/hero_catalogue.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_links.h"
#include "network/basic_info_steps.h"
#include "network/game_connect_mgr.h"
#include "ui/picture_links.h"
#include "ui/tutorial_links.h"
#include "units/unit_mgr.h"
#include "world_map/scene_map_links.h"

namespace client {
namespace {

using namespace ns_unit::hero;

// Keys under which connect_basic_info registers the two hero steps. Step 20 is an action that
// takes no packet and resets my hero store; step 21 is a reader that is handed the packet fields
// and the running index.
constexpr int STEP_RESET_HEROES = 20;
constexpr int STEP_HERO_RETRIEVE = 21;

// Plain cast from the integers the links carry to the hero enum; no range check happens here, so
// the lookup that gets the value has to cope with an index that has no hero.
hero_enum::index hero_of(int32_t in_index) { return static_cast<hero_enum::index>(in_index); }
// The team number is cast unchecked, so callers must pass a team that has a hero store;
// chemistry's has_hero_store below gives that answer for my and the enemy team.
hero_info_mgr& store_of(int32_t in_team) { return hero_info_mgr::get_info_mgr(static_cast<ns_team::team_enum::team_type>(in_team)); }

// The hero's display name from its row; empty without one.
std::string hero_name_of(int32_t in_index) {
  const auto row = hero_mgr::instance().get_data(in_index);
  return row ? row->name() : std::string();
}

void connect_table() {
  local_data& table = local_data::instance();
  table_load_order::instance().join(table);
  // Capturing by reference outlives this function because table refers to the local_data
  // singleton, not to a local object.
  text_refresh_order::instance().join(text_refresh_order::HERO, [&table] { return table.reset_str(); });
}

void connect_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(STEP_RESET_HEROES, [] { hero_info_mgr_my::instance().reset(); });
  // io_index goes on to hero_retrieve by reference, so the parser can advance it for whoever reads
  // the packet next. The bool result becomes 1 or 0, the form this reader returns.
  registry.set_reader(STEP_HERO_RETRIEVE, [](const lib_network::packet* in_fields, int& io_index) {
    return hero_connect_mgr::instance().hero_retrieve(in_fields, io_index) ? 1 : 0;
  });
  game_connect_links& links = game_connect_mgr::instance().links();
  links.has_hero = [](int in_index) { return hero_info_mgr_my::instance().get_item(hero_of(in_index)) != nullptr; };
  // Both flags are on: by the order used in hero_add below they are need-save and send-to-server.
  links.add_hero = [](int in_index) { hero_info_mgr_my::instance().add_item(hero_of(in_index), true, true); };
}

void connect_stores() {
  // Starts from the manager's current links and writes the whole set back, so stores joined by
  // other subsystems survive. Building a fresh store_links here would wipe the soldier entries.
  battle_mgr::store_links stores = battle_mgr::instance().current_store_links();
  // The explicit return type converts the derived store's address to the base pointer the link
  // expects. The store is looked up on each call, not when the link is made.
  stores.hero_info_mgr_my = []() -> hero_info_mgr* { return &hero_info_mgr_my::instance(); };
  stores.hero_info_mgr_enemy = []() -> hero_info_mgr* { return &hero_info_mgr_enemy::instance(); };
  battle_mgr::instance().set_store_links(stores);
  ns_scene::scene_countdown_owners::instance().set_stop(ns_scene::scene_countdown_owners::HERO_INJURY,
                                                         [] { hero_info_mgr_my::instance().stop_injury_timer(); });
  ns_goods::goods_store_links::instance().hero_free_refresh = [](int32_t in_pick_type) {
    hero_mgr::instance().dispatch_refresh_free(static_cast<hero_enum::pick_type>(in_pick_type));
  };
}

void connect_rewards() {
  ns_reward::reward_take_links& take = ns_reward::reward_take_links::instance();
  // A null record from add_item is turned into false, so the reward code learns of a failed add
  // without seeing hero types.
  take.hero_add = [](int32_t in_index, bool in_need_save, bool in_is_send_server) {
    return hero_info_mgr_my::instance().add_item(hero_of(in_index), in_need_save, in_is_send_server) != nullptr;
  };
  take.hero_get = [] { return hero_connect_mgr::instance().hero_get(); };
  ns_reward::reward_name_links& names = ns_reward::reward_name_links::instance();
  // The same function serves reward names and skill texts, so a hero reads alike in both, and an
  // index without a row gives an empty string in both.
  names.hero_name = hero_name_of;
  ns_skill::skill_links::instance().hero_name = hero_name_of;
  names.hero_free_name = [](int32_t in_pick_type) { return hero_mgr::instance().str_free(in_pick_type); };
  ns_reward::reward_overview_links::instance().show_hero_free = [](int32_t in_pick_type) {
    return hero_mgr::instance().show_pick_free(static_cast<hero_enum::pick_type>(in_pick_type));
  };
}

void connect_chemistry_and_tactics() {
  ns_chemistry::chemistry_links& chemistry = ns_chemistry::chemistry_links::instance();
  chemistry.has_hero_store = [](int32_t in_team) {
    return in_team == ns_team::team_enum::MY_TEAM || in_team == ns_team::team_enum::ENEMY_TEAM;
  };
  chemistry.has_hero = [](int32_t in_team, int32_t in_index) {
    return store_of(in_team).get_item(hero_of(in_index)) != nullptr;
  };
  // An index without a row gives nullopt; otherwise the two enums are flattened to integers, so
  // chemistry needs no hero headers.
  chemistry.hero_row = [](int32_t in_index) -> std::optional<ns_chemistry::hero_row_view> {
    const auto row = hero_mgr::instance().get_data(in_index);
    if (!row) return std::nullopt;
    return ns_chemistry::hero_row_view{static_cast<int32_t>(row->type()), static_cast<int32_t>(row->home_type())};
  };
  ns_tactics::tactics_links& tactics = ns_tactics::tactics_links::instance();
  tactics.owned_heroes = [] {
    const auto& keys = hero_info_mgr_my::instance().index_list();
    // Copies the keys into a vector of the caller's own, so later changes to the store do not
    // reach a list already handed out.
    return std::vector<int>(keys.begin(), keys.end());
  };
  tactics.hero_lv = [](int in_hero) { return hero_info_mgr_my::instance().get_level(hero_of(in_hero)); };
  // Unlike hero_name_of, a hero without a row gives nullopt here, which lets tactics tell it from
  // a hero whose name is empty.
  tactics.hero_name = [](int in_hero) -> std::optional<std::string> {
    const auto row = hero_mgr::instance().get_data(in_hero);
    if (!row) return std::nullopt;
    return row->name();
  };
}

// The upgrade materials announce through their facade; the growth popups name them.
void connect_materials() {
  using ns_upgrade_ingredient::upgrade_ingredient_mgr;
  ns_goods::goods_store_links::instance().upgrade_ingredient_refresh = [](int32_t in_index) {
    upgrade_ingredient_mgr::instance().dispatch_refresh(in_index);
  };
  ns_unit::hero::hero_links::instance().str_upgrade_ingredient_name = [](int32_t in_index) {
    return upgrade_ingredient_mgr::instance().str_name(in_index);
  };
}

void connect_pictures() {
  ns_ui::picture_links::instance().owned_hero = [](int32_t in_team,
                                                   int32_t in_index) -> std::optional<ns_ui::hero_record> {
    // Hands out a snapshot of index, star and awakening, or nullopt when that team does not hold
    // the hero.
    const auto info = store_of(in_team).get_item(hero_of(in_index));
    if (!info) return std::nullopt;
    return ns_ui::hero_record{info->index(), info->star(), info->awakening()};
  };
  ns_tutorial::tutorial_links::instance().unit_big_pic = [](int in_unit_type, int in_index) -> engine::sprite_ptr {
    // Other unit kinds get a null picture, because in_index is only looked up in the hero table.
    if (in_unit_type != ns_unit::unit_enum::HERO) return nullptr;
    return hero_mgr::instance().get_pic_big(in_index);
  };
}

// The unit manager reads hero kinds from the hero table; the world map asks
// whether a hero is owned.
void connect_hero_kinds() {
  // Static, because set_catalogue is given its address; a plain local would leave that pointer
  // dangling once this function returns.
  static const hero_catalogue catalogue;
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::HERO, &catalogue);
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  map.has_hero = [](int32_t in_index) { return hero_info_mgr_my::instance().get_item(hero_of(in_index)) != nullptr; };
  map.cinema_intro_heroes = [] {
    return std::vector<int32_t>(std::begin(hero_enum::CINEMA_INTRO_HERO_ARR), std::end(hero_enum::CINEMA_INTRO_HERO_ARR));
  };
}

// A worn item was reinforced: its wearer's stats are recomputed and announced.
void connect_worn_item_refresh() {
  ns_equipment::equipment_links::instance().refresh_hero = [](int32_t in_hero_index) {
    const auto hero = static_cast<hero_enum::index>(in_hero_index);
    // Recompute first, then announce: listeners woken by dispatch_refresh would otherwise read the
    // old stats.
    hero_info_mgr_my::instance().refresh_stat(hero, true);
    hero_mgr::instance().dispatch_refresh(hero);
  };
}

}  // namespace

// The steps fill different slots even where they share a table: connect_stores sets
// hero_free_refresh and connect_materials sets upgrade_ingredient_refresh on the same
// goods_store_links, and neither replaces the whole table.
void connect_hero_links() {
  connect_worn_item_refresh();
  connect_table();
  connect_hero_kinds();
  connect_basic_info();
  connect_stores();
  connect_rewards();
  connect_chemistry_and_tactics();
  connect_pictures();
  connect_materials();
}

}  // namespace client
