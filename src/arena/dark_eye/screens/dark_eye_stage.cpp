/*
 * Fills the popup's right side from one scene index. The middle part hands the scene to the
 * preview and the card row and settles whether the reward button may appear, while the info tab
 * writes the level and a text joined from language keys. The panel class only supplies its tab
 * table and its scene test to the shared base. Both refreshes turn away a scene that is no dark
 * eye before they change a widget.
 */
#include "arena/dark_eye/screens/dark_eye_stage.h"

#include "arena/dark_eye/dark_eye_cooltime_mgr.h"
#include "arena/dark_eye/dark_eye_enum.h"
#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/modes/mode_scene.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_dark_eye::select {
namespace {

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

using ns_modes::scene_of;

constexpr stage::tab_rows TABS = {{
    {stage::INFO, "item_info", "DARK_EYE_INFO", "info"},
    {stage::REWARD, "item_reward", "DARK_EYE_REWARD", "reward"},
    {stage::ENEMY, "item_enemy", "STAGE_ENEMY", "enemy"},
}};
constexpr const char* HELP_LINES[] = {"DARK_EYE_HELP_1", "DARK_EYE_HELP_2", "DARK_EYE_HELP_3", "DARK_EYE_HELP_4"};

}  // namespace

// --- middle panel --------------------------------------------------------------

void stage_mid::awake() {
  scene_stage_mid::awake();
  btn_reward_take_ = ns_popup::find_widget<btn_reward_take>(owner(), "btn_reward_take", TAG);
}

bool stage_mid::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(dark_eye_cooltime_mgr::instance().event_refresh_reset, this, &stage_mid::onRefreshReset);
  return true;
}

bool stage_mid::refresh(int32_t in_scene_index) {
  if (in_scene_index == -1 || !ns_modes::is_dark_eye(in_scene_index)) return false;
  if (auto* preview = overview()) preview->refresh_dark_eye(in_scene_index);
  if (auto* cards = card()) cards->refresh(in_scene_index, -1);
  // For the play stage the button's own refresh decides what it shows. For another stage the whole
  // object is switched off, so a button left over from the stage viewed before can't stay on
  // screen.
  if (btn_reward_take* take = btn_reward_take_.get()) {
    if (in_scene_index == dark_eye_info_mgr::instance().play_scene_index()) take->refresh();
    else take->owner()->set_active(false);
  }
  return true;
}

// --- info tab ------------------------------------------------------------------

void part_info::init() {
  stage_lv_ = ns_popup::find_widget<map::stage_select::stage::stage_lv>(owner(), "stage_lv", TAG);
  stage_info_ = ns_popup::find_widget<map::stage_select::stage::stage_info_ui>(owner(), "stage_info", TAG);
}

bool part_info::refresh(const logic::enums::obj_list& in_obj_list) {
  const int32_t scene = scene_of(in_obj_list);
  if (!ns_modes::is_dark_eye(scene)) return false;
  if (stage_lv_) stage_lv_->refresh_dark_eye(scene);
  if (stage_info_) stage_info_->set_text(str_info());
  return true;
}

std::string part_info::str_info() {
  // The text is the same for each stage, which is why no scene is passed in. Every help line
  // brings its own line break in front, so four breaks are added and none trails at the end.
  std::string out = map::stage_select::stage::stage_info_ui::str_battle_type(
      static_cast<int32_t>(dark_eye_enum::BATTLE_TYPE));
  for (const char* line : HELP_LINES) out += "\n" + text_of(line);
  return out;
}

// --- the panel -------------------------------------------------------------------

void stage::init() { init_panel(TAG, TABS); }

bool stage::is_mode_scene(int32_t in_scene_index) const { return ns_modes::is_dark_eye(in_scene_index); }

}  // namespace ns_dark_eye::select
