#pragma once
// The soldier detail panel's job change sub-tab: the whole job tree of the
// shown soldier's kind, a portrait slot a job, filled from the first job by
// position (a next job at list position i goes to slot p + i one depth
// deeper; -1 entries keep their position). The current job reads
// "JOB_CURRENT", later jobs of the soldier's own line the level they need,
// and each job the soldier can change to now shows its change button, which
// asks the soldier manager's confirmation. The hero management popup's
// soldier tab carries the same panel.
// Children: item_tree0, item_tree1, item_tree2, each holding its slots in
// order; a slot: pic (with a button), txt_help, btn_change, btn_info.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/data_struct.h"
#include "frame/multicast_event.h"
#include "ui/part_abstract.h"
#include "ui/pic_units.h"

namespace ns_unit::soldier {
class soldier_data;
class soldier_info;
}  // namespace ns_unit::soldier

namespace ns_soldier_ui::manage::manage::detail::job_change {

class item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.detail.job_change.item";
  // The slot's kind.
  multicast_event<void(int32_t)> event_job_change_click;

  void init();
  // Kind -1, portrait, help line and both buttons hidden.
  void reset();
  // The kind's portrait and info button, then the change button or the help line.
  bool set_info(const ns_unit::soldier::soldier_data* in_row, const ns_unit::soldier::soldier_info* in_soldier);
  // The kind's overview (with ranges for a NORMAL kind).
  void onPicClick();
  void onJobChangeClick();
  // The kind is the soldier's kind or one of its later jobs: writes the level it needs.
  bool check_show_lv(const ns_unit::soldier::soldier_data* in_row, const ns_unit::soldier::soldier_data* in_soldier_row);
  // "JOB_CHANGE_LV" with the level in "#FF0000", in white; false below 1.
  bool set_help_lv(int32_t in_lv);
  bool set_help(std::string_view in_text);

  int32_t soldier_index() const { return soldier_index_; }
  engine::text* txt_help() const { return txt_help_.get(); }
  engine::game_object* btn_change() const { return btn_change_.get(); }
  engine::game_object* btn_info() const { return btn_info_.get(); }

 protected:
  void awake() override { init(); }
  void on_destroy() override { event_job_change_click.clear(); }

 private:
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::text> txt_help_;
  engine::ref<engine::game_object> btn_change_;
  engine::ref<engine::game_object> btn_info_;
  int32_t soldier_index_ = -1;
  bool did_init_ = false;
};

class job_change : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.detail.job_change.job_change";
  static constexpr int32_t DEPTH_COUNT = 3;
  using item_list = std::vector<engine::ref<item>>;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [inventory index]: every slot emptied, then the tree of an owned NORMAL
  // soldier drawn; false (slots empty) otherwise.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onJobChangeClick(int32_t in_soldier_index);
  // Null for a negative depth or position, or a position past the list.
  const item_list* get_item_list(int32_t in_depth) const;
  item* get_item(int32_t in_depth, int32_t in_position) const;
  void reset_items();
  void dispose() override;
  int32_t inventory_index() const { return inventory_index_; }

 private:
  void set_item_recursive(int32_t in_position, const ns_unit::soldier::soldier_data* in_row,
                          const ns_unit::soldier::soldier_info* in_soldier);

  data_struct<int32_t, item_list> items_;
  int32_t inventory_index_ = -1;
  bool did_init_ = false;
};

// The part's three depths (1, 2 and 3 slots) and its component.
void build_job_change_part(engine::game_object& io_part);

}  // namespace ns_soldier_ui::manage::manage::detail::job_change
