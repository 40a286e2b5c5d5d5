#pragma once
// The hero inventory of the region editor: the owned heroes that may still
// be placed (tapping one picks it for placing; a countdown on the injured)
// and every obtainable hero, owned ones in colour. Both mark a hero that
// stands in the guild battle scene's sets or in any region's defence.
// Refreshed with scene, set, stage.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "parties/party_set_inventory.h"
#include "ui/check_box.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/sort_abstract.h"

namespace ns_guild::select::party_set {

using map::stage_select::party_set::hero_party_item_data;

// The mark of a hero standing in a guild battle set or a region defence.
void set_guild_mark(ns_pic::pic_hero* in_pic, int32_t in_hero);

// The owned and all-hero tabs, refreshed with (scene, set, stage) from the
// region parties' inventory event.
class inventory : public map::stage_select::party_set::inventory {
 public:
  bool add_event() override;
  void onRefresh(int32_t in_scene, int32_t in_set, int32_t in_stage);
};

namespace have {

class have_item : public map::stage_select::party_set::have::have_item {
 public:
  bool init() override;
  // An owned hero only: portrait and mark, countdown, new mark, selection.
  bool refresh() override;
  void refresh_injury_cooltime();
  engine::text* txt_injury_cooltime() const { return txt_injury_cooltime_.get(); }

 private:
  engine::ref<engine::text> txt_injury_cooltime_;
};

class have_list : public ListView::ListViewControllerUI_VH<hero_party_item_data, have_item> {
 public:
  bool add_event() override;
  bool remove_event() override;
  // The player's heroes in the sort, without those of the edited party
  // (the region's in defence mode, the scene set's in attack mode) and,
  // when empty-only is set, without any region's defenders. 0 for a
  // negative set or stage, scene -1, sort -1 or no view.
  bool remake_items(int32_t in_scene, int32_t in_set, int32_t in_stage, int32_t in_sort, bool in_is_empty_only);
  const hero_party_item_data* select_item_data() const { return select_item_data_.get(); }
  have_item* get_item(int32_t in_hero) const;
  // Nothing picked any more; false when nothing was.
  bool unselect_current_item();
  void refresh_injury_cooltime();

  void onItemClick(map::stage_select::party_set::have::have_item* in_item);
  void onEquipCancel() { unselect_current_item(); }
  void onInjuryCooltimeRefresh(ns_unit::hero::hero_enum::index in_hero);

 protected:
  have_item* MakeItem(ListView::ListViewItemTemplate& in_template) override;

 private:
  std::shared_ptr<hero_party_item_data> select_item_data_;
  std::vector<subscription> subscriptions_;
};

class part_have : public part_abstract {
 public:
  void init() override;
  bool add_event() override;
  // Scene, set, stage (at least three); sorts by LV on the first refresh.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool remake_list() const;
  int32_t sort_type() const;
  bool is_empty_only() const;
  void reset_sort_list(ns_sort::sort_enum::type in_sort);
  have_list* list() const { return list_.get(); }
  check_box* slot_empty_only() const { return slot_empty_only_.get(); }

  void onSortRefresh(ns_sort::sort_enum::type) { remake_list(); }
  void onCheckBoxSelect(bool) { remake_list(); }
  void onItemRefresh(int32_t in_scene, int32_t in_set, bool in_is_force);
  void onHeroRefresh(ns_unit::hero::hero_enum::index) { remake_list(); }
  void onGuildItemRefresh(int32_t in_stage);

 private:
  engine::ref<sort_abstract> sort_list_;
  engine::ref<have_list> list_;
  engine::ref<check_box> slot_empty_only_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
  int32_t stage_index_ = -1;
  bool did_refresh_ = false;
};

}  // namespace have

namespace all {

class all_item : public map::stage_select::party_set::all::all_item {
 public:
  bool refresh() override;
};

using all_list = map::stage_select::party_set::all::all_list_of<all_item>;
using part_all = map::stage_select::party_set::all::part_all_of<all_list>;

}  // namespace all

}  // namespace ns_guild::select::party_set
