#pragma once
// Two tabs of the select popup: the battle log (BATTLE_RESULT), my arena
// battles as attacker and defender as the server reports them, and the
// hall of fame (HALL_OF_FAME), each past season's best player from the
// newest backwards, fetched a page at a time while scrolling.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "arena/pvp/pvp_basic_records.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_pvp_basic::pvp_basic_select_battle_result {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  std::optional<battle_result_data> battle_result_data_;
  const battle_result_data* battle_result() const { return battle_result_data_ ? &*battle_result_data_ : nullptr; }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_battle_result.item";
  bool init() override;
  // False, drawing nothing, for a battle that is not mine.
  bool refresh() override;
  engine::text* txt_result() const { return txt_result_.get(); }
  engine::text* txt_score() const { return txt_score_.get(); }
  engine::text* txt_attack_type() const { return txt_attack_type_.get(); }
  engine::text* txt_enemy_name() const { return txt_enemy_name_.get(); }
  engine::text* txt_time() const { return txt_time_.get(); }

 private:
  engine::ref<engine::text> txt_result_;
  engine::ref<engine::text> txt_score_;
  engine::ref<engine::text> txt_attack_type_;
  engine::ref<engine::text> txt_enemy_name_;
  engine::ref<engine::text> txt_time_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/popup/pvp/battle_result_item";
  // Replaces the rows; false without the view's data store.
  bool make_items(const std::vector<battle_result_data>& in_rows);
};

class part_battle_result : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_battle_result.part_battle_result";
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // Asks the log once per opening.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  list* get_list() const { return list_.get(); }

 private:
  void onBattleResultRefresh(const std::vector<battle_result_data>& in_rows);

  engine::ref<list> list_;
};

}  // namespace ns_pvp_basic::pvp_basic_select_battle_result

namespace ns_pvp_basic::pvp_basic_select_hof {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  std::optional<hall_of_fame_data> data_;
  const hall_of_fame_data* data() const { return data_ ? &*data_ : nullptr; }
  int32_t period() const { return data_ ? data_->period : -1; }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_hof.item";
  bool init() override;
  bool refresh() override;
  engine::text* txt_period() const { return txt_period_.get(); }
  engine::text* txt_name() const { return txt_name_.get(); }

 private:
  engine::ref<engine::text> txt_period_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_win_;
  engine::ref<engine::text> txt_lose_;
  engine::ref<engine::text> txt_score_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/popup/pvp/hall_of_fame_item";
  // Appends; never clears. False for none.
  bool make_items(const std::vector<hall_of_fame_data>& in_rows);
  // The season of the last row, -1 without rows.
  int32_t last_period() const;
};

class part_hall_of_fame : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_hof.part_hall_of_fame";
  // The first request asks from this season down: the newest seasons.
  static constexpr int32_t FIRST_PERIOD = 99999;
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onFirstItemChanged(int in_first, int in_last);
  list* get_list() const { return list_.get(); }

 private:
  void onHallOfFameRefresh(const std::vector<hall_of_fame_data>& in_rows);

  engine::ref<list> list_;
};

}  // namespace ns_pvp_basic::pvp_basic_select_hof
