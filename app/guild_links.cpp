/*
 * Connects the guild war core to the rest of the client by storing callbacks in the link objects
 * of the arena, world map, lobby, parties, cards, tactics, rewards and battle frame. The callbacks
 * look up guild_mgr, guild_connect_mgr, guild_info_mgr or guild_stage_info_mgr when they are
 * called, so answers follow the current guild state and nothing is cached here. Login steps first
 * reset that state and then read the player's team. The popup groups pair their opening callbacks
 * with the registration of templates, and the countdown group hands over the functions that stop
 * guild timers. Several link objects are shared with connect_guild_defence_links, which fills
 * other members of them.
 */
#include "guild_links.h"

#include "guild_defence_links.h"

#include "abilities/tactics_links.h"
#include "arena/pvp/pvp_connect_mgr.h"
#include "arena/pvp/pvp_links.h"
#include "arena/pvp/pvp_mgr.h"
#include "battle/frame/battle_frame_links.h"
#include "combat/global_buff_mgr.h"
#include "frame/scene_countdown_owners.h"
#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "goods/reward_data.h"
#include "goods/reward_overview_links.h"
#include "goods/reward_util_str.h"
#include "guild/core/guild_battle_cooltime_info_mgr.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_links.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/guild_templates.h"
#include "guild/screens/guild_select.h"
#include "guild/screens/guild_select_templates.h"
#include "guild/screens/guild_entry_templates.h"
#include "guild/screens/guild_menu_templates.h"
#include "guild/rules/guild_season_end_cooltime_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "items/card_links.h"
#include "lobby/lobby_links.h"
#include "network/basic_info_steps.h"
#include "network/game_connect_mgr.h"
#include "network/util_packet_retrieve.h"
#include "parties/party_links.h"
#include "parties/party_warning_links.h"
#include "ui/popup_enum.h"
#include "services/message_box_connect_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/scene_map_links.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_select_links.h"

