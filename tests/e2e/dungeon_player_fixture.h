#pragma once
// Tests only: the devserver's returning player with a stronger line-up (heroes
// 31 and 3 alone, at five stars near the top level) and stages 2 and 3 cleared,
// which open the fire mountain and martin nodes: the login's basic-info
// answer, empty when the fixture lacks the parts replaced, scripted for the
// login; the dungeons made again at the lobby; and the player's charge
// order for the dungeons whose enemies hold their ground.
#include <fstream>
#include <sstream>
#include <string>

#include "abilities/tactics_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "devserver/devserver.h"
#include "engine/app.h"
#include "frame/game_info_mgr.h"
#include "world_map/map_mgr.h"

namespace e2e_support {

inline std::string strong_dungeon_player_basic_info() {
  std::ifstream file(std::string(devserver::default_fixtures_dir()) + "/basic_info_get15_req.txt");
  std::stringstream body;
  body << file.rdbuf();
  std::string answer = body.str();
  const std::string heroes = "|31|120|1|0|0|0|0|0|0|3|40|2|0|0|0|0|0|1|0|30|1|0|0|0|0|0|0|1|30|1|0|0|0|0|0|0|2|30|1|0|0|0|0|0|0|4|30|1|0|0|0|0|0|0|7|30|1|0|0|0|0|0|0|end|";
  const std::string stages = "|0|12|11|40|1|1|1|-1|end|";
  if (answer.find(heroes) == std::string::npos || answer.find(stages) == std::string::npos) return "";
  std::string strong = "|";
  for (const int hero : {31, 3}) strong += std::to_string(hero) + "|3000000|5|0|0|0|0|0|0|";
  answer.replace(answer.find(heroes), heroes.size(), strong + "end|");
  answer.replace(answer.find(stages), stages.size(), "|0|12|11|40|1|1|1|-1|2|3|2|-1|3|3|2|-1|end|");
  return answer;
}

// The stronger player's answer scripted for the login; false when the fixture lacks the parts replaced.
inline bool script_strong_dungeon_player(devserver::server& io_server) {
  const std::string answer = strong_dungeon_player_basic_info();
  if (answer.empty()) return false;
  devserver::scripted_answer scripted;
  scripted.body = answer;
  io_server.script("basic_info_get15_req", scripted, "", 1);
  return true;
}

// The dungeons' definitions read the monster table as it stands when they
// are made: made again once the login has loaded it, with the map's dungeon
// stages bound again.
inline void remake_dungeons_at_the_lobby(engine::app& io_app) {
  io_app.add_scene_listener([](const std::string& in_name) {
    if (in_name != "lobby") return;
    ns_dungeon::dungeon_mgr::instance().util_data().init();
    map::map_mgr::instance().load(false);
  });
}

// The charge order given whenever a fight is on (the tick hook's id): my
// line-up marches on enemies that hold their ground until they are met.
inline int add_charge_order(engine::app& io_app) {
  return io_app.add_tick_hook(engine::tick_phase::input, [] {
    ns_tactics::tactics_info_mgr_my& tactics = ns_tactics::tactics_info_mgr_my::instance();
    if (game_info_mgr::instance().is_game_ing() &&
        tactics.tactics_all_move_type() != ns_tactics::tactics_enum::all_move_type::CHARGE)
      tactics.set_tactics_all_move_type(ns_tactics::tactics_enum::all_move_type::CHARGE);
  });
}

}  // namespace e2e_support
