#pragma once
// The hero management popup's soldier tab: the hero's slot list ("party")
// and, for the soldier selected in it, the level-up and job-change panels
// under "btm" (tabs btm/tab/item_level_up, btm/tab/item_job_change). The
// job-change tab shows only for a soldier whose job tree goes on. A hero
// change forgets the selection, so the panels show nothing until a tap.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"

namespace ns_unit::soldier {
class soldier_data;
}

namespace ns_hero_ui::manage::soldier {

class soldier : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.soldier.soldier";
  enum type : int32_t { LEVEL_UP = 0, JOB_CHANGE = 1 };

  void init() override;
  bool add_event() override;
  void dispose() override;
  // [scene, hero]; false for fewer than two values.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool set_part(type in_type);
  bool refresh_current_part();
  bool check_enable_job_change();
  bool refresh_party();
  bool has_job_change_soldier(const ns_unit::soldier::soldier_data* in_row) const;
  void onClickTab(type in_type);
  void onSoldierSelect(int32_t in_inventory_index);
  void onSoldierRefreshItem(int32_t in_inventory_index);
  void onSoldierRefresh();

  int32_t inventory_index() const { return inventory_index_; }
  type current_type() const { return part_base_.current_type(); }
  const part_base<type>& parts() const { return part_base_; }

 private:
  part_base<type> part_base_;
  int32_t scene_index_ = -1;
  int32_t hero_index_ = -1;
  int32_t inventory_index_ = -1;
};

// The tab's children under io_part and its component.
void build_soldier_tab(engine::game_object& io_part);
// The slot and stat-row templates the tab instantiates.
int register_soldier_tab_templates();

}  // namespace ns_hero_ui::manage::soldier
