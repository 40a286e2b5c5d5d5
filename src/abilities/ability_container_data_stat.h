#pragma once
// The stat-change entry of an ability container: one item per maker, each
// with one summed value per stat-buff source.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "abilities/ability_container_data.h"
#include "frame/battle_enums.h"
#include <utility>
#include "frame/encrypt_obj.h"

namespace ns_ability {

class ability_container_data_stat_item {
 public:
  static constexpr std::string_view TAG = "ability.ability_container_data_stat_item";
  using team_type = ns_team::team_enum::team_type;
  using buff_type = ns_unit::stat_enum::buff_type;

  ability_container_data_stat_item(buff_type in_buff_type, team_type in_team, int32_t in_unit_id, float in_value);
  // A deep copy: own holders with the same values.
  ability_container_data_stat_item(const ability_container_data_stat_item& in_src);
  ability_container_data_stat_item& operator=(const ability_container_data_stat_item&) = delete;

  // Adds the value to that source's value (made when new); false for 0 or no source.
  bool add_value(buff_type in_buff_type, float in_value);
  // Adds every value of the source item.
  bool copy(const ability_container_data_stat_item& in_src);
  // Takes the source's maker and values, dropping its own.
  bool clone(const ability_container_data_stat_item& in_src);

  float get_buff_value(buff_type in_buff_type) const;
  const encrypt_obj_num* get_buff_value_encyprt(buff_type in_buff_type) const;
  float total_value() const;
  // The sources in the order they were first added.
  std::vector<buff_type> index_list() const;
  team_type maker_team() const { return maker_team_; }
  int32_t maker_unit_id() const { return maker_unit_id_; }

 private:
  team_type maker_team_ = ns_team::team_enum::NONE;
  int32_t maker_unit_id_ = -1;
  // One value per source, in insertion order; a handful at most, so a walk
  // beats a hash map here (battle code sums these on every hit).
  std::vector<std::pair<buff_type, encrypt_obj_num>> items_;
};

class ability_container_data_stat final : public ability_container_data {
 public:
  using item_ptr = std::unique_ptr<ability_container_data_stat_item>;
  using buff_type = ns_unit::stat_enum::buff_type;

  ability_container_data_stat(buff_type in_buff_type, team_type in_team, int32_t in_unit_id, float in_value);
  ability_container_data_stat(const ability_container_data_stat& in_src);
  ability_container_data_stat& operator=(const ability_container_data_stat&) = delete;

  kind get_kind() const override { return kind::STAT; }
  float get_value_debug() const override { return value(); }
  bool is_proper_maker(team_type in_team, int32_t in_unit_id) const override {
    return get_item(in_team, in_unit_id) != nullptr;
  }

  // Adds to that maker's item, or appends a new item for a new maker.
  bool add_item(buff_type in_buff_type, team_type in_team, int32_t in_unit_id, float in_value);
  // Adds the source's values per maker; a new maker's item is appended as a copy.
  bool copy(const ability_container_data_stat& in_src);
  ability_container_data_stat_item* get_item(team_type in_team, int32_t in_unit_id) const;
  ability_container_data_stat_item* get_item(int in_index) const;
  bool remove_item(team_type in_team, int32_t in_unit_id);
  float get_value_using_maker(team_type in_team, int32_t in_unit_id) const;

  int count() const { return static_cast<int>(items_.size()); }
  float value() const;

 private:
  std::vector<item_ptr> items_;
};

}  // namespace ns_ability
