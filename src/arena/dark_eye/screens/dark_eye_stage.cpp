#include "arena/dark_eye/screens/dark_eye_stage.h"

#include "arena/dark_eye/dark_eye_cooltime_mgr.h"
#include "arena/dark_eye/dark_eye_enum.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_scene.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/time_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_dark_eye::select {
namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

int32_t scene_of(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return -1;
  return util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
}

struct tab_row {
  stage::type type;
  const char* tab;
  const char* caption;
  const char* panel;
};
constexpr tab_row TABS[] = {
    {stage::INFO, "item_info", "DARK_EYE_INFO", "info"},
    {stage::REWARD, "item_reward", "DARK_EYE_REWARD", "reward"},
    {stage::ENEMY, "item_enemy", "STAGE_ENEMY", "enemy"},
};
constexpr const char* HELP_LINES[] = {"DARK_EYE_HELP_1", "DARK_EYE_HELP_2", "DARK_EYE_HELP_3", "DARK_EYE_HELP_4"};

}  // namespace

// --- middle panel --------------------------------------------------------------

void stage_mid::awake() {
  overview_ = ns_popup::find_widget<map::stage_select::stage::mid::overview_abstract>(owner(), "overview", TAG);
  card_ = ns_popup::find_widget<map::stage_select::stage::mid::card_list_abstract>(owner(), "card", TAG);
  btn_reward_take_ = ns_popup::find_widget<btn_reward_take>(owner(), "btn_reward_take", TAG);
  engine::game_object* reset = owner()->find_child("txt_reset");
  txt_reset_ = reset ? reset->get_component<engine::text>() : nullptr;
  if (reset) reset->set_active(false);
}

bool stage_mid::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(dark_eye_cooltime_mgr::instance().event_refresh_reset, this, &stage_mid::onRefreshReset);
  return true;
}

bool stage_mid::refresh(int32_t in_scene_index) {
  if (in_scene_index == -1 || !is_dark_eye_scene(in_scene_index)) return false;
  if (overview_) overview_->refresh_dark_eye(in_scene_index);
  if (card_) card_->refresh(in_scene_index, -1);
  if (btn_reward_take* take = btn_reward_take_.get()) {
    if (in_scene_index == dark_eye_info_mgr::instance().play_scene_index()) take->refresh();
    else take->owner()->set_active(false);
  }
  return true;
}

void stage_mid::onRefreshReset(int32_t in_remain_sec) {
  if (!txt_reset_ || !owner()->active_in_hierarchy()) return;
  txt_reset_->owner()->set_active(in_remain_sec >= 0);
  if (in_remain_sec >= 0) txt_reset_->set_text(str_reset(in_remain_sec));
}

std::string stage_mid::str_reset(int32_t in_remain_sec) {
  std::string out = text_of("DARK_EYE_RESET_COOLTIME");
  ns_goods::fill_text(out, "{0}", ns_time::time_mgr::instance().time_to_str_num2(in_remain_sec));
  return out;
}

// --- info tab ------------------------------------------------------------------

void part_info::init() {
  stage_lv_ = ns_popup::find_widget<map::stage_select::stage::stage_lv>(owner(), "stage_lv", TAG);
  stage_info_ = ns_popup::find_widget<map::stage_select::stage::stage_info_ui>(owner(), "stage_info", TAG);
}

bool part_info::refresh(const logic::enums::obj_list& in_obj_list) {
  const int32_t scene = scene_of(in_obj_list);
  if (!is_dark_eye_scene(scene)) return false;
  if (stage_lv_) stage_lv_->refresh_dark_eye(scene);
  if (stage_info_) stage_info_->set_text(str_info());
  return true;
}

std::string part_info::str_info() {
  std::string out = map::stage_select::stage::stage_info_ui::str_battle_type(
      static_cast<int32_t>(dark_eye_enum::BATTLE_TYPE));
  for (const char* line : HELP_LINES) out += "\n" + text_of(line);
  return out;
}

// --- the panel -------------------------------------------------------------------

void stage::init() {
  stage_mid_ = ns_popup::find_widget<stage_mid>(owner(), "mid", TAG);
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* btm = owner()->find_child("btm");
  engine::game_object* tabs = btm ? btm->find_child("tab") : nullptr;
  if (!tabs) return;
  for (const tab_row& row : TABS)
    part_base_->add_tab(row.type, tabs, row.tab, [this, t = row.type] { onTabClick(t); }, text_of(row.caption));
  for (const tab_row& row : TABS) part_base_->add_part(row.type, btm, row.panel);
}

bool stage::refresh(const logic::enums::obj_list& in_obj_list) {
  const int32_t scene = scene_of(in_obj_list);
  if (!is_dark_eye_scene(scene)) return false;
  scene_index_ = scene;
  if (stage_mid_) stage_mid_->refresh(scene);
  return set_part(INFO);
}

void stage::onTabClick(type in_type) {
  ns_popup::links::play_click_sound();
  set_part(in_type);
}

bool stage::set_part(type in_type) {
  if (!part_base_ || !part_base_->set_type(in_type, true)) return false;
  return part_base_->refresh_current_part_using_params(scene_index_, -1);
}

void stage::dispose() {
  if (part_base_) part_base_->dispose();
  part_abstract::dispose();
}

}  // namespace ns_dark_eye::select
