/*
 * Fills the popup's stage list and keeps one row marked as chosen. A refresh of the scene list
 * stores the scene, rebuilds the rows from the running battle or the fixed order and then selects
 * the scene's row. Each row picks its face from its own data and takes its dark cover from the
 * period's play stage. A chosen row is announced through the manager's select event, so the list
 * itself knows nothing of the stage panel.
 */
#include "arena/dark_eye/screens/dark_eye_select_list.h"

#include "arena/dark_eye/dark_eye_info_mgr.h"
#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/modes/mode_scene.h"
#include "engine/game_object.h"
#include "frame/scene_enum.h"

namespace ns_dark_eye::select::scene {
namespace {

using S = ns_scene::scene_enum;

constexpr int32_t LIST_ORDER[] = {S::DARK_EYE_EQUIPMENT_FREE_LOW, S::DARK_EYE_SOUL_STONE_BLUE, S::DARK_EYE_STAR_STONE,
                                  S::DARK_EYE_RUBY};

template <class T>
T* component_at(engine::game_object* in_root, std::string_view in_path) {
  engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
  return obj ? obj->get_component<T>() : nullptr;
}

void show(engine::component* in_part, bool in_show) {
  if (in_part) in_part->owner()->set_active(in_show);
}

}  // namespace

bool item::init() {
  // A second call stops here; otherwise btn_normal would get another handler and one tap would run
  // onClick twice.
  if (did_init_) return true;
  did_init_ = true;
  btn_normal_ = component_at<engine::button>(owner(), "btn_normal");
  dark_eye_start_ = component_at<dark_eye_start>(owner(), "btn_normal");
  btn_select_ = component_at<dark_eye_start_lv>(owner(), "btn_select");
  img_dark_ = component_at<engine::image>(owner(), "img_dark");
  if (btn_normal_) btn_normal_->add_on_click([this] { onClick(); });
  reset();
  return true;
}

void item::reset() {
  show(btn_select_.get(), false);
  show(img_dark_.get(), false);
}

void item::refresh_play_scene() {
  const int32_t play = dark_eye_info_mgr::instance().play_scene_index();
  // -1 means the period has no play stage, so no row is covered. With play stage 24, rows 22, 23
  // and 25 get the cover and row 24 stays clear.
  show(img_dark_.get(), play != -1 && play != scene_index());
}

bool item::is_covered() const { return img_dark_ && img_dark_->owner()->active_self(); }

bool item::refresh() {
  const int32_t scene = scene_index();
  if (scene == -1) return false;
  if (dark_eye_start_) dark_eye_start_->refresh(scene);
  if (btn_select_) btn_select_->refresh(scene);
  refresh_play_scene();
  const bool selected = data()->is_select_;
  show(btn_select_.get(), selected);
  show(btn_normal_.get(), !selected);
  // Must come after refresh_play_scene, which may just have covered this row; a selected row is
  // uncovered even when the period plays another stage.
  if (selected) show(img_dark_.get(), false);
  return true;
}

bool list::make_items(bool in_force) {
  const int32_t running = ns_modes::running_dark_eye();
  std::vector<int32_t> scenes;
  if (running != -1) scenes.push_back(running);
  else scenes.assign(std::begin(LIST_ORDER), std::end(LIST_ORDER));
  // A running battle outranks force: its scene is the only row and the selected one. Without a
  // battle, force passes -1 to drop the selection.
  set_rows(scenes, running != -1 ? running : in_force ? -1 : selected_scene());
  return true;
}

void list::on_select(int32_t in_scene_index) { dark_eye_mgr::instance().dispatch_dark_eye_select(in_scene_index); }

bool scene_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(dark_eye_mgr::instance().event_refresh, this, &scene_list::onRefresh);
  return true;
}

bool scene_list::refresh(int32_t in_scene_index, bool in_force) {
  if (in_scene_index == -1 || !list_) return false;
  scene_index_ = in_scene_index;
  list_->make_items(in_force);
  list_->select_item(in_scene_index);
  return true;
}

}  // namespace ns_dark_eye::select::scene
