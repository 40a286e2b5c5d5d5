#pragma once
// The dark eye select popup's stage list: the four stages (only the running
// one during its battle). The selected row shows the start face; the others
// their entry face, covered dark when the period plays another stage.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "arena/dark_eye/screens/dark_eye_start.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "arena/modes/scene_select_list.h"
#include "ui/list_view_controller_ui.h"

namespace ns_dark_eye::select::scene {

struct item_data : ListView::ListViewItemData {
  explicit item_data(int32_t in_scene_index) : scene_index_(in_scene_index) {}
  int32_t scene_index_ = -1;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.select.scene.item";

  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void reset();
  void onClick() { event_click.dispatch(this); }
  // The cover shows exactly when the period plays another stage than this row's.
  void refresh_play_scene();
  int32_t scene_index() const { return data() ? data()->scene_index_ : -1; }
  dark_eye_start_lv* start_face() const { return btn_select_.get(); }
  bool is_covered() const;

 private:
  bool did_init_ = false;
  engine::ref<engine::button> btn_normal_;
  engine::ref<dark_eye_start> dark_eye_start_;
  engine::ref<dark_eye_start_lv> btn_select_;
  engine::ref<engine::image> img_dark_;
};

class list : public ns_modes::scene_select_list<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.select.scene.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/popup/dark_eye/select_item";

  // With force the selection is forgotten; otherwise the selected stage stays selected.
  bool make_items(bool in_force);

 protected:
  void on_select(int32_t in_scene_index) override;
};

class scene_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.select.scene.scene_list";

  void set_parts(list* in_list) { list_ = in_list; }
  bool add_event() override;
  // False for -1; stores the scene, rebuilds the list and selects its row.
  bool refresh(int32_t in_scene_index, bool in_force);
  bool refresh_item(int32_t in_scene_index) { return list_ && list_->refresh_item(in_scene_index); }
  // The levels came: rebuilt with force for the stored scene.
  void onRefresh() { refresh(scene_index_, true); }
  list* get_list() const { return list_.get(); }

 protected:
  void start() override { add_event(); }

 private:
  engine::ref<list> list_;
  int32_t scene_index_ = -1;
};

}  // namespace ns_dark_eye::select::scene
