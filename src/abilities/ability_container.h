#pragma once
// The abilities one holder carries (a unit brain, an owned hero or soldier,
// a side's team-wide buffs). What several makers grant for one ability merges
// into one entry that remembers its maker(s); entries keep insertion order.
// The forms taking a unit read its side, battle id and existence through
// ability_links; logic works on the (team, id) forms.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/ability_container_data.h"
#include "abilities/ability_container_data_stat.h"
#include "abilities/maker_note.h"
#include "frame/data_struct.h"

namespace ns_unit {
class unit;
}

namespace ns_ability {

class ability_container {
 public:
  static constexpr std::string_view TAG = "ability.ability_container";
  using team_type = ns_team::team_enum::team_type;
  using buff_type = ns_unit::stat_enum::buff_type;
  using entry_ptr = std::shared_ptr<ability_container_data>;
  using unit_list = std::vector<const ns_unit::unit*>;

  ability_container() { init(); }
  virtual ~ability_container();

  bool init();
  bool reset();
  // Ends the container's use: every query answers "absent", every add fails.
  virtual void dispose();
  // A deep copy of the source's entries in its order; false (and empty) for an empty source.
  bool clone(const ability_container* in_src);
  // Merges the source's entries; with a unit list only those of makers still in it.
  bool copy(const ability_container* in_src, const unit_list* in_target_unit_list);
  bool is_exist_item(const ability_container_data* in_item, const unit_list* in_unit_list) const;

  // The one entry point of every maker.
  bool refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff, buff_type in_buff_type,
                       const ns_unit::unit* in_unit);
  bool refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff, buff_type in_buff_type,
                       team_type in_maker_team, int32_t in_maker_unit_id);
  bool init_item_using_data(team_type in_team, int32_t in_unit_id, const ability_stat_data* in_data);
  bool init_item_using_stat(buff_type in_buff_type, team_type in_team, int32_t in_unit_id,
                            const ability_stat_data* in_data);
  bool init_item_using_etc(team_type in_team, int32_t in_unit_id, const ability_stat_data* in_data);
  static float get_stat_value_using_data(const ability_stat_data& in_data) { return in_data.ratio(); }
  bool add_item(int32_t in_index, entry_ptr in_item);

  bool remove_item(int32_t in_index, const ns_unit::unit* in_maker_unit, bool in_is_force);
  bool remove_item(int32_t in_index, team_type in_maker_team, int32_t in_maker_unit_id, bool in_is_force);
  // After a revival the direct-revival entry goes, whoever made it.
  bool reset_after_revival(const ns_unit::unit* in_unit);

  ability_container_data* get_item(int32_t in_index) const;
  const ability_stat_data* get_ability_stat_data(int32_t in_index) const;
  float get_stat_value(int32_t in_index) const;
  bool get_bool_value(int32_t in_index) const;
  bool has_ability_bool(int32_t in_index) const { return get_bool_value(in_index); }
  // Rolls the probability on every call when `in_is_check_enable` is set.
  float get_ratio(int32_t in_index, bool in_is_check_enable) const;
  float get_duration(int32_t in_index, bool in_is_check_enable) const;
  float get_prob(int32_t in_index) const;
  float get_range(int32_t in_index) const;
  float get_range_circle(int32_t in_index) const;

  // Whether any container of the process holds an entry of the index: a
  // search that would ask every unit of a side for one asks this first.
  static bool is_held_anywhere(int32_t in_index);

  // The held indexes in insertion order; null after dispose.
  const std::vector<int32_t>* index_list() const { return items_ ? &items_->index_list() : nullptr; }
  const std::string& unit_name() const { return unit_name_; }
  void set_unit_name(std::string in_name) { unit_name_ = std::move(in_name); }
  // Every maker of an entry added from now on is reported, those held now at once.
  void set_maker_note(maker_note in_note);

 private:
  template <class Entry>
  Entry* get_entry(int32_t in_index, ability_container_data::kind in_kind) const;
  ability_container_data_normal* get_normal(int32_t in_index) const;
  // The numbers of a PROB entry when they pass the optional use check.
  const ability_stat_data* get_checked_data(int32_t in_index, bool in_is_check_enable) const;
  static bool is_unit_in(team_type in_team, int32_t in_unit_id, const unit_list& in_unit_list);
  void copy_entry(int32_t in_index, const ability_container_data& in_entry);
  void note_maker(team_type in_team, int32_t in_unit_id) const;
  void note_makers(const ability_container_data& in_entry) const;
  // Uncounts the entries before the map lets them go (a reset, a dispose,
  // a new map, the container's end).
  void forget_held();

  std::unique_ptr<data_struct<int32_t, entry_ptr>> items_;
  std::string unit_name_;
  maker_note maker_note_;
};

}  // namespace ns_ability
