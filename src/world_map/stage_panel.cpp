/*
 * Shows one stage for a scene in two halves, an upper one with picture, buttons and cards and a
 * lower one with three tabs. The scene and stage pair given to the panel's refresh is stored, sent
 * to the upper half at once and passed to a tab when that tab is selected. Changing the pair
 * clears the tabs' refreshed marks, because a tab such as INFO ignores further refreshes while its
 * mark is set. Widgets must be bound by init before a refresh can show anything.
 */
#include "world_map/stage_panel.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"
#include "ui/tutorial_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_list_part.h"

namespace map::stage_select::stage {
namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

namespace mid {

void stage_mid::awake() {
  overview_ = ns_popup::find_widget<overview_abstract>(owner(), "overview", TAG);
  card_ = ns_popup::find_widget<card_list_abstract>(owner(), "card", TAG);
  btn_start_ = ns_popup::find_widget<btn_start>(owner(), "btn_start", TAG);
  btn_stay_ = ns_popup::find_widget<btn_stay>(owner(), "btn_stay", TAG);
  add_event();
}

bool stage_mid::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &stage_mid::onTutoStateChange);
  return true;
}

void stage_mid::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any&) {
  // The event can arrive while the panel is hidden, and it is then left alone so that the tutorial
  // is not ended from here.
  if (!is_active_and_enabled() || in_state != ns_tutorial::tutorial_enum::state::FIND_BATTLE_BTN) return;
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  const btn_start* start = btn_start_.get();
  const engine::button* btn = start ? start->btn() : nullptr;
  // Without a start button to point at, or when the step does not accept it, the tutorial is ended
  // instead of waiting for a press.
  if (!btn || !tutorials.next_step_using_obj(btn, 0.0f)) tutorials.end(false);
}

bool stage_mid::refresh(int32_t in_scene_index, int32_t in_stage_index) {
  const stage_data_ptr stage = stage_data_mgr::instance().get_item(in_stage_index);
  // Tested before any widget is touched, so a refused pair leaves the earlier stage on display.
  if (in_scene_index == -1 || !stage) return false;
  if (overview_abstract* picture = overview_.get()) picture->refresh(stage.get());
  if (btn_start* start = btn_start_.get()) start->refresh(stage.get());
  if (btn_stay* stay = btn_stay_.get()) {
    const bool can_stay =
        in_scene_index == ns_scene::scene_enum::GAME && map_mgr::instance().is_stage_clear_stay_lv(in_stage_index);
    if (can_stay) {
      stay->show();
      stay->refresh(in_stage_index);
    } else {
      // The panel is reused for other stages, so a button shown for the previous one has to be
      // hidden explicitly.
      stay->hide();
    }
  }
  if (card_list_abstract* cards = card_.get()) cards->refresh(in_scene_index, -1);
  return true;
}

}  // namespace mid

void stage::init() {
  stage_mid_ = ns_popup::find_widget<mid::stage_mid>(owner(), "mid", TAG);
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* btm = owner()->find_child("btm");
  engine::game_object* tabs = btm ? btm->find_child("tab") : nullptr;
  // A missing "btm" also ends here, which is what lets the add_part calls below use it unchecked.
  if (!tabs) return;
  part_base_->add_tab(INFO, tabs, "item_info", [this] { onClickTab(INFO); }, text_of("INFO"));
  part_base_->add_tab(REWARD, tabs, "item_reward", [this] { onClickTab(REWARD); }, text_of("STAGE_REWARD"));
  part_base_->add_tab(ENEMY, tabs, "item_enemy", [this] { onClickTab(ENEMY); }, text_of("STAGE_ENEMY"));
  part_base_->add_part(INFO, btm, "info");
  part_base_->add_part(REWARD, btm, "reward");
  part_base_->add_part(ENEMY, btm, "enemy");
}

bool stage::refresh(const logic::enums::obj_list& in_obj_list) {
  const auto params = read_scene_stage(in_obj_list);
  if (!params) return false;
  // Shown again in place for another stage: the tabs' contents belong to the old one.
  if (params->scene_index != scene_index_ || params->stage_index != stage_index_) reset_parts();
  // Stored after the comparison, which needs the old pair, and before set_part, which reads these
  // members. Both start at -1 and scene -1 is refused, so the first accepted refresh counts as a
  // change.
  scene_index_ = params->scene_index;
  stage_index_ = params->stage_index;
  if (mid::stage_mid* upper = stage_mid_.get()) upper->refresh(scene_index_, stage_index_);
  set_part(INFO);
  return true;
}

void stage::onClickTab(type in_type) {
  ns_popup::links::play_click_sound();
  set_part(in_type);
}

void stage::reset_parts() {
  if (!part_base_) return;
  for (const type each : {INFO, REWARD, ENEMY})
    if (part_interface* part = part_base_->get_part(each)) part->reset_did_refresh();
}

// The tab is switched first and gets the stored pair only if the switch succeeded.
bool stage::set_part(type in_type) {
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  return part_base_->refresh_part_using_params(in_type, scene_index_, stage_index_);
}

void stage::dispose() {
  if (part_base_) part_base_->dispose();
  part_abstract::dispose();
}

}  // namespace map::stage_select::stage
