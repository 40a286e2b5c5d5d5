#pragma once
// What the stage battle scene "game" needs around it when built by its own
// builder, for its tests and benchmark: the sides taking their roles from the
// stage's battle type, the scene's services (time, timers, loader), the last
// played stage 0 (VS) with a progress record, and a transport that queues
// sends and is never polled, so no answer ever comes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/frame/battle_frame_links.h"
#include "battle/stage_battle/stage_battle_sides.h"
#include "engine/game_object.h"
#include "frame/resource_loader.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "network/http_connect.h"
#include "network/ip_info_mgr.h"
#include "network/session.h"
#include "network/session_links.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace test_support {

// Stage 0 with `in_max_lv` levels as the last played one, and the scene's services.
inline map::stage_data_ptr join_stage_battle_scene(int32_t in_max_lv) {
  using team_enum = ns_team::team_enum;
  ns_scene_ingame::battle_frame_links::instance().reset_init = [](team_enum::team_type in_team, int in_role) {
    ns_team::team_base* found = ns_scene_game::sides::team(in_team);
    return found != nullptr && found->reset_init(static_cast<team_enum::battle_type>(in_role));
  };
  engine::game_object* services = engine::create_object("services");
  services->add_component<time_updater>();
  services->add_component<ns_timer::timer>();
  services->add_component<ns_loader::resource_loader>();
  map::stage_data_mgr::instance().reset();
  map::stage_data_ptr stage = map::stage_data_mgr::instance().add_item();
  stage->set_max_lv(in_max_lv);
  stage->set_battle_type(map::map_enum::VS);
  map::stage_info_mgr::instance().reset();
  map::stage_info_mgr::instance().add_item(0);
  map::map_mgr::instance().set_last_played_stage_index_game(0);
  return stage;
}

inline void leave_stage_battle_scene() {
  map::stage_connect_mgr::instance().reset_reserved();
  map::stage_info_mgr::instance().reset();
  map::stage_data_mgr::instance().reset();
  ns_scene_ingame::battle_frame_links::instance().reset_to_defaults();
}

// The session's transport while it lives, signed in as uid "1".
class quiet_transport {
 public:
  quiet_transport() {
    ips_.add_main_ip("http://127.0.0.1:1/game1");
    ips_.refresh();
    net_ = std::make_unique<lib_network::http_connect>(ips_);
    net_->set_log_sink([](std::string_view) {});
    ns_network::session::instance().reset();
    ns_network::session::instance().set_transport(net_.get());
    ns_network::session_links::instance().uid = [] { return std::string("1"); };
  }
  ~quiet_transport() {
    ns_network::session_links::instance().uid = nullptr;
    ns_network::session::instance().set_transport(nullptr);
    ns_network::session::instance().reset();
  }
  quiet_transport(const quiet_transport&) = delete;
  quiet_transport& operator=(const quiet_transport&) = delete;

  lib_network::http_connect& net() { return *net_; }

 private:
  lib_network::ip_info_mgr ips_;
  std::unique_ptr<lib_network::http_connect> net_;
};

}  // namespace test_support
