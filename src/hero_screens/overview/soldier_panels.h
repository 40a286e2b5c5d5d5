#pragma once
// The tab panels of the soldier overview popups, each refreshed with
// (soldier kind, level, team): the stat ranges a newly hired soldier of the
// kind can have at the level (attack, defence, skill attack, skill defence
// and HP as "min ~ max" with the per-level increase range), the skill, and
// the whole job tree the kind belongs to (three depths, a node a kind; a
// node's portrait opens that kind's overview).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "abilities/stat_symbol.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/battle_enums.h"
#include "frame/data_struct.h"
#include "hero_screens/overview/unit_descs.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/pic_units.h"
#include "units/unit_stat.h"

namespace ns_unit::soldier {
class soldier_stat_range;
class soldier_data;
}  // namespace ns_unit::soldier

namespace ns_soldier_ui::overview_range {

// The kind's stats at the level: fresh stats and abilities, no random
// additions, transcendence 0, the party scene, unit id -1. False without a row.
bool make_kind_stat(int32_t in_soldier_index, int32_t in_lv, ns_team::team_enum::team_type in_team,
                    ns_unit::unit_stat& out_stat, ns_ability::ability_container& out_abilities);
// (kind, level, team) of a panel refresh; false with fewer than three values.
bool read_kind(const logic::enums::obj_list& in_obj_list, int32_t& out_kind, int32_t& out_lv,
               ns_team::team_enum::team_type& out_team);

namespace stat {

class item_data : public ListView::ListViewItemData {
 public:
  item_data(int32_t in_stat_type, float in_value) : stat_type_(in_stat_type), value_(in_value) {}
  item_data(int32_t in_stat_type, int32_t in_min, int32_t in_max, int32_t in_inc_min, int32_t in_inc_max)
      : stat_type_(in_stat_type), value_min_(in_min), value_max_(in_max), inc_value_min_(in_inc_min),
        inc_value_max_(in_inc_max) {}
  int32_t stat_type() const { return stat_type_; }
  float value() const { return value_; }
  int32_t value_min() const { return value_min_; }
  int32_t value_max() const { return value_max_; }
  int32_t inc_value_min() const { return inc_value_min_; }
  int32_t inc_value_max() const { return inc_value_max_; }
  // Stats 0 to 4 show their range.
  bool is_range() const { return stat_type_ >= 0 && stat_type_ <= 4; }

 private:
  int32_t stat_type_ = -1;
  float value_ = 0.0f;
  int32_t value_min_ = 0;
  int32_t value_max_ = 0;
  int32_t inc_value_min_ = 0;
  int32_t inc_value_max_ = 0;
};

class stat_item : public engine::component {
 public:
  void init();
  bool set_info(const item_data& in_data);
  void reset();
  engine::text* txt_value() const { return txt_value_.get(); }
  engine::text* txt_value_inc() const { return txt_value_inc_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_stat::stat_symbol> symbol_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_value_;
  engine::ref<engine::text> txt_value_inc_;
  bool did_init_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;

 private:
  engine::ref<stat_item> stat_item_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/soldier_overview_range/stat_item";
  // NORMAL_ATTACK_TYPE and DPS, the five ranges, then stats 5 to 19.
  bool refresh(const ns_unit::unit_stat* in_stat, const ns_unit::soldier::soldier_stat_range* in_range);
};

class stat : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.overview_range.stat.stat";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onHelpClick();
  list* stat_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
  std::unique_ptr<ns_unit::unit_stat> stat_;
  std::unique_ptr<ns_ability::ability_container> abilities_;
};

}  // namespace stat

namespace ability {

class item : public engine::component {
 public:
  engine::text* txt_desc() const;
  // The item's and its text's width (heights kept); widths below 1 are ignored.
  bool set_width(float in_width);
};

class list : public engine::component {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/soldier_overview_range/ability_item";
  void init();
  // One item with the skill's description when the row has base stats.
  bool refresh(const ns_unit::soldier::soldier_data* in_row, int32_t in_skill_attack);
  size_t item_count() const { return items_.size(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::game_object> contents_;
  std::vector<engine::ref<item>> items_;
  bool did_init_ = false;
};

class ability : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.overview_range.ability.ability";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onHelpClick();

 private:
  engine::ref<ns_hero_ui::overview::skill> skill_;
};

}  // namespace ability

namespace job_change {

class item : public engine::component {
 public:
  void init();
  void reset();
  // The kind's portrait and info button; the job-change level below depth 0.
  bool set_info(int32_t in_soldier_index, int32_t in_depth);
  void onPicClick();
  int32_t soldier_index() const { return soldier_index_; }
  engine::text* txt_help() const { return txt_help_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_pic::pic_soldier> pic_;
  engine::ref<engine::text> txt_help_;
  engine::ref<engine::game_object> btn_info_;
  int32_t soldier_index_ = -1;
  bool did_init_ = false;
};

class job_change : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.overview_range.job_change.job_change";
  static constexpr int DEPTH_COUNT = 3;
  static constexpr int SLOT_COUNT = 4;
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  // Places the kind at the slot of its own depth, then its next jobs from
  // that slot on (-1 and unknown kinds keep their place empty).
  void place(const ns_unit::soldier::soldier_data* in_row, int32_t in_slot);
  item* node_at(int32_t in_depth, int32_t in_slot) const;

 private:
  void reset_items();
  data_struct<int32_t, std::vector<engine::ref<item>>> items_;
};

}  // namespace job_change

// The part templates of both soldier overview popups.
inline constexpr const char* STAT_RANGE_PART_TEMPLATE = "prefab/ui/soldier_overview_range/stat";
inline constexpr const char* SKILL_PART_TEMPLATE = "prefab/ui/soldier_overview_range/ability";
inline constexpr const char* JOB_CHANGE_PART_TEMPLATE = "prefab/ui/soldier_overview_range/job_change";
int register_soldier_panel_templates();

}  // namespace ns_soldier_ui::overview_range
