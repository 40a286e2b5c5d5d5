#pragma once
// The dungeon select popup's left side: one row per dungeon (slime, boss,
// fire mountain, martin; only the running one during its battle). The
// selected row turns into the level chooser: the entry face (picture, name
// with the last played level, free keys), the start button and the arrows
// to the level below and above.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "arena/dungeon/dungeon_free_key.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "arena/modes/scene_select_list.h"
#include "ui/list_view_controller_ui.h"

namespace ns_dungeon {

class dungeon_start : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.dungeon_start";

  void set_parts(engine::image* in_img, engine::text* in_txt_name, dungeon_free_key* in_free_key) {
    img_ = in_img;
    txt_name_ = in_txt_name;
    free_key_ = in_free_key;
  }
  // False for -1 or without progress record or definition.
  bool refresh(int32_t in_scene_index);
  const engine::text* txt_name() const { return txt_name_.get(); }

 private:
  engine::ref<engine::image> img_;
  engine::ref<engine::text> txt_name_;
  engine::ref<dungeon_free_key> free_key_;
};

}  // namespace ns_dungeon

namespace ns_dungeon::select {

struct arrow {
  engine::ref<engine::button> btn;
  engine::ref<engine::text> txt;
};

class dungeon_start_lv : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.select.dungeon_start_lv";

  void set_parts(dungeon_start* in_start, arrow in_left, arrow in_right) {
    dungeon_start_ = in_start;
    btn_arrow_left_ = in_left;
    btn_arrow_right_ = in_right;
  }
  // False for -1 or without progress record or definition.
  bool refresh(int32_t in_scene_index);
  void onStartClick();
  void onLeftClick();
  void onRightClick();
  int32_t get_dungeon_index() const { return scene_index_; }
  bool is_left_shown() const;
  bool is_right_shown() const;

 protected:
  void start() override;

 private:
  engine::ref<dungeon_start> dungeon_start_;
  arrow btn_arrow_left_;
  arrow btn_arrow_right_;
  int32_t scene_index_ = -1;
};

struct item_data : ListView::ListViewItemData {
  explicit item_data(int32_t in_scene_index) : scene_index_(in_scene_index) {}
  int32_t scene_index_ = -1;
  bool is_select_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.select.item";

  multicast_event<void(item*)> event_click;

  bool init() override;
  bool refresh() override;
  void onClick();
  int32_t scene_index() const { return data() ? data()->scene_index_ : -1; }
  dungeon_start_lv* level_chooser() const { return btn_select_.get(); }
  const engine::text* txt_name() const { return txt_name_.get(); }

 private:
  bool did_init_ = false;
  engine::ref<engine::button> btn_normal_;
  engine::ref<dungeon_start_lv> btn_select_;
  engine::ref<engine::image> img_btn_normal_;
  engine::ref<engine::text> txt_name_;
  engine::ref<dungeon_free_key> free_key_;
};

class list : public ns_modes::scene_select_list<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.select.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/popup/dungeon/select_item";

  bool make_items();

 protected:
  void on_select(int32_t in_scene_index) override;
};

class dungeon_list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.select.dungeon_list";

  void set_parts(list* in_list) { list_ = in_list; }
  // False for -1; rebuilt, then the scene's row selected.
  bool refresh(int32_t in_scene_index);
  bool refresh_item(int32_t in_scene_index) { return list_ && list_->refresh_item(in_scene_index); }
  list* get_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

}  // namespace ns_dungeon::select
