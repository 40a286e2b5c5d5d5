#pragma once
// How many units of one side still stand (game objects counted, dying units
// not), refreshed a frame after each arrival or death during a battle.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/game_enum.h"
#include "frame/shared_enums.h"
#include "frame/unit_dead_data.h"

namespace ns_unit {
class unit;
}

namespace ns_scene_ingame {

class unit_count : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.unit_count";

  void set_parts(engine::text* in_txt_count, ns_team::team_enum::team_type in_team) {
    txt_count_ = in_txt_count;
    team_ = in_team;
  }
  bool add_event() override;
  bool refresh();

  void onUnitAdd(ns_unit::unit* in_unit);
  virtual bool onUnitDead(const ns_unit::unit_dead_data& in_dead_data);
  virtual void onGameStateSet(game_enum::state in_state);

 protected:
  void awake() override;

 private:
  void refresh_next_frame();

  engine::ref<engine::text> txt_count_;
  ns_team::team_enum::team_type team_ = ns_team::team_enum::NONE;
};

}  // namespace ns_scene_ingame
