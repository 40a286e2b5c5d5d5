/*
 * Fills the STAGE tab from a refresh whose list carries the scene index: part_stage reads the
 * index, hands it to the upper half and then refreshes the current lower part. The child objects
 * are looked up by name during awake or init and kept as refs. The refs are tested before use, so
 * an absent child leaves out its own piece and the others are still drawn.
 */
#include "arena/tower/screens/select_stage.h"

#include "arena/tower/infinity_tower_enum.h"
#include "arena/tower/infinity_tower_info_mgr.h"
#include "arena/tower/infinity_tower_mgr.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_links.h"
#include "ui/popup_widgets.h"

namespace ns_infinity_tower::select {
namespace {

using map::stage_select::stage::stage_info_ui;
using map::stage_select::stage::stage_lv;
using map::stage_select::stage::mid::btn_start;
using map::stage_select::stage::mid::card_list_abstract;
using map::stage_select::stage::mid::overview_abstract;
constexpr int32_t TOWER = ns_scene::scene_enum::INFINITY_TOWER;

// Fills its own copy of the text, so the language table stays untouched. Leave in_1 out for a text
// that has only {0}.
std::string line(std::string_view in_key, std::string_view in_0, std::string_view in_1 = {}) {
  std::string text = lang_mgr::instance().get_text(in_key);
  ns_goods::fill_text(text, "{0}", in_0);
  ns_goods::fill_text(text, "{1}", in_1);
  return text;
}

}  // namespace

void stage_mid::awake() {
  overview_ = ns_popup::find_widget<overview_abstract>(owner(), "overview", TAG);
  card_ = ns_popup::find_widget<card_list_abstract>(owner(), "card", TAG);
  btn_start_ = ns_popup::find_widget<btn_start>(owner(), "btn_start", TAG);
  add_event();
}

// True means only that the scene was the tower's. A preview that could not be drawn does not
// change the result.
bool stage_mid::refresh(int32_t in_scene_index) {
  if (in_scene_index != TOWER) return false;
  set_info_infinity_tower(in_scene_index);
  if (card_list_abstract* cards = card_.get()) cards->refresh(in_scene_index, -1);
  if (btn_start* start = btn_start_.get()) start->refresh_infinity_tower();
  return true;
}

bool stage_mid::set_info_infinity_tower(int32_t in_scene_index) {
  overview_abstract* picture = overview_.get();
  return picture && picture->refresh_infinity_tower(in_scene_index);
}

void part_info::init() {
  stage_lv_ = ns_popup::find_widget<stage_lv>(owner(), "stage_lv", TAG);
  stage_info_ = ns_popup::find_widget<stage_info_ui>(owner(), "stage_info", TAG);
}

// With floor 120 and best 150 the first line receives 120 and 150. While the current floor is
// below 1, both numbers are formatted from -1, the best floor included, whatever its own value is.
std::string part_info::str_info() {
  const util_mgr& util = util_mgr::instance();
  const infinity_tower_info_mgr& info = infinity_tower_info_mgr::instance();
  const int32_t floor = info.current_lv();
  const std::string current = util.str_num(floor < 1 ? -1 : floor);
  const std::string best = util.str_num(floor < 1 ? -1 : info.best_lv());
  const float percent = util.convert_percent(infinity_tower_mgr::instance().return_stage_buff_ratio());
  return line("INFINITY_TOWER_DESC_1", current, best) + "\n" +
         line("INFINITY_TOWER_DESC_2", std::to_string(infinity_tower_enum::REWARD_VALUE_ADD)) + "\n" +
         line("RETURN_DESC_3", std::to_string(infinity_tower_enum::RETURN_ENABLE_STAGE)) + "\n" +
         line("RETURN_DESC_5", util.str_num(percent)) + "\n" +
         line("INFINITY_TOWER_DESC_3", std::to_string(infinity_tower_enum::RETURN_ENABLE_HOUR));
}

bool part_info::refresh(const logic::enums::obj_list&) {
  if (stage_lv* lv = stage_lv_.get()) lv->refresh_infinity_tower();
  if (stage_info_ui* text = stage_info_.get()) text->set_text(str_info());
  return true;
}

void part_stage::init() {
  stage_mid_ = ns_popup::find_widget<stage_mid>(owner(), "mid", TAG);
  // Made before the early return below, so refresh and set_part have an object to call even
  // without a tab row.
  part_base_ = std::make_unique<part_base<type>>();
  engine::game_object* btm = owner()->find_child("btm");
  engine::game_object* tabs = btm ? btm->find_child("tab") : nullptr;
  if (!tabs) return;
  const lang_mgr& lang = lang_mgr::instance();
  // Makes one click handler per tab. The type is captured by value because the handler runs after
  // init has returned; it also holds a bare this, so it must not be called once this part is gone.
  auto tab_action = [this](type in_type) {
    return [this, in_type] {
      ns_popup::links::play_click_sound();
      set_part(in_type);
    };
  };
  part_base_->add_tab(INFO, tabs, "item_info", tab_action(INFO), lang.get_text("INFO"));
  part_base_->add_tab(ENEMY, tabs, "item_enemy", tab_action(ENEMY), lang.get_text("STAGE_ENEMY"));
  part_base_->add_part(INFO, btm, "info");
  part_base_->add_part(ENEMY, btm, "enemy");
}

bool part_stage::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t scene = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, ns_scene::scene_enum::LOGIN);
  if (scene == -1) return false;
  scene_index_ = scene;
  if (stage_mid* upper = stage_mid_.get()) upper->refresh(scene);
  // Only the first refresh chooses INFO. Later ones redraw the current part, so the player's
  // choice of tab survives new data.
  if (is_first_refresh()) {
    begin_refresh();
    return set_part(INFO);
  }
  return part_base_ && part_base_->refresh_current_part(logic::enums::obj_list{});
}

// The part is refreshed only after set_type has accepted the type; a refused one returns false and
// draws nothing.
bool part_stage::set_part(type in_type) {
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  return part_base_->refresh_current_part(logic::enums::obj_list{});
}

void part_stage::dispose() {
  if (part_base_) part_base_->dispose();
  part_abstract::dispose();
}

}  // namespace ns_infinity_tower::select
