/*
 * Fills the rows of the dungeon select list and turns clicks on them into dungeon_mgr events.
 * dungeon_list::refresh rebuilds the rows through list::make_items and then selects one. A row's
 * refresh fills both its plain button and its level chooser, then shows one of the two by the
 * selected flag. Levels are read anew from dungeon_info_mgr at each refresh, definitions from
 * dungeon_mgr. The chooser's click handlers change no level themselves: they dispatch the scene
 * index remembered by its last successful refresh.
 */
#include "arena/dungeon/screens/dungeon_select_list.h"

#include <algorithm>

#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/modes/mode_scene.h"
#include "engine/game_object.h"
#include "frame/scene_enum.h"
#include "ui/popup_links.h"
#include "units/unit_mgr.h"

namespace ns_dungeon {
namespace {

using S = ns_scene::scene_enum;

// The list's order; the definitions keep theirs.
constexpr int32_t LIST_ORDER[] = {S::DUNGEON_SLIME, S::DUNGEON_BOSS, S::DUNGEON_FIRE_MOUNTAIN, S::DUNGEON_MARTIN};

// The -1 test comes first, so neither manager is asked about "no scene". The record and the
// definition are both required, since names and arrows draw on both.
bool has_record_and_data(int32_t in_scene_index) {
  return in_scene_index != -1 && dungeon_info_mgr::instance().get_item(in_scene_index) &&
         dungeon_mgr::instance().get_data(in_scene_index);
}

std::string str_name_with_last_lv(int32_t in_scene_index) {
  return dungeon_mgr::instance().str_name_with_lv(in_scene_index,
                                                  dungeon_info_mgr::instance().get_last_play_lv(in_scene_index));
}

void set_picture(engine::image* io_img, int32_t in_scene_index) {
  if (io_img) io_img->set_sprite(dungeon_mgr::get_btn_sprite(in_scene_index));
}

// in_lv is the level the arrow leads to, not the current one. The label is written even while the
// arrow is hidden.
void show_arrow(const select::arrow& in_arrow, bool in_show, int32_t in_lv) {
  if (!in_arrow.btn) return;
  in_arrow.btn->owner()->set_active(in_show);
  if (in_arrow.txt) in_arrow.txt->set_text(ns_unit::unit_mgr::str_lv(in_lv));
}

}  // namespace

// The check stands before the first write, so a refused scene leaves the former picture, name and
// keys in place.
bool dungeon_start::refresh(int32_t in_scene_index) {
  if (!has_record_and_data(in_scene_index)) return false;
  set_picture(img_.get(), in_scene_index);
  if (txt_name_) txt_name_->set_text(str_name_with_last_lv(in_scene_index));
  if (free_key_) free_key_->set_info(in_scene_index);
  return true;
}

}  // namespace ns_dungeon

