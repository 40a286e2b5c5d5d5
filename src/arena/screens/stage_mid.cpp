/*
 * Passes the arena scene on to the overview and card widgets, which awake() finds by name, and
 * connects the season label to the arena's countdown event. refresh() turns away other scenes
 * before it touches either widget.
 */
#include "arena/screens/stage_mid.h"

#include "arena/pvp/pvp_basic_mgr.h"
#include "frame/scene_enum.h"
#include "ui/popup_widgets.h"

namespace ns_pvp_basic::pvp_basic_select_stage {

void stage_mid::awake() {
  overview_ = ns_popup::find_widget<map::stage_select::stage::mid::overview_abstract>(owner(), "overview", TAG);
  card_ = ns_popup::find_widget<map::stage_select::stage::mid::card_list_abstract>(owner(), "card", TAG);
}

bool stage_mid::refresh(int32_t in_scene_index, int32_t) {
  if (in_scene_index != ns_scene::scene_enum::PVP_BASIC) return false;
  // The result is not used: refresh() reports only that the scene was the arena, even if a widget
  // is missing.
  set_info_pvp(in_scene_index);
  if (card_) card_->refresh(in_scene_index, -1);
  return true;
}

bool stage_mid::set_info_pvp(int32_t in_scene_index) {
  return overview_ && overview_->refresh_pvp(in_scene_index);
}

bool season_end_time::add_event() {
  if (!season_end_time_abstract::add_event()) return false;
  // The cast gives listen() an object of the same class that onRefresh belongs to.
  listen(pvp_basic_mgr::instance().event_season_end_cooltime_refresh, static_cast<season_end_time_abstract*>(this),
         &season_end_time_abstract::onRefresh);
  return true;
}

bool season_end_time::remove_event() { return season_end_time_abstract::remove_event(); }

}  // namespace ns_pvp_basic::pvp_basic_select_stage
