#pragma once
// The tabs' contents of the tactics editor: for the attack, skill attack,
// heal, buff and debuff tabs a column of five rule rows (orders 0..4) over
// the player's rules of one action; for the move tab one row for MOVE and
// one for MOVE_DEFENSE, each on order 0 with an explanation of the movement.
#include <memory>
#include <string>

#include "abilities/tactics_enum.h"
#include "abilities/tactics_item.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/util_mgr.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_tactics::manage {

// One row of a list: its rule row `item_` (the component on the child "item").
class tactics_list_item : public ListView::ListViewItem<tactics_item_data> {
 public:
  // Once: the base init, then the rule row set up on the row's table.
  bool init() override;
  bool refresh() override;
  // Values back to 0, level 1 rebuilt, title cleared; 0 without a row.
  int reset();
  // The action table the row edits; none in the base.
  virtual local_data* local_data_instance() const { return nullptr; }
  tactics_item* item() const { return item_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<tactics_item> item_;
};

template <class Table>
class tactics_table_item : public tactics_list_item {
 public:
  local_data* local_data_instance() const override { return &Table::instance(); }
};
using attack_item = tactics_table_item<local_data_attack>;
using skill_attack_item = tactics_table_item<local_data_skill_attack>;
using heal_item = tactics_table_item<local_data_heal>;
using buff_item = tactics_table_item<local_data_buff>;
using debuff_item = tactics_table_item<local_data_debuff>;

// Copies one action's rules of (scene, hero) into the five records and
// refreshes the rows bound to them. 0 without rules.
int refresh_tactics_records(const std::vector<std::shared_ptr<tactics_item_data>>& in_records, int in_scene,
                            int in_hero, int in_action);

template <class Row, tactics_enum::action Action>
class tactics_list : public ListView::ListViewControllerUI_V<tactics_item_data, Row> {
 public:
  bool Init() override {
    action_ = Action;
    if (!ListView::ListViewControllerUI_V<tactics_item_data, Row>::Init()) return false;
    make_items();
    return true;
  }
  // Five records, orders 0..4. 1.
  int make_items() {
    for (int order = 0; order < tactics_enum::ORDER_COUNT; ++order)
      this->AddDataItem(std::make_shared<tactics_item_data>(order));
    return 1;
  }
  // Parameters scene, hero (at least two): the rows show that hero's rules.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  int action() const { return action_; }

 private:
  int action_ = -1;
};

using attack_list = tactics_list<attack_item, tactics_enum::ATTACK>;
using skill_attack_list = tactics_list<skill_attack_item, tactics_enum::SKILL_ATTACK>;
using heal_list = tactics_list<heal_item, tactics_enum::HEAL>;
using buff_list = tactics_list<buff_item, tactics_enum::BUFF>;
using debuff_list = tactics_list<debuff_item, tactics_enum::DEBUFF>;

// The panel of one action tab; its list is the list component on the child "list".
class part_tactics : public part_abstract {
 public:
  void init() override;
  // The list's refresh with the same parameters; false without a list.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

 private:
  engine::ref<ListView::ListViewControllerBase> list_;
};

// One movement row: its rule row (child "item") and the explanation
// ("txt_desc") of the chosen movement.
class move_item : public engine::component {
 public:
  // The rule row set up on the table; follows its type with the explanation.
  int init_tactics(local_data* in_table);
  int refresh(int in_scene, int in_hero, int in_action, const std::string& in_title);
  // Which row this is (the template says; the explanation of MOVE_FORMATION
  // depends on it).
  void set_action(int in_action) { action_ = in_action; }
  // The language key's text explaining the type; "" for a type that is no movement.
  std::string str_desc(int in_type) const;
  tactics_item* item() const { return tactics_item_.get(); }

 protected:
  void awake() override;

 private:
  void find_children();
  void set_desc(int in_type);

  engine::ref<tactics_item> tactics_item_;
  engine::ref<engine::text> txt_desc_;
  int action_ = tactics_enum::NONE;
  subscription on_type_select_;
};

// The move tab: "item_normal" edits MOVE, "item_defense" MOVE_DEFENSE.
class part_move : public part_abstract {
 public:
  void init() override;
  // Parameters scene, hero (at least two), else false.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;

 private:
  engine::ref<move_item> item_normal_;
  engine::ref<move_item> item_defense_;
};

template <class Row, tactics_enum::action Action>
bool tactics_list<Row, Action>::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  // Refreshed as the popup is made, before the list's own start.
  if (this->data_count() == 0) Init();
  const int scene = util_mgr::instance().convert_to_type<int>(in_obj_list, 0, 0);
  const int hero = util_mgr::instance().convert_to_type<int>(in_obj_list, 1, 0);
  std::vector<std::shared_ptr<tactics_item_data>> records;
  for (int i = 0; i < this->data_count(); ++i) records.push_back(this->GetDataType(i));
  if (refresh_tactics_records(records, scene, hero, action_) == 0) return false;
  this->ViewUpdate(true);
  for (const auto& record : records)
    if (Row* row = this->get_item_using_data(record.get())) row->refresh();
  return true;
}

}  // namespace ns_tactics::manage