namespace ns_dungeon::select {

// --- level chooser -------------------------------------------------------------

void dungeon_start_lv::start() {
  // Looked up by name because set_parts hands over only the face and the arrows.
  if (engine::game_object* start = owner()->find_child("btn_start"))
    if (auto* btn = start->get_component<engine::button>()) btn->add_on_click([this] { onStartClick(); });
  if (btn_arrow_left_.btn) btn_arrow_left_.btn->add_on_click([this] { onLeftClick(); });
  if (btn_arrow_right_.btn) btn_arrow_right_.btn->add_on_click([this] { onRightClick(); });
}

bool dungeon_start_lv::refresh(int32_t in_scene_index) {
  if (!has_record_and_data(in_scene_index)) return false;
  // Stored after the check: a refused refresh leaves the click handlers on the former scene.
  scene_index_ = in_scene_index;
  if (dungeon_start_) dungeon_start_->refresh(in_scene_index);
  const dungeon_info_mgr& progress = dungeon_info_mgr::instance();
  const int32_t last = progress.get_last_play_lv(in_scene_index);
  // The definition's maximum caps the record, so no arrow leads beyond it. With last 1 and reached
  // 3, left is hidden and right offers 2; with last 3, left offers 2 and right is hidden.
  const int32_t reached = std::min(progress.get_lv(in_scene_index), dungeon_mgr::instance().get_max_lv(in_scene_index));
  show_arrow(btn_arrow_left_, last > 1, last - 1);
  show_arrow(btn_arrow_right_, last < reached, last + 1);
  return true;
}

bool dungeon_start_lv::is_left_shown() const { return btn_arrow_left_.btn && btn_arrow_left_.btn->owner()->active_self(); }

bool dungeon_start_lv::is_right_shown() const {
  return btn_arrow_right_.btn && btn_arrow_right_.btn->owner()->active_self();
}

void dungeon_start_lv::onStartClick() {
  ns_popup::links::play_click_sound();
  // Still -1 until a refresh has succeeded; the click then only makes its sound.
  if (scene_index_ != -1) dungeon_mgr::instance().dispatch_dungeon_enter(scene_index_);
}

void dungeon_start_lv::onLeftClick() {
  ns_popup::links::play_click_sound();
  if (scene_index_ != -1) dungeon_mgr::instance().dispatch_dungeon_lv_left_click(scene_index_);
}

void dungeon_start_lv::onRightClick() {
  ns_popup::links::play_click_sound();
  if (scene_index_ != -1) dungeon_mgr::instance().dispatch_dungeon_lv_right_click(scene_index_);
}

// --- a row -----------------------------------------------------------------------

bool item::init() {
  // Keeps a repeated call from connecting onClick a second time.
  if (did_init_) return true;
  did_init_ = true;
  if (engine::game_object* normal = owner()->find_child("btn_normal")) {
    btn_normal_ = normal->get_component<engine::button>();
    img_btn_normal_ = normal->get_component<engine::image>();
    if (engine::game_object* name = normal->find_child("txt_name")) txt_name_ = name->get_component<engine::text>();
    if (engine::game_object* key = normal->find_child("free_key")) free_key_ = key->get_component<dungeon_free_key>();
  }
  if (engine::game_object* chooser = owner()->find_child("btn_select"))
    btn_select_ = chooser->get_component<dungeon_start_lv>();
  if (btn_normal_) btn_normal_->add_on_click([this] { onClick(); });
  return true;
}

bool item::refresh() {
  const int32_t scene = scene_index();
  // scene_index() is -1 without data, so passing this check also proves data() non-null for the
  // selected flag below.
  if (!has_record_and_data(scene)) return false;
  set_picture(img_btn_normal_.get(), scene);
  if (txt_name_) txt_name_->set_text(str_name_with_last_lv(scene));
  // Filled even when the row is not selected, so the chooser is current before it is shown.
  if (btn_select_) btn_select_->refresh(scene);
  if (free_key_) free_key_->set_info(scene);
  const bool selected = data()->is_select_;
  if (btn_select_) btn_select_->owner()->set_active(selected);
  if (btn_normal_) btn_normal_->owner()->set_active(!selected);
  return true;
}

void item::onClick() { event_click.dispatch(this); }

// --- the list ----------------------------------------------------------------------

bool list::make_items() {
  const int32_t running = ns_modes::running_dungeon();
  std::vector<int32_t> scenes;
  if (running != -1)
    scenes.push_back(running);
  else
    scenes.assign(std::begin(LIST_ORDER), std::end(LIST_ORDER));
  // A running dungeon is the selected row as well as the only one; otherwise the former selection
  // is handed back and survives the rebuild.
  set_rows(scenes, running != -1 ? running : selected_scene());
  return true;
}

void list::on_select(int32_t in_scene_index) { dungeon_mgr::instance().dispatch_dungeon_select(in_scene_index); }

bool dungeon_list::refresh(int32_t in_scene_index) {
  if (in_scene_index == -1 || !list_) return false;
  // The rows have to exist before one can be selected, so the rebuild comes first.
  list_->make_items();
  list_->select_item(in_scene_index);
  return true;
}

}  // namespace ns_dungeon::select
