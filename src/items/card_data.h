#pragma once
// One catalogue card: kind, name, picture, whether the pick shop may draw it,
// and its own copy of the normal or monster sub-row.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/card_enum.h"
#include "items/card_monster_data.h"
#include "items/card_normal_data.h"

namespace ns_card {

class card_data {
 public:
  bool load(const json_data* in_data);
  void reset_str();
  bool load_sub_data(int32_t in_position);
  bool load_normal_data(int32_t in_position);
  bool load_monster_data(int32_t in_position);
  // Leaves the pick pool when a pickable normal card has no ability; true when changed.
  bool check_exception();

  card_enum::index index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  card_enum::type type() const { return type_; }
  int32_t file_index() const { return file_index_; }
  bool pick_enable() const { return pick_enable_; }
  const std::vector<card_normal_data::ability_ptr>* ability_list() const;
  bool has_ability() const { return normal_data_ && normal_data_->has_ability(); }
  const card_normal_data* normal_data() const { return normal_data_ ? &*normal_data_ : nullptr; }
  const card_monster_data* monster_data() const { return monster_data_ ? &*monster_data_ : nullptr; }
  int32_t monster_index() const { return monster_data_ ? monster_data_->monster_index() : -1; }
  bool is_boss_card() const;
  card_normal_data::ability_ptr get_ability_using_index(int32_t in_list_index) const;

 private:
  card_enum::index index_ = card_enum::NONE;
  std::string name_;
  std::string name_lang_;
  card_enum::type type_ = card_enum::type::NONE;
  int32_t file_index_ = -1;
  bool pick_enable_ = false;
  std::optional<card_normal_data> normal_data_;
  std::optional<card_monster_data> monster_data_;
};

}  // namespace ns_card
