/*
 * Closes a dungeon battle in two stages. On entering CLEAR or FAIL, the progress record is
 * consulted, the experience is added and the request is handed to the connection, with the banner
 * shown only if that succeeds. Later the result functions open a popup with the rewards from the
 * battle's data. A failed step in the first stage reports a server error and returns false,
 * skipping all that follows.
 */
#include "battle_modes/dungeon/dungeon_battle_end.h"

#include <any>
#include <string>

#include "arena/dungeon/dungeon_connect_mgr.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "battle/frame/game_data_abstract.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_enum.h"
#include "network/session.h"
#include "ui/popup_mgr.h"

namespace ns_scene_dungeon {

namespace {

// Shares of a level's experience passed to `add_exp`: all of it for a clear, a tenth for a fail.
constexpr float CLEAR_EXP_RATIO = 1.0f;
constexpr float FAIL_EXP_RATIO = 0.1f;

void server_error(const std::string& in_reason) { ns_network::session::instance().server_error(in_reason); }

// Every unit stands, and the result text shows.
void show_end(game_enum::text_type in_text) {
  battle_mgr::instance().reset_units_state();
  game_event_mgr::instance().dispatch_text_show(in_text);
}

}  // namespace

bool enter_clear(int32_t in_scene_index, int32_t in_lv, std::string_view in_name) {
  const std::string name(in_name);
  ns_dungeon::dungeon_info_mgr& progress = ns_dungeon::dungeon_info_mgr::instance();
  // The local clear comes first; if it is refused, no experience is added and no request goes out.
  if (!progress.set_clear(in_scene_index, in_lv)) {
    server_error("dungeon_clear." + name);
    return false;
  }
  // Needs a progress record for the scene even after the clear was accepted. For "boss" the error
  // reads "dungeon_clear_info.boss".
  if (progress.get_item(in_scene_index) == nullptr) {
    server_error("dungeon_clear_info." + name);
    return false;
  }
  ns_network::session::instance().check_exception();
  const auto exp = ns_dungeon::dungeon_mgr::instance().add_exp(in_scene_index, in_lv, CLEAR_EXP_RATIO);
  // `exp` keeps ownership; the request gets a plain pointer, and the object lives until this
  // function returns.
  if (!ns_dungeon::dungeon_connect_mgr::instance().dungeon_clear(in_scene_index, in_lv, exp.get())) {
    server_error("dungeon_clear. " + name + " send : " + std::to_string(in_scene_index));
    return false;
  }
  // Reached only when the request was taken, so a refused one leaves the units' state and the
  // banner alone.
  show_end(game_enum::CLEAR);
  return true;
}

bool enter_fail(int32_t in_scene_index, std::string_view in_name) {
  const std::string name(in_name);
  const ns_dungeon::dungeon_info* info = ns_dungeon::dungeon_info_mgr::instance().get_item(in_scene_index);
  // The level comes from this record, so without it there is no experience, request or banner.
  if (info == nullptr) {
    server_error("dungeon_fail." + name + " info");
    return false;
  }
  ns_network::session::instance().check_exception();
  // The open level, not the level played, as the server keeps it.
  const int32_t lv = info->lv();
  const auto exp = ns_dungeon::dungeon_mgr::instance().add_exp(in_scene_index, lv, FAIL_EXP_RATIO);
  if (!ns_dungeon::dungeon_connect_mgr::instance().dungeon_fail(in_scene_index, lv, exp.get())) {
    server_error("dungeon_fail." + name + " send : " + std::to_string(in_scene_index));
    return false;
  }
  show_end(game_enum::FAIL);
  return true;
}

bool show_clear_result(int32_t in_scene_index, const ns_scene_ingame::game_data_abstract* in_data) {
  if (in_data == nullptr) return false;
  // The popup gets its values by position: scene, level, rewards. `std::any` gives a value back
  // only as its exact type, so changing a type or the order here means changing the reader as
  // well.
  const std::any params[] = {in_scene_index, in_data->current_lv(), in_data->take_reward_items()};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::DUNGEON_RESULT_CLEAR, params);
}

bool show_fail_result(int32_t in_scene_index, const ns_scene_ingame::game_data_abstract* in_data) {
  if (in_data == nullptr) return false;
  // No level here: the rewards are second, where the clear popup has them third.
  const std::any params[] = {in_scene_index, in_data->take_reward_items()};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::DUNGEON_RESULT_FAIL, params);
}

}  // namespace ns_scene_dungeon