namespace client {

namespace {

using ns_guild::guild_connect_mgr;
using ns_guild::guild_enum;
using ns_guild::guild_info_mgr;
using ns_guild::guild_mgr;
using ns_guild::guild_stage_info_mgr;

// The registry keys of the guild steps. The reset comes before the team read, since resetting
// guild_info_mgr afterwards would wipe the team that was just stored.
constexpr int STEP_GUILD_RESET = 55;
constexpr int STEP_GUILD_MY_TEAM = 56;

guild_mgr& mgr() { return guild_mgr::instance(); }
guild_connect_mgr& connect() { return guild_connect_mgr::instance(); }
// -1 means the player has no team; has_guild_team below depends on that value, and team 0 counts
// as a team.
int32_t my_team() { return guild_info_mgr::instance().my_team(); }
int32_t my_grade() { return guild_info_mgr::instance().my_grade(); }

// The map's and the lobby's send types as the guild war's.
guild_enum::ENABLE_SEND_TYPE send_type_of(ns_scene_map::guild_enable in_kind) {
  using K = ns_scene_map::guild_enable;
  // Names are mapped one by one and not cast, so the two enums may number their members
  // differently. There is no default, which lets a compiler warn when a new kind is not handled
  // here.
  switch (in_kind) {
    case K::MODE_ON_AFTER_LOGIN: return guild_enum::ENABLE_SEND_TYPE::MODE_ON_AFTER_LOGIN;
    case K::REFRESH: return guild_enum::ENABLE_SEND_TYPE::REFRESH;
    case K::MODE_ON: return guild_enum::ENABLE_SEND_TYPE::MODE_ON;
    case K::SHOW_REGISTER: break;
  }
  // Reached by SHOW_REGISTER and also by a value outside the enum, which is then treated as a
  // registration request.
  return guild_enum::ENABLE_SEND_TYPE::SHOW_REGISTER;
}

// Shared by the world map and the lobby. The result of the request is dropped here, while the
// reward overview calls the connect manager directly because it needs that result.
void enable_get(ns_scene_map::guild_enable in_kind, int32_t in_stage_index) {
  connect().enable_get(send_type_of(in_kind), in_stage_index);
}

// The login: the guild state reset, then the player's team row.
void plug_basic_info() {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.set_action(STEP_GUILD_RESET, [] { guild_info_mgr::instance().reset(); });
  // The reader works at the shared position io_index and passes the outcome of my_team_retrieve
  // back to the registry.
  registry.set_reader(STEP_GUILD_MY_TEAM, [](const lib_network::packet* in_fields, int& io_index) {
    return connect().my_team_retrieve(in_fields, io_index);
  });
  // A copy of the present links is taken, one member is changed and the whole set is stored again.
  // Starting from an empty set instead would erase the callbacks that others had already put
  // there.
  ns_game::settings_row_links row = ns_game::util_packet_retrieve::links();
  row.load_last_played_guild_stage_index = [](int32_t in_index) { mgr().load_last_played_stage_index(in_index); };
  ns_game::util_packet_retrieve::set_links(std::move(row));
  // Assigned in place on the connect manager's links, so no copy and store is needed as it was for
  // the settings row.
  game_connect_mgr::instance().links().guild_my_team = [] { return my_team(); };
}

// The arena's opponent loader, its stores and the mailbox, as the guild war reaches them.
void connect_guild_core() {
  ns_guild::guild_links& links = ns_guild::guild_links::instance();
  // The arena manager's result is returned as it comes, with no folding to bool.
  links.guild_enemy_get = [](const std::string& in_uid, int32_t in_db_index, int32_t in_grade, int32_t in_stage) {
    return ns_pvp::pvp_connect_mgr::instance().guild_enemy_get(in_uid, in_db_index, in_grade, in_stage);
  };
  links.reset_enemy_info = [] { return ns_pvp::pvp_mgr::instance().reset_enemy_info(); };
  links.mail_count_get = [] { return ns_message_box::message_box_connect_mgr::instance().count_get(); };
  // The arena hands over a plain int. The cast does not check the range, so in_error has to be a
  // value of guild_enum::ERROR already. A result of 1 from set_fail_outgame becomes true, anything
  // else false.
  ns_pvp::pvp_links::instance().guild_set_fail_outgame = [](int32_t in_error) {
    return mgr().set_fail_outgame(static_cast<guild_enum::ERROR>(in_error), false) == 1;
  };
}

// The world map scene's guild entries the core answers, and its guild-mode team buffs.
void connect_scene_map() {
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  // The helper itself is stored, so the map's own enum is translated by send_type_of on each
  // request.
  map.guild_enable_get = enable_get;
  map.guild_send_basic_query = [] { mgr().send_basic_query(true, true); };
  map.guild_season_result_get = [] { connect().season_result_get(); };
  map.guild_board_count_get = [] { connect().board_count_get(); };
  map.guild_reward_daily_refresh = [] { connect().reward_daily_refresh(); };
  // The map knows just the result, so the remaining arguments are filled with -1, the text "-1"
  // and null. This link goes through the connect manager, while guild_set_battle_result hands the
  // same five arguments to guild_mgr; the two are not interchangeable.
  map.guild_battle_end = [](int32_t in_result) { connect().battle_end(in_result, -1, -1, "-1", nullptr); };
  map.guild_set_battle_result = [](int32_t in_result) { mgr().set_battle_result(in_result, -1, -1, "-1", nullptr); };
  map.guild_start_battle_result_get_timer = [] { mgr().start_battle_result_get_timer(); };
  map.guild_my_team = [] { return my_team(); };
  // Gives the holding team, or -1 for a region nobody holds, the same value the battle frame's
  // banner tests.
  map.guild_region_owner = [](int32_t in_stage) { return guild_stage_info_mgr::instance().get_guild_type(in_stage); };
  map.guild_set_mode = [](bool in_mode, bool in_process, bool in_after_login) {
    mgr().set_mode(in_mode, in_process, in_after_login);
  };
  map.guild_region_user_name = [](int32_t in_stage) {
    // A region without an info row has no user name to show and yields an empty string. The
    // explicit std::string() keeps both branches at one type.
    const ns_guild::guild_stage_info_ptr item = guild_stage_info_mgr::instance().get_item(in_stage, false);
    return item ? item->name() : std::string();
  };
  map.guild_flag_path = [](int32_t in_team) { return guild_mgr::get_flag_path(in_team); };
  map.guild_stage_reward_text = [](int32_t in_stage) {
    const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(in_stage);
    const int32_t value = mgr().calc_stage_reward(in_stage, 1);
    // The stage pointer is tested before its guild data, so the second test cannot go through
    // null. Text is produced for a value of 1 or more; a value of 0 gives an empty string, not a
    // reward of nothing.
    if (!stage || !stage->guild_data() || value < 1) return std::string();
    // The reward is a local built for this one call; str_reward gets its address and returns the
    // finished text.
    const ns_reward::reward_data reward(stage->guild_data()->reward_type(), stage->guild_data()->reward_index(), value);
    return ns_reward::util_str().str_reward(&reward, true);
  };
  map.guild_str_my_grade = [] { return guild_mgr::str_grade(my_grade()); };
  map.guild_str_my_team_name = [] { return guild_mgr::str_name(my_team()); };
  map.guild_my_region_count = [] { return guild_stage_info_mgr::instance().my_region_count(); };
  map.guild_region_count = [](int32_t in_team) { return guild_stage_info_mgr::instance().get_guild_region_count(in_team); };
  map.guild_rank = [](int32_t in_team) { return guild_stage_info_mgr::instance().get_rank(in_team); };
  map.guild_team_symbol = [](int32_t in_team) { return guild_mgr::get_symbol(in_team); };
  map.guild_viewing_stage_index = [] { return mgr().viewing_stage_index(); };
  // Rebuilds the buffs for the guild battle scene and the player's own side; the other side is not
  // touched by this call.
  map.refresh_guild_team_buffs = [] {
    ns_global_buff::global_buff_mgr::instance().refresh_all(ns_scene::scene_enum::GUILD_BATTLE,
                                                            ns_team::team_enum::MY_TEAM, false, -1);
  };
  // The last played stage is held by guild_mgr. The map manager reads and writes it through these
  // links, the login loads it through the settings row, and the battle frame reads it, so they all
  // see one value.
  map::map_mgr_links& world = map::map_mgr_links::instance();
  world.guild_last_played_stage_index = [] { return mgr().last_played_stage_index(); };
  world.set_guild_last_played_stage_index = [](int32_t in_index) { mgr().set_last_played_stage_index(in_index); };
  world.guild_last_played_stage_data = [] { return mgr().last_played_stage_data(); };
  ns_scene_lobby::lobby_links& lobby = ns_scene_lobby::lobby_links::instance();
  lobby.guild_my_team = [] { return my_team(); };
  lobby.guild_enable_get = enable_get;
}

// Parties, cards, tactics, the reward overview, the battle frame and the
// stage select ask whose region a stage is.
void connect_region_questions() {
  // Parties and cards get the same stage conversion. The two must stay alike, or a party and the
  // deck that goes with it could be looked up under different region indexes.
  ns_party::party_links& party = ns_party::party_links::instance();
  party.is_my_region = [](int32_t in_scene, int32_t in_stage) { return mgr().is_my_region(in_scene, in_stage); };
  party.convert_stage_index_using_my_region = [](int32_t in_scene, int32_t in_stage) {
    return mgr().convert_stage_index_using_my_region(in_scene, in_stage);
  };
  ns_card::card_links& card = ns_card::card_links::instance();
  card.guild_viewing_stage_index = [] { return mgr().viewing_stage_index(); };
  card.convert_stage_index_using_my_region = [](int32_t in_scene, int32_t in_stage) {
    return mgr().convert_stage_index_using_my_region(in_scene, in_stage);
  };
  ns_tactics::tactics_links::instance().is_guild_my_region = [](int in_stage) {
    return guild_stage_info_mgr::instance().is_guild_my_region(in_stage);
  };
  ns_reward::reward_overview_links& overview = ns_reward::reward_overview_links::instance();
  // Only entering guild mode or opening the registration is asked from here.
  overview.guild_enable = [](int32_t in_send_type) {
    // The cast comes first so that the names can be compared. REFRESH, for instance, matches
    // neither allowed type and returns false without a request being made.
    const auto type = static_cast<guild_enum::ENABLE_SEND_TYPE>(in_send_type);
    if (type != guild_enum::ENABLE_SEND_TYPE::SHOW_REGISTER && type != guild_enum::ENABLE_SEND_TYPE::MODE_ON)
      return false;
    // -1 stands in for the stage index, as no region is involved when the request comes from the
    // overview.
    return connect().enable_get(type, -1);
  };
  overview.guild_mode_off = [] { mgr().set_mode(false, true, false); };
  overview.has_guild_team = [] { return my_team() != -1; };
  ns_scene_ingame::battle_frame_links& frame = ns_scene_ingame::battle_frame_links::instance();
  frame.guild_last_played_stage_index = [] { return mgr().last_played_stage_index(); };
  frame.guild_banner = []() -> std::optional<ns_scene_ingame::stage_banner> {
    const map::stage_data_ptr stage = mgr().last_played_stage_data();
    // Without a last played stage there is nothing to name, so the frame gets no banner at all.
    if (!stage) return std::nullopt;
    // Decides which battle type the banner carries. An owner of 2 makes held true and gives
    // guild_enum::BATTLE_TYPE; an owner of -1 makes it false and gives the stage's own battle
    // type, cast so that both arms are int32_t.
    const bool held = guild_stage_info_mgr::instance().get_guild_type(stage->index()) != -1;
    return ns_scene_ingame::stage_banner{map::map_mgr::instance().str_stage_name(stage.get()),
                                         held ? guild_enum::BATTLE_TYPE : static_cast<int32_t>(stage->battle_type())};
  };
  // Here a region has a holder when an info row exists for it. The banner above asks
  // get_guild_type instead, so a change to one test does not carry over to the other.
  map::stage_select::stage_select_links::instance().guild_region_has_holder = [](int32_t in_stage) {
    return guild_stage_info_mgr::instance().get_item(in_stage, false) != nullptr;
  };
}

// The region popup opens on a region's STAGE tab from the map's guild node
// and from the guild scenes' party line of the party warning.
void connect_region_popup() {
  // One lambda serves both callers, so the map node and the party warning cannot drift apart. It
  // captures nothing and can be copied freely into the two links.
  const auto show_stage = [](int32_t in_stage) {
    // A negative index means that no region was chosen and the call does nothing; 0 is a valid
    // region and opens the popup.
    if (in_stage < 0) return;
    mgr().show_select_popup(in_stage, ns_popup::popup_enum::to_int(ns_popup::popup_enum::layer::POPUP_BTM),
                            ns_guild::select::guild_select::STAGE, -1);
  };
  ns_scene_map::scene_map_links::instance().guild_show_select_popup = show_stage;
  ns_party::warning::party_warning_links::instance().show_guild_select = show_stage;
  // Registered in the same step as the links that open the popup, so the templates are in place
  // before either link can be used.
  ns_guild::select::register_guild_select_templates();
}

// The map's guild menu opens the overview, the player's regions and the
// ranking (the menu closes the other two first); the board button the board.
void connect_menu_popups() {
  ns_scene_map::scene_map_links& map = ns_scene_map::scene_map_links::instance();
  // These links carry no arguments: guild_mgr opens each popup from its own state, and the map
  // needs no knowledge of the popup classes.
  map.guild_show_overview = [] { mgr().show_overview(); };
  map.guild_show_my_region = [] { mgr().show_my_region(); };
  map.guild_show_ranking = [] { mgr().show_ranking(); };
  map.guild_show_board = [] { mgr().show_board(); };
  ns_guild::menu::register_guild_menu_templates();
}

// The registration (register-info answer), the battle result (battle end
// answer), the defence results (result poll) and the reward standards (the
// region popup's reward help) are opened by the guild war itself.
void connect_entry_popups() { ns_guild::entry::register_guild_entry_templates(); }

// The five guild countdowns stop on a scene switch; the season end does not.
void connect_countdown_owners() {
  using O = ns_scene::scene_countdown_owners;
  // The owner table is keyed by countdown, one stop function per key. A new guild countdown that
  // should end with the scene needs its own entry here, otherwise its timer goes on after the
  // switch.
  O& owners = O::instance();
  owners.set_stop(O::GUILD_BATTLE_COOLTIME, [] { ns_guild::guild_battle_cooltime_info_mgr::instance().stop_timer(); });
  // The region reward timer belongs to guild_stage_info_mgr, unlike the map refresh and battle
  // result timers, which guild_mgr holds.
  owners.set_stop(O::GUILD_STAGE_REWARD, [] { guild_stage_info_mgr::instance().stop_stage_reward_timer(); });
  owners.set_stop(O::GUILD_MAP_REFRESH, [] { mgr().stop_map_refresh_timer(); });
  owners.set_stop(O::GUILD_BATTLE_RESULT, [] { mgr().stop_battle_result_get_timer(); });
  owners.set_stop(O::GUILD_DAILY_REWARD, [] { ns_guild::guild_reward_daily_cooltime_info_mgr::instance().stop_timer(); });
}

}  // namespace

// Runs the groups one after another, with the region defences in between. Both sides write
// different members of the same link objects, so a group added here must set single members and
// not assign a whole object. The login steps and links have to be connected before the login data
// is read.
void connect_guild_links() {
  plug_basic_info();
  connect_guild_core();
  connect_scene_map();
  connect_region_questions();
  connect_countdown_owners();
  connect_guild_defence_links();
  ns_guild::register_guild_templates();
  connect_region_popup();
  connect_menu_popups();
  connect_entry_popups();
}

}  // namespace client
