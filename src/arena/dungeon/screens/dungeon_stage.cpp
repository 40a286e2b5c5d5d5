/*
 * Fills the stage side of the dungeon select popup: the middle panel with preview and card row,
 * and the info tab's texts. The shared scene_stage classes carry the panel and its tabs; the code
 * here supplies the tab table, the test for dungeon scenes and the dungeon's own data. Everything
 * is looked up by scene index, with the last played level read at the time of the refresh.
 */
#include "arena/dungeon/screens/dungeon_stage.h"

#include "arena/dungeon/dungeon_key_cooltime_mgr.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/modes/mode_scene.h"
#include "ui/popup_widgets.h"

namespace ns_dungeon {
namespace {

using ns_modes::scene_of;

constexpr stage::tab_rows TABS = {{
    {stage::INFO, "item_info", "INFO", "info"},
    {stage::REWARD, "item_reward", "STAGE_REWARD", "reward"},
    {stage::ENEMY, "item_enemy", "STAGE_ENEMY", "enemy"},
}};

}  // namespace

// --- middle panel --------------------------------------------------------------

bool stage_mid::add_event() {
  // When the base refuses, the reset event is not connected either.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(dungeon_key_cooltime_mgr::instance().event_refresh_reset, this, &stage_mid::onRefreshReset);
  return true;
}

bool stage_mid::refresh(int32_t in_scene_index) {
  if (in_scene_index == -1 || !ns_modes::is_dungeon(in_scene_index)) return false;
  if (auto* preview = overview()) preview->refresh_dungeon(in_scene_index);
  if (auto* cards = card()) cards->refresh(in_scene_index, -1);
  return true;
}

// --- info tab ------------------------------------------------------------------

void part_info::init() {
  stage_lv_ = ns_popup::find_widget<map::stage_select::stage::stage_lv>(owner(), "stage_lv", TAG);
  stage_info_ = ns_popup::find_widget<map::stage_select::stage::stage_info_ui>(owner(), "stage_info", TAG);
}

bool part_info::refresh(const logic::enums::obj_list& in_obj_list) {
  const int32_t scene = scene_of(in_obj_list);
  // Refused before either widget is touched, so the former texts stay.
  if (!ns_modes::is_dungeon(scene)) return false;
  if (stage_lv_) stage_lv_->refresh_dungeon(scene);
  if (stage_info_) stage_info_->set_text(str_info(scene));
  return true;
}

std::string part_info::str_info(int32_t in_scene_index) {
  const dungeon_data* data = dungeon_mgr::instance().get_data(in_scene_index);
  // Without a definition the text is empty, and refresh then blanks the label instead of keeping
  // another dungeon's text.
  if (!data) return {};
  using info_ui = map::stage_select::stage::stage_info_ui;
  const int32_t lv = dungeon_info_mgr::instance().get_last_play_lv(in_scene_index);
  return info_ui::str_lv(lv, data->max_lv()) + "\n" +
         info_ui::str_battle_type(static_cast<int32_t>(data->battle_type())) + "\n" + data->str_info();
}

// --- the panel -------------------------------------------------------------------

void stage::init() { init_panel(TAG, TABS); }

// Lets the shared panel tell which scenes belong to it.
bool stage::is_mode_scene(int32_t in_scene_index) const { return ns_modes::is_dungeon(in_scene_index); }

}  // namespace ns_dungeon
