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
#include "heroes/hero_mgr.h"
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
// "part_have" and "part_all", refreshed with the parameters of the last
// inventory refresh (scene, set here; a screen deriving from it may add more).
class inventory : public ns_custom::callback::ComponentCustomCallback {
 public:
  enum type : int32_t { TYPE_HAVE = 0, TYPE_ALL = 1 };

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  // Shows the tab and panel, refreshes the panel with the parameters and cancels any pick.
  void set_type(int32_t in_type);
  void reset() { set_type(TYPE_HAVE); }
  int32_t current_type() const { return part_base_ ? part_base_->current_type() : -1; }
  part_base<int32_t>* tabs() const { return part_base_.get(); }

  void onRefresh(int32_t in_scene, int32_t in_set);
  void onClickTab(int32_t in_type);

 protected:
  void awake() override;
  // Keeps the parameters and refreshes the current panel with them.
  void refresh_with(logic::enums::obj_list in_params);

 private:
  std::unique_ptr<part_base<int32_t>> part_base_;
  logic::enums::obj_list params_;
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

// Every obtainable hero of the table in the sort; 0 for sort -1 or no
// view. Over the editor's item or another screen's item derived from it.
template <class Item>
class all_list_of : public ListView::ListViewControllerUI_VH<hero_party_item_data, Item> {
 public:
  bool remake_items(int32_t in_sort) {
    if (!this->data_items_) this->Init();
    if (in_sort == -1 || !this->data_items_) return false;
    this->RecycleAll();
    if (const auto rows = ns_unit::hero::hero_mgr::instance().make_hero_data_list(in_sort))
      for (const auto& row : *rows)
        if (row && row->pick_enable()) this->AddDataItem(std::make_shared<hero_party_item_data>(row->hero_index()));
    this->ViewUpdate(true);
    return true;
  }
};
using all_list = all_list_of<all_item>;

// The all-hero panel over its list ("sort", "list"): only the first
// refresh after creation builds, sorted PARTY; later ones change nothing.
template <class List>
class part_all_of : public part_abstract {
 public:
  void init() override {
    sort_list_ = find_sort(this);
    list_ = find_list(this);
  }
  bool add_event() override {
    if (!part_abstract::add_event()) return false;
    if (sort_abstract* sort = sort_list_.get()) listen(sort->event_refresh, this, &part_all_of::onSortRefresh);
    listen(ns_unit::hero::hero_mgr::instance().event_refresh, this, &part_all_of::onHeroRefresh);
    return true;
  }
  bool remove_event() override { return part_abstract::remove_event(); }
  bool refresh(const logic::enums::obj_list&) override {
    if (did_first_refresh_) return true;
    did_first_refresh_ = true;
    if (sort_abstract* sort = sort_list_.get()) sort->set_current_sort_type(ns_sort::sort_enum::PARTY);
    List* list = list_.get();
    return list && list->remake_items(current_sort());
  }
  List* list() const { return list_.get(); }

  void onSortRefresh(ns_sort::sort_enum::type in_sort) {
    if (List* list = list_.get()) list->remake_items(in_sort);
  }
  void onHeroRefresh(ns_unit::hero::hero_enum::index) {
    if (List* list = list_.get()) list->remake_items(current_sort());
  }

 private:
  int32_t current_sort() const {
    const sort_abstract* sort = sort_list_.get();
    return sort ? static_cast<int32_t>(sort->current_sort_type()) : -1;
  }
  static List* find_list(const engine::component* in_self) {
    engine::game_object* obj = in_self->owner()->find_child("list");
    return obj ? obj->get_component<List>() : nullptr;
  }
  static sort_abstract* find_sort(const engine::component* in_self) {
    engine::game_object* obj = in_self->owner()->find_child("sort");
    return obj ? obj->get_component<sort_abstract>() : nullptr;
  }

  engine::ref<sort_abstract> sort_list_;
  engine::ref<List> list_;
  bool did_first_refresh_ = false;
};
using part_all = part_all_of<all_list>;

}  // namespace all

}  // namespace map::stage_select::party_set
