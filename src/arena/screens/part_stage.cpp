/*
 * Runs the stage panel's four sub-tabs and passes the arena scene to the current one. init builds
 * tabs and panels from one table; refresh reads the scene from its parameters, stores it, updates
 * the middle area and then the current sub-panel. Tab clicks and the standard-refresh event carry
 * no scene and reuse the stored one.
 */
#include "arena/screens/part_stage.h"

#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/screens/arena_screen_text.h"
#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_pvp_basic::pvp_basic_select_stage {
namespace {

struct tab_row {
  part_stage::type type;
  const char* tab;
  const char* caption;
  const char* panel;
};
// Each row ties a sub-tab to its tab object, caption key and panel name, so a new sub-tab needs a
// row here as well as an enum value.
constexpr tab_row TABS[] = {
    {part_stage::INFO, "item_info", "INFO", "info"},
    {part_stage::RULE, "item_rule", "RULE", "rule"},
    {part_stage::SCORE, "item_score", "PVP_BASIC_SCORE", "score"},
    {part_stage::REWARD, "item_reward", "REWARD", "reward"},
};

}  // namespace

void part_stage::init() {
  stage_mid_ = ns_popup::find_widget<stage_mid>(owner(), "mid", TAG);
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* btm = owner()->find_child("btm");
  engine::game_object* tabs = btm ? btm->find_child("tab") : nullptr;
  if (!tabs) return;
  // Each callback copies its type, since it runs long after the loop variable is gone.
  for (const tab_row& row : TABS)
    part_base_->add_tab(
        row.type, tabs, row.tab,
        [this, t = row.type] {
          ns_popup::links::play_click_sound();
          set_part(t);
        },
        text_of(row.caption));
  for (const tab_row& row : TABS) part_base_->add_part(row.type, btm, row.panel);
}

bool part_stage::add_event() {
  if (!part_abstract::add_event()) return false;
  listen(pvp_basic_mgr::instance().event_standard_refresh, this, &part_stage::onStandardRefresh);
  return true;
}

bool part_stage::remove_event() { return part_abstract::remove_event(); }

bool part_stage::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t scene = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  // Returns before begin_refresh, so a call without a valid scene does not use up the first
  // refresh that selects INFO.
  if (scene < 0) return false;
  scene_index_ = scene;
  if (stage_mid_) stage_mid_->refresh(scene_index_, -1);
  if (begin_refresh() == refresh_kind::FIRST) return set_part(INFO);
  return refresh_current_part();
}

bool part_stage::set_part(type in_type) {
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  return refresh_current_part();
}

bool part_stage::refresh_current_part() {
  return part_base_ && part_base_->refresh_current_part_using_params(scene_index_);
}

void part_stage::dispose() {
  if (part_base_) part_base_->dispose();
  part_abstract::dispose();
}

}  // namespace ns_pvp_basic::pvp_basic_select_stage
