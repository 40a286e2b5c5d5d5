/*
 * Answers questions about a dark eye stage by looking up its definition by scene and falling back
 * to -1, an empty string, false or null when there is none. The reward path joins two sources: the
 * best time from dark_eye_info_mgr gives the tier, and the definition turns that tier into type,
 * index and amount. The popup methods pack their arguments into a list and pass on the popup
 * manager's answer.
 */
#include "arena/dark_eye/dark_eye_mgr.h"

#include <any>
#include <memory>

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/modes/mode_scene.h"
#include "ui/popup_mgr.h"
#include "units/unit_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_dark_eye {
namespace {

using index = ns_popup::popup_enum::index;

// The parameters travel untyped in a shared list, so their order and exact types (int32_t here)
// are a contract with the popup that reads them.
bool show_popup(index in_index, std::vector<std::any> in_params) {
  auto params = std::make_shared<std::vector<std::any>>(std::move(in_params));
  return ns_popup::popup_mgr::instance().show(in_index, params);
}

}  // namespace

dark_eye_mgr& dark_eye_mgr::instance() {
  static dark_eye_mgr mgr;
  return mgr;
}

int32_t dark_eye_mgr::get_stage_index(int32_t in_scene_index) const {
  const dark_eye_data* data = get_data(in_scene_index);
  return data ? data->stage_index() : -1;
}

bool dark_eye_mgr::set_stage_index(int32_t in_scene_index, int32_t in_stage_index) {
  // A stage index of 0 passes this check; only negative ones are refused, before the definition is
  // looked up.
  if (in_scene_index == -1 || in_stage_index < 0) return false;
  dark_eye_data* data = util_dark_eye_data_.get_item_mutable(in_scene_index);
  if (!data) return false;
  data->set_stage_index(in_stage_index);
  return true;
}

std::string dark_eye_mgr::str_name(int32_t in_scene_index) const {
  const dark_eye_data* data = get_data(in_scene_index);
  return data ? data->name() : std::string();
}

std::string dark_eye_mgr::str_name_with_lv(int32_t in_scene_index, int32_t in_lv) const {
  const dark_eye_data* data = get_data(in_scene_index);
  return data ? str_name_with_lv(data->name(), in_lv) : std::string();
}

std::string dark_eye_mgr::str_name_with_lv(const std::string& in_name, int32_t in_lv) {
  return in_name + " " + ns_unit::unit_mgr::str_lv(in_lv);
}

std::string dark_eye_mgr::get_path_overview_bg(int32_t in_scene_index) const {
  const dark_eye_data* data = get_data(in_scene_index);
  return data ? data->path_overview_bg() : std::string();
}

std::string dark_eye_mgr::get_path_overview_field(int32_t in_scene_index) const {
  const dark_eye_data* data = get_data(in_scene_index);
  return data ? data->path_overview_field() : std::string();
}

std::string dark_eye_mgr::get_path_real_bg(int32_t in_scene_index) const {
  const dark_eye_data* data = get_data(in_scene_index);
  return data ? data->path_real_bg() : std::string();
}

std::string dark_eye_mgr::get_path_real_field(int32_t in_scene_index) const {
  const dark_eye_data* data = get_data(in_scene_index);
  return data ? data->path_real_field() : std::string();
}

bool dark_eye_mgr::check_clear_prev_stage(int32_t in_scene_index, bool in_show_popup) const {
  const dark_eye_data* data = get_data(in_scene_index);
  // The map is asked only when a definition exists, so an unknown scene gives false and the map
  // shows no popup for it.
  return data && map::map_mgr::instance().check_clear_prev_stage(data->stage_index(), data->name(), in_show_popup);
}

bool dark_eye_mgr::set_viewing_scene(int32_t in_scene_index) {
  // A refused scene leaves the scene viewed before in place; reset_viewing_scene is the way back
  // to -1.
  if (!ns_modes::is_dark_eye(in_scene_index)) return false;
  viewing_scene_index_ = in_scene_index;
  return true;
}

ns_reward::reward_data_ptr dark_eye_mgr::calc_reward(int32_t in_scene_index) const {
  const dark_eye_info_mgr& state = dark_eye_info_mgr::instance();
  // Both the player's record and the definition must exist. The best time belongs to the period,
  // not to the scene asked for: with 40 s stored, each stage is priced at tier 0, and with -1 at
  // tier 9.
  if (!state.get_item(in_scene_index) || !get_data(in_scene_index)) return nullptr;
  return calc_reward(in_scene_index, calc_tier(state.clear_sec()));
}

ns_reward::reward_data_ptr dark_eye_mgr::calc_reward(int32_t in_scene_index, int32_t in_tier) const {
  return calc_reward(get_data(in_scene_index), in_tier);
}

ns_reward::reward_data_ptr dark_eye_mgr::calc_reward(const dark_eye_data* in_data, int32_t in_tier) {
  // Only a negative tier gives null. Tier 10 still yields a reward object, with amount 0, so a
  // caller must look at the amount as well as the pointer.
  if (!in_data || in_tier < 0) return nullptr;
  return std::make_shared<ns_reward::reward_data>(in_data->reward_type(), in_data->reward_index(),
                                                  in_data->get_reward_value(in_tier));
}

bool dark_eye_mgr::show_select_popup(int32_t in_scene_index) const {
  // The scene is not checked here as it is in show_result, because -1 is a valid request that
  // leaves the choice to the popup.
  return show_popup(index::DARK_EYE_SELECT, {in_scene_index});
}

bool dark_eye_mgr::show_result(int32_t in_scene_index, int32_t in_clear_sec) const {
  if (!ns_modes::is_dark_eye(in_scene_index)) return false;
  // The order is scene first, then clear seconds.
  return show_popup(index::DARK_EYE_RESULT, {in_scene_index, in_clear_sec});
}

bool dark_eye_mgr::show_reward_standard(int32_t in_scene_index) const {
  if (!ns_modes::is_dark_eye(in_scene_index)) return false;
  return show_popup(index::DARK_EYE_REWARD_STANDARD, {in_scene_index});
}

bool dark_eye_mgr::show_reward_take_confirm_popup() const {
  return show_popup(index::DARK_EYE_REWARD_TAKE_CONFIRM, {});
}

}  // namespace ns_dark_eye
