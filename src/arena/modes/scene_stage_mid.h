#pragma once
// The middle of the stage panel the dungeon and dark eye select popups
// share: the preview with my team ("overview"), the card row ("card") and
// the reset countdown label ("txt_reset", hidden at first). While the panel
// is active, a countdown step from 0 seconds on shows the mode's text
// (`reset_key`) with "{0}" the time left in days, hours, minutes and
// seconds; a negative one hides it. The mode refreshes the preview and
// listens to its own countdown.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "world_map/team_overview.h"
#include "world_map/team_overview_card_list.h"

namespace ns_modes {

class scene_stage_mid : public ns_custom::callback::ComponentCustomCallback {
 public:
  void onRefreshReset(int32_t in_remain_sec);
  // The mode's text with the seconds filled in.
  static std::string str_reset(std::string_view in_reset_key, int32_t in_remain_sec);
  const engine::text* txt_reset() const { return txt_reset_.get(); }

 protected:
  // `in_tag` names the panel in the missing-widget diagnostics.
  scene_stage_mid(std::string_view in_tag, std::string_view in_reset_key) : tag_(in_tag), reset_key_(in_reset_key) {}
  void awake() override;
  void start() override { add_event(); }
  map::stage_select::stage::mid::overview_abstract* overview() const { return overview_.get(); }
  map::stage_select::stage::mid::card_list_abstract* card() const { return card_.get(); }

 private:
  std::string_view tag_;
  std::string_view reset_key_;
  engine::ref<map::stage_select::stage::mid::overview_abstract> overview_;
  engine::ref<map::stage_select::stage::mid::card_list_abstract> card_;
  engine::ref<engine::text> txt_reset_;
};

}  // namespace ns_modes
