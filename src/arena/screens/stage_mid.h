#pragma once
// The arena stage panel's middle area and season label: the battle field
// with my arena team and my arena card set, and the time left in the
// season.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "guild/rules/season_end_time_abstract.h"
#include "world_map/team_overview.h"
#include "world_map/team_overview_card_list.h"

namespace ns_pvp_basic::pvp_basic_select_stage {

class stage_mid : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_stage.stage_mid";

  // Only the arena: the overview, then my card set (-1: the scene's current).
  bool refresh(int32_t in_scene_index, int32_t in_stage_index);
  // The overview alone.
  bool set_info_pvp(int32_t in_scene_index);
  map::stage_select::stage::mid::overview_abstract* overview() const { return overview_.get(); }
  map::stage_select::stage::mid::card_list_abstract* card() const { return card_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<map::stage_select::stage::mid::overview_abstract> overview_;
  engine::ref<map::stage_select::stage::mid::card_list_abstract> card_;
};

// The label of the arena season's end, fed by the arena's countdown.
class season_end_time : public ns_guild::season_end_time_abstract {
 public:
  bool add_event() override;
  bool remove_event() override;
};

}  // namespace ns_pvp_basic::pvp_basic_select_stage
