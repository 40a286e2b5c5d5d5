#pragma once
// One side's ranked list of one statistic, and the page of a statistic that
// holds my team's and the enemy team's lists with a help text.
#include <cstdint>
#include <string>
#include <string_view>

#include "abilities/battle_stat_enum.h"
#include "abilities/battle_stat_item.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_battle_stat {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_battle_stat.list";
  // The template of one row.
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/battle_stat/item";

  // Refills the list with the side's ranked rows of the statistic, setting
  // the list up first when its start has not come yet (a popup fills its
  // first page in the frame it is made). Whether any row was listed.
  bool remake_items(int32_t in_type, int32_t in_team);
};

// Registers the row template; its objects carry the names of item's fields.
int register_item_template();

class part_stat_type : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_battle_stat.part_stat_type";

  // The statistic this page shows (set in the page's layout).
  void set_battle_stat_type(int32_t in_type) {
    battle_stat_type_ = in_type;
    set_help();
  }
  int32_t battle_stat_type() const { return battle_stat_type_; }

  void init() override;
  // Builds both lists on the page's first refresh only; false afterwards.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool set_list(int32_t in_type, int32_t in_team, list* in_list);
  bool debug_log(int32_t) { return false; }
  bool debug_log(int32_t, int32_t) { return false; }

  // The help text of a statistic.
  static std::string str_help(int32_t in_type);

 private:
  bool set_help();
  int32_t battle_stat_type_ = battle_stat_enum::NONE;
  engine::ref<list> list_my_team_;
  engine::ref<list> list_enemy_team_;
  engine::ref<engine::text> txt_help_;
};

}  // namespace ns_battle_stat
