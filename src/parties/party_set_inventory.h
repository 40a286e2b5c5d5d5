#pragma once
// The editor's hero inventory: the owned heroes not in the edited set
// (tapping one picks it for placing) and every obtainable hero, owned ones
// in colour, the others grey (tapping opens its manage or overview popup).
// Both panels sort through a hero sort control (a sort_abstract the
// template supplies, offering PARTY, DPS, LV and TYPE).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/battle_enums.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/pic_units.h"
#include "ui/sort_abstract.h"
#include "ui/tutorial_enum.h"

namespace ns_unit::hero {
class hero_info;
}

namespace map::stage_select::party_set {

class hero_party_item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit hero_party_item_data(int32_t in_hero) : hero_index_(in_hero) {}
  int32_t hero_index() const { return hero_index_; }
  bool is_select() const { return is_select_; }
  void set_is_select(bool in_value) { is_select_ = in_value; }

 private:
  int32_t hero_index_ = -1;
  bool is_select_ = false;
};

// The two tabs "item_have" and "item_all" under "tab", over the panels
// "part_have" and "part_all".
class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  enum type : int32_t { TYPE_HAVE = 0, TYPE_ALL = 1 };

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  // Shows the tab and panel, refreshes the panel with (scene, set) and cancels any pick.
  void set_type(int32_t in_type);
  void reset() { set_type(TYPE_HAVE); }
  int32_t current_type() const { return part_base_ ? part_base_->current_type() : -1; }
  part_base<int32_t>* tabs() const { return part_base_.get(); }

  void onRefresh(int32_t in_scene, int32_t in_set);
  void onClickTab(int32_t in_type);

 protected:
  void awake() override;

 private:
  std::unique_ptr<part_base<int32_t>> part_base_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
};

namespace have {

class have_item : public ListView::ListViewItem<hero_party_item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void onClick();
  void set_visible_select(bool in_is_visible);
  ns_pic::pic_hero* pic() const { return pic_.get(); }
  engine::game_object* img_select() const { return img_select_ ? img_select_->owner() : nullptr; }

  multicast_event<void(have_item*)> event_click;

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::image> symbol_new_;
  engine::ref<engine::image> img_select_;
};

class have_list : public ListView::ListViewControllerUI_VH<hero_party_item_data, have_item> {
 public:
  bool add_event() override;
  bool remove_event() override;
  // The player's heroes in the sort, without the set's party and jokers;
  // TIRN first while the first-stage tutorial plays. 0 for a negative set,
  // scene -1, sort -1, no view or no heroes.
  bool remake_items(int32_t in_scene, int32_t in_set, int32_t in_sort);
  const hero_party_item_data* select_item_data() const { return select_item_data_.get(); }
  have_item* get_item_by_hero(int32_t in_hero) const;

  void onItemClick(have_item* in_item);
  void onEquipCancel();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

 protected:
  have_item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  void add_record(int32_t in_scene, int32_t in_set, int32_t in_hero, int32_t in_remembered);
  void clear_selection();

  std::shared_ptr<hero_party_item_data> select_item_data_;
  std::vector<subscription> subscriptions_;
};

class part_have : public part_abstract {
 public:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // Scene and set (at least two); sorts by LV on the first refresh.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  have_list* list() const { return list_.get(); }
  sort_abstract* sort_list() const { return sort_list_.get(); }

  void onSortRefresh(ns_sort::sort_enum::type in_sort);
  void onItemRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onHeroRefresh(ns_unit::hero::hero_enum::index in_hero);

 private:
  bool remake(int32_t in_sort) const;
  int32_t current_sort() const;

  engine::ref<sort_abstract> sort_list_;
  engine::ref<have_list> list_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
  bool did_first_refresh_ = false;
};

}  // namespace have

namespace all {

class all_item : public ListView::ListViewItem<hero_party_item_data> {
 public:
  bool init() override;
  bool refresh() override;
  void onClick();
  ns_pic::pic_hero* pic() const { return pic_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  // The level-1 hero an overview of a hero the player does not own shows.
  std::shared_ptr<ns_unit::hero::hero_info> preview_;
};

class all_list : public ListView::ListViewControllerUI_VH<hero_party_item_data, all_item> {
 public:
  // Every obtainable hero of the table in the sort; 0 for sort -1 or no view.
  bool remake_items(int32_t in_sort);
};

class part_all : public part_abstract {
 public:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // Only the first refresh after creation works: sort PARTY and remake.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  all_list* list() const { return list_.get(); }

  void onSortRefresh(ns_sort::sort_enum::type in_sort);
  void onHeroRefresh(ns_unit::hero::hero_enum::index in_hero);

 private:
  int32_t current_sort() const;

  engine::ref<sort_abstract> sort_list_;
  engine::ref<all_list> list_;
  bool did_first_refresh_ = false;
};

}  // namespace all

}  // namespace map::stage_select::party_set
