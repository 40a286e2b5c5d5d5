/*
 * Fills the widgets of one ranked row from its item_data and handles a tap on the portrait.
 * refresh runs the setters in turn, and each one reports whether it had a widget and data to work
 * with. Portraits, names and the screens to open come from battle_stat_links, where an empty entry
 * is skipped or shown as nothing.
 */
#include "abilities/battle_stat_item.h"

#include <algorithm>
#include <cmath>

#include "abilities/util_str.h"
#include "engine/game_object.h"
#include "frame/battle_enums.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"

namespace ns_battle_stat {

namespace {

// Looks the key up in the current texts and puts the value in place of "{0}".
std::string replaced(std::string_view in_key, const std::string& in_value) {
  std::string out = lang_mgr::instance().get_text(in_key);
  ns_ability::util_str::replace_all(out, "{0}", in_value);
  return out;
}

bool set_text(engine::text* in_txt, std::string_view in_str) {
  if (!in_txt) return false;
  in_txt->set_text(in_str);
  return true;
}

// Without a scene manager the hero screen is opened for the GAME scene.
int32_t party_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_battle_scene_index_for_party() : static_cast<int32_t>(ns_scene::scene_enum::GAME);
}

}  // namespace

void item::set_refs(engine::text* in_rank, engine::text* in_name, engine::image* in_pic, engine::image* in_gauge,
                    engine::text* in_lv, engine::text* in_percent, engine::text* in_value) {
  txt_rank_ = in_rank;
  txt_name_ = in_name;
  img_pic_ = in_pic;
  img_gauge_ = in_gauge;
  txt_lv_ = in_lv;
  txt_percent_ = in_percent;
  txt_value_ = in_value;
}

// Rounds first and clamps after: 0.1234 becomes 12.34 and then 12.3, while 1.2 becomes 120 and is
// cut to 100.
std::string item::str_percent(float in_percent) {
  const float value = util_mgr::instance().convert_decimal_point(in_percent * 100.0f, 1);
  return ns_ability::util_str::str_float(std::clamp(value, 0.0f, 100.0f)) + "%";
}

bool item::refresh() {
  // The row is tested here because the setters check only data_ before they dereference the row. A
  // setter called on its own needs data that holds a row.
  if (!data_ || !data_->battle_stat_unit_info()) return false;
  set_rank();
  set_pic();
  set_name();
  set_lv();
  set_value();
  // The share was stored in the row by make_sort_list; nothing is recalculated here.
  const float percent = data_->battle_stat_unit_info()->percent();
  set_gauge(percent);
  // The result tells only whether the share text was written; the results of the other setters are
  // dropped.
  return set_percent(percent);
}

bool item::set_rank() { return data_ && set_text(txt_rank_.get(), replaced("RANK", std::to_string(data_->rank()))); }

bool item::set_pic() {
  if (!data_ || !img_pic_) return false;
  const battle_stat_unit_info& row = *data_->battle_stat_unit_info();
  const auto& get_pic = battle_stat_links::instance().get_pic;
  engine::sprite_ptr pic = get_pic ? get_pic(row.unit_type(), row.unit_index()) : nullptr;
  // Hides the portrait object when there is no picture. It must come before the next line, which
  // moves pic away.
  img_pic_->owner()->set_active(pic != nullptr);
  img_pic_->set_sprite(std::move(pic));
  return true;
}

bool item::set_name() {
  if (!data_) return false;
  const battle_stat_unit_info& row = *data_->battle_stat_unit_info();
  const auto& name = battle_stat_links::instance().unit_name;
  // Without a name link the text is set to empty.
  return set_text(txt_name_.get(), name ? name(row.unit_type(), row.unit_index()) : std::string());
}

bool item::set_lv() {
  // A level of 0 or below, such as the -1 a unit_view starts with, writes no text.
  if (!data_ || data_->battle_stat_unit_info()->lv() <= 0) return false;
  return set_text(txt_lv_.get(), replaced("LV", std::to_string(data_->battle_stat_unit_info()->lv())));
}

bool item::set_value() {
  return data_ && set_text(txt_value_.get(), util_mgr::instance().str_num(data_->battle_stat_unit_info()->value()));
}

bool item::set_gauge(float in_percent) {
  if (!img_gauge_) return false;
  // The fill takes a share of 0 to 1, not the 0 to 100 of the text.
  img_gauge_->set_fill_amount(std::clamp(in_percent, 0.0f, 1.0f));
  return true;
}

bool item::set_percent(float in_percent) { return set_text(txt_percent_.get(), str_percent(in_percent)); }

void item::onPicClick() {
  if (game_info_mgr::instance().is_scrolling() || !data_) return;
  if (data_->team() == ns_team::team_enum::ENEMY_TEAM) return;
  const battle_stat_unit_info& row = *data_->battle_stat_unit_info();
  const battle_stat_links& links = battle_stat_links::instance();
  // Soldiers are opened by their inventory index, heroes by their unit index together with the
  // party scene.
  if (row.unit_type() == ns_unit::unit_enum::SOLDIER) {
    if (links.show_soldier_overview) links.show_soldier_overview(row.inventory_index());
  } else if (row.unit_type() == ns_unit::unit_enum::HERO) {
    if (links.show_hero_manage) links.show_hero_manage(party_scene(), row.unit_index());
  } else {
    // Other unit types have no screen, so they leave before the click sound.
    return;
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
}

}  // namespace ns_battle_stat
