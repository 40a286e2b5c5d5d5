#pragma once
// The multi-item popups' filters: a group of check boxes for slot types and
// one for grades, and the groups that turn the ticked boxes into the
// candidate items of the player's inventory (neither locked, unique nor
// worn in any scene). A click on a box raises
// equipment_mgr::event_select_changed; setting a box from code raises nothing.
// Group children: "contents" (where the items go). Item: a check_box.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/check_box.h"

namespace ns_equipment {
class equipment_info;
}

namespace ns_equipment::select {

using info_list = std::vector<std::shared_ptr<equipment_info>>;

struct type_index_data {
  int32_t type = -1;
  int32_t index = -1;
};

// One box of a group. A selection set before the item's initialisation is
// kept and applied by it.
class equipment_select_item : public engine::component {
 public:
  // Once: applies the kept selection, follows the box's clicks, then ticks it.
  void init();
  bool select() const;
  void set_select(bool in_is_select);
  int32_t type() const;
  int32_t sub_type() const;
  check_box* box() const { return check_box_.get(); }

 protected:
  void awake() override;

 private:
  void onBoxSelect(bool in_is_select);

  engine::ref<check_box> check_box_;
  bool did_init_ = false;
  bool is_select_reserved_ = false;
};

class equipment_select_abstract : public engine::component {
 public:
  enum class group_type : int32_t { NONE = -1, TYPE = 0, GRADE = 1 };
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/equipment_select/select_item";

  virtual void init();
  virtual void select_all();
  // (box type, box sub type) of each ticked item in item order; none
  // without items.
  std::optional<std::vector<type_index_data>> select_index_list() const;
  group_type type() const { return type_; }
  const std::vector<engine::ref<equipment_select_item>>& items() const { return items_; }

 protected:
  void awake() override { init(); }
  virtual void init_items() = 0;
  // Refused without the template or place, or for an empty label.
  bool init_item(int32_t in_type, int32_t in_sub_type, std::string_view in_label);
  void set_type(group_type in_type) { type_ = in_type; }

 private:
  engine::ref<engine::game_object> contents_transform_;
  std::vector<engine::ref<equipment_select_item>> items_;
  group_type type_ = group_type::NONE;
};

// Sword, bow, cane, shield, ring, necklace.
class equipment_select_type final : public equipment_select_abstract {
 public:
  void init() override;

 protected:
  void init_items() override;
};

// Unidentified (-1), D, C, B, A, SET; select_all leaves A and SET clear.
class equipment_select_grade final : public equipment_select_abstract {
 public:
  static bool is_select_all_enable(int32_t in_grade);
  void init() override;
  void select_all() override;

 protected:
  void init_items() override;
};

// Children: "select_type", "select_grade".
class equipment_select_group : public engine::component {
 public:
  void select_all();
  // By type (group order), then grade (group order), then store order;
  // none when no type or no grade is ticked.
  std::optional<info_list> target_list() const;

 protected:
  void awake() override;

 private:
  engine::ref<equipment_select_abstract> select_type_;
  engine::ref<equipment_select_abstract> select_grade_;
};

// The analysis filter: types only, unidentified items only. Child: "select_type".
class equipment_select_group_analyze : public engine::component {
 public:
  void select_all();
  std::optional<info_list> target_list() const;

 protected:
  void awake() override;

 private:
  engine::ref<equipment_select_abstract> select_type_;
};

// The item template and the two group nodes ("select_type", "select_grade"
// as asked) under a parent.
int register_equipment_select_item_template();
engine::game_object* build_select_type(engine::game_object& in_parent);
engine::game_object* build_select_grade(engine::game_object& in_parent);

}  // namespace ns_equipment::select
