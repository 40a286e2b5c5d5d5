#include "arena/dungeon/dungeon_mgr.h"

#include <any>
#include <cmath>

#include "arena/dungeon/dungeon_connect_mgr.h"
#include "arena/dungeon/dungeon_cooltime_mgr.h"
#include "arena/dungeon/dungeon_enum.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/modes/mode_scene.h"
#include "frame/atlas_mgr.h"
#include "frame/battle_mgr.h"
#include "frame/round_half_even.h"
#include "goods/text_fill.h"
#include "goods/user_info_mgr.h"
#include "ui/popup_mgr.h"
#include "units/unit_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/stage_exp_data.h"

namespace ns_dungeon {

dungeon_mgr& dungeon_mgr::instance() {
  static dungeon_mgr mgr;
  return mgr;
}

bool dungeon_mgr::show_select_popup(int32_t in_scene_index) const {
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_scene_index});
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::DUNGEON_SELECT, params);
}

int32_t dungeon_mgr::get_max_lv(int32_t in_scene_index) const {
  const dungeon_data* data = get_data(in_scene_index);
  return data ? data->max_lv() : -1;
}

int32_t dungeon_mgr::get_stage_index(int32_t in_scene_index) const {
  const dungeon_data* data = get_data(in_scene_index);
  return data ? data->stage_index() : -1;
}

bool dungeon_mgr::set_stage_index(int32_t in_scene_index, int32_t in_stage_index) {
  if (in_scene_index == -1 || in_stage_index < 0) return false;
  dungeon_data* data = util_data_.get_item_mutable(in_scene_index);
  if (!data) return false;
  data->set_stage_index(in_stage_index);
  return true;
}

std::string dungeon_mgr::str_name(int32_t in_scene_index) const {
  const dungeon_data* data = get_data(in_scene_index);
  return data ? data->name() : std::string();
}

std::string dungeon_mgr::str_name_with_lv(int32_t in_scene_index, int32_t in_lv) const {
  const dungeon_data* data = get_data(in_scene_index);
  return data ? str_name_with_lv(data->name(), in_lv) : std::string();
}

std::string dungeon_mgr::str_name_with_lv(const std::string& in_name, int32_t in_lv) {
  return in_name + " " + ns_unit::unit_mgr::str_lv(in_lv);
}

std::string dungeon_mgr::get_path_overview_bg(int32_t in_scene_index) const {
  const dungeon_data* data = get_data(in_scene_index);
  return data ? data->path_overview_bg() : std::string();
}

std::string dungeon_mgr::get_path_overview_field(int32_t in_scene_index) const {
  const dungeon_data* data = get_data(in_scene_index);
  return data ? data->path_overview_field() : std::string();
}

engine::sprite_ptr dungeon_mgr::get_btn_sprite(int32_t in_scene_index) {
  if (in_scene_index < 0) return nullptr;
  std::string name = BTN_SPRITE;
  ns_goods::fill_text(name, "{0}", std::to_string(in_scene_index));
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, name);
}

int32_t dungeon_mgr::get_exp_given(int32_t in_scene_index, int32_t in_lv, float in_ratio) const {
  const float exp = static_cast<float>(get_exp(in_scene_index, in_lv));
  return std::max(1, number_round::round_half_even_int(exp * in_ratio));
}

std::shared_ptr<map::stage_exp_data> dungeon_mgr::add_exp(int32_t in_scene_index, int32_t in_lv, float in_ratio) const {
  if (!battle_mgr::instance().my_team()) return nullptr;
  const auto& share = map::map_mgr_links::instance().party_add_exp;
  return share ? share(in_scene_index, get_exp_given(in_scene_index, in_lv, in_ratio)) : nullptr;
}

bool dungeon_mgr::check_clear_prev_stage(int32_t in_scene_index, bool in_show_popup) const {
  const dungeon_data* data = get_data(in_scene_index);
  return data && map::map_mgr::instance().check_clear_prev_stage(data->stage_index(), data->name(), in_show_popup);
}

bool dungeon_mgr::admission_fee_sub() {
  use_key_ = false;
  if (is_direct_enter_)
    return ns_user::user_info_mgr::instance().sub_goods(dungeon_enum::DIRECT_ENTER_GOODS_TYPE,
                                                         dungeon_enum::DIRECT_ENTER_GOODS_VALUE, ENTER_REASON, true,
                                                         true, false);
  const int32_t scene = ns_modes::current_scene_index();
  const dungeon_info* info = dungeon_info_mgr::instance().get_item(scene);
  if (!info) return false;
  if (info->free_key() >= 1) return dungeon_connect_mgr::instance().free_key_sub(scene);
  return dungeon_cooltime_mgr::instance().use_count(scene);
}

bool dungeon_mgr::set_viewing_scene(int32_t in_scene_index) {
  if (!ns_modes::is_dungeon(in_scene_index)) return false;
  viewing_scene_index_ = in_scene_index;
  return true;
}

}  // namespace ns_dungeon
