#pragma once
// One battle side: its units by id in join order, the unit lists of its four
// unit types, the reserved list of units still to be made, its battle cards,
// its own countdowns, the revival records of its dead, the grid occupancy,
// the speed caches and the jokers brought in. Each frame it updates its
// units, removes at most ten dead ones and, once a second, rebuilds its
// front and rear units.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "battle/sides/side_make_interface.h"
#include "battle/sides/util_pos_rect.h"
#include "battle/sides/util_vel.h"
#include "engine/ref.h"
#include "frame/battle_enums.h"
#include "frame/logic_enums.h"
#include "frame/shared_enums.h"
#include "frame/team_abstract.h"
#include "units/cooltime.h"
#include "units/unit.h"

namespace ns_unit {
class unit_dead_data;
class unit_list_abstract;
class unit_make_data;
namespace hero {
class hero_list_abstract;
}
namespace monster {
class monster_list_abstract;
}
namespace game_obj {
class game_obj_list;
}
}  // namespace ns_unit

namespace ns_card::obj {
class card_list;
class card;
}  // namespace ns_card::obj

namespace ns_team {

class util_border_unit;
class util_dead_index;
class util_pos_rect;
class util_team_base;

class team_base : public team_abstract {
 public:
  static constexpr const char* TAG = "team.team_abstract";
  static constexpr int32_t REMOVE_MAX_PER_FRAME = 10;
  static constexpr float BORDER_REFRESH_TIME = 1.0f;
  static constexpr int32_t JOKER_MAX = 2;
  using team_type = team_enum::team_type;
  using unit = ns_unit::unit;
  using unit_type = ns_unit::unit_enum::unit_type;
  using cooltime_type = ns_unit::cooltime_enum::type;
  using record = std::shared_ptr<ns_unit::unit_revival_data>;
  using role = team_enum::battle_type;

  ~team_base() override;

  // The side's containers; the kinds add their util team, lists and companions.
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // Unsubscribes, destroys the units and drops the lists, records and grid.
  void dispose() override;

  // The battle context's view.
  int battle_type() const override { return static_cast<int>(battle_type_); }
  unit* get_unit(int32_t in_id) const override;
  // The unit at that place of the join order (get_unit_index_list); null when destroyed or past the end.
  unit* unit_at(size_t in_place) const {
    return has_unit_map_ && in_place < unit_refs_.size() ? unit_refs_[in_place].get() : nullptr;
  }
  void get_units_in_order(std::vector<unit*>& out_units) const override;
  // Read from the grid occupancy; the whole side when it has none.
  bool get_units_in_cells(std::span<const int32_t> in_cells, std::vector<unit*>& out_units) const override;
  // Whether the cell table covers the grid, so that cell reads come from it.
  bool has_cell_table() const;
  const std::vector<int32_t>& get_unit_index_list() const override { return unit_ids_; }
  int32_t get_alive_unit_count(bool in_include_dying, bool in_include_game_obj) const override;
  void reset_target() override;
  void update(float in_time_elapsed, bool in_need_update_cooltime) override;
  int32_t get_right_unit_id() const override { return right_unit_id(); }
  float get_move_vel_formation() const override;
  float get_move_vel_squad(const unit* in_unit) const override;
  const ns_unit::unit_revival_data* get_last_dead_unit_revival_data(int in_unit_type, int32_t in_unit_index,
                                                                   int32_t in_squad_id) const override;
  int32_t add_cooltime(int in_cooltime_type, float in_duration) override;

  team_type team() const { return team_; }
  role get_battle_type() const { return battle_type_; }
  util_team_base* util_team() const { return util_team_; }
  side_maker* maker() const { return maker_.get(); }

  // Unit lists.
  bool add_unit_list(unit_type in_unit_type, std::unique_ptr<ns_unit::unit_list_abstract> in_list);
  ns_unit::unit_list_abstract* get_unit_list(unit_type in_unit_type) const;
  const std::vector<unit_type>& unit_list_index_list() const { return unit_list_types_; }
  ns_unit::hero::hero_list_abstract* hero_list() const;
  ns_unit::monster::monster_list_abstract* monster_list() const;
  ns_unit::game_obj::game_obj_list* game_obj_list() const;
  ns_unit::unit_list_abstract* soldier_list() const { return get_unit_list(ns_unit::unit_enum::SOLDIER); }

  // Event handlers.
  void onUnitAdd(unit* in_unit);
  virtual bool onUnitDead(const ns_unit::unit_dead_data& in_data);
  void onTacticsAllAttackSelect(int in_type, int in_team);
  void onTacticsAllMoveSelect(int in_type, int in_team);
  virtual void onCooltimeEnd(cooltime_type in_type, int32_t in_id, const logic::enums::obj_list& in_extra);

  // The frame.
  bool update_side(float in_time_elapsed, bool in_need_update_cooltime);
  bool update_units(float in_time_elapsed, bool in_need_update_cooltime);
  bool update_card(float in_time_elapsed);
  bool update_cooltime(float in_time_elapsed);
  bool remove_units(const std::vector<unit*>& in_units);

  // Front and rear units.
  bool reset_border_unit();
  bool find_border_unit(const unit* in_unit);
  const util_border_unit* border_unit() const { return util_border_unit_.get(); }
  int32_t left_unit_id() const;
  int32_t right_unit_id() const;
  int32_t ground_unit_count() const;
  bool is_left_right_unit_refresh_ok() const;

  // Countdowns.
  bool add_cooltime_left_right_unit_refresh();
  int32_t add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                       bool in_use_dispatch_1sec_passed, bool in_is_reset_force, logic::enums::obj_list in_extra);
  bool is_exist_cooltime(cooltime_type in_type) const { return cooltime_.is_exist(in_type); }
  std::vector<int32_t> remove_cooltime(cooltime_type in_type) { return cooltime_.remove_item(in_type); }
  bool reset_cooltime() { return cooltime_.reset(); }
  ns_unit::cooltime& cooltime() { return cooltime_; }

  // The reserved list: appended by the builders, taken from its end.
  bool add_make_reserved_item(std::shared_ptr<ns_unit::unit_make_data> in_item);
  std::vector<std::shared_ptr<ns_unit::unit_make_data>>& make_reserved_items_list() { return make_reserved_items_; }
  int32_t make_reserved_count() const { return static_cast<int32_t>(make_reserved_items_.size()); }
  int32_t unit_count() const { return has_unit_map_ ? static_cast<int32_t>(unit_ids_.size()) : 0; }
  int32_t total_unit_count() const { return unit_count() + make_reserved_count(); }
  // Forwarded to the maker; false (EMPTY) without one.
  bool make_reserved_items();
  make_result make_reserved_item();
  bool make_cards();
  bool make_monster_using_card();

  // Revival records.
  bool is_enable_add_dead_index(const unit* in_unit) const;
  bool add_dead_index(const unit* in_unit);
  bool reset_dead_index();
  bool remove_dead_index(unit_type in_unit_type, int32_t in_unit_index);
  bool remove_dead_index_using_squad(int32_t in_squad_id);
  record pop_dead_unit_revival_data(int32_t in_unit_id);
  const util_dead_index* dead_index() const { return util_dead_index_.get(); }

  // Grid occupancy.
  bool set_pos_rect(int32_t in_unit_id, int32_t in_prev_cell, int32_t in_new_cell);
  void touch_pos_rect(int32_t in_cell);
  cells_stamp get_cells_stamp(std::span<const int32_t> in_cells) const override;
  const std::vector<int32_t>* get_pos_rect_item(int32_t in_cell) const;
  bool remove_pos_rect(int32_t in_cell, int32_t in_unit_id);
  bool reset_pos_rect();

  // Speeds.
  bool reset_vel_squad();
  bool reset_vel_formation();

  // Jokers and cards.
  bool joker_add(int32_t in_hero_index, float in_x, float in_y);
  bool is_used_joker(int32_t in_hero_index) const;
  void joker_reset() { joker_used_index_items_.clear(); }
  const std::vector<int32_t>& joker_used_index_items() const { return joker_used_index_items_; }
  bool is_joker_used_full() const { return static_cast<int32_t>(joker_used_index_items_.size()) >= JOKER_MAX; }
  ns_card::obj::card_list* card_list() const { return card_list_.get(); }

  // Battle set-up and end.
  bool reset_units_basic_state();
  virtual bool reset_init(role in_battle_type);
  bool reset_init_unit_list();
  bool dispose_units(bool in_use_pool);
  bool dispose_unit_list(bool in_is_drop);
  bool dispose_util_dead_index();
  bool dispose_util_pos_rect();

 protected:
  explicit team_base(team_type in_team);
  // The kind's part of `init`: its util team (set to its default position),
  // maker, tracker and its four lists in the order HERO, MONSTER, GAME_OBJ, SOLDIER.
  void init_kind(util_team_base* in_util_team, std::unique_ptr<util_border_unit> in_border,
                 std::unique_ptr<ns_unit::unit_list_abstract> in_hero_list,
                 std::unique_ptr<ns_unit::unit_list_abstract> in_monster_list, int32_t in_game_obj_id_base);

 private:
  // Steps 2 to 9 of taking one dead unit out; its dead data is raised after.
  void remove_unit(unit& io_unit);
  std::vector<unit*> living_units() const;

  team_type team_;
  role battle_type_ = role::NONE;
  bool has_unit_map_ = false;
  std::vector<int32_t> unit_ids_;
  // The same units in the same places as unit_ids_: side-wide walks skip the map lookup.
  std::vector<engine::ref<unit>> unit_refs_;
  // A unit of the side and its place in unit_ids_: units found through the
  // grid occupancy are marked by place and read back in the side's order.
  struct member {
    engine::ref<unit> ref;
    size_t place;
  };
  // Only looked up; the order lives in unit_ids_. A destroyed unit reads as missing.
  std::unordered_map<int32_t, member> units_;
  // One bit a place, for get_units_in_cells; kept for its storage.
  mutable std::vector<uint64_t> place_marks_;
  // The marked places in the side's order; kept for its storage.
  mutable std::vector<uint32_t> merged_places_;
  // A cell's members in the side's order as get_units_in_cells last found
  // them, kept as their places (the reads then walk unit_refs_, not the
  // map's nodes), with the stamps of that read: the ids are looked up again
  // only when the cell's list or the side's members (and so their places)
  // changed since (reads far outnumber the moves).
  struct cell_read {
    uint64_t cell_stamp = 0;
    uint64_t members_stamp = 0;
    std::vector<uint32_t> places;
  };
  const std::vector<uint32_t>* cell_places(int32_t in_cell) const;
  void read_cell(const std::vector<int32_t>& in_ids, uint64_t in_stamp, cell_read& out_read) const;
  mutable std::vector<cell_read> cell_reads_;
  std::vector<std::shared_ptr<ns_unit::unit_make_data>> make_reserved_items_;
  std::vector<int32_t> joker_used_index_items_;
  std::vector<unit_type> unit_list_types_;
  std::vector<std::unique_ptr<ns_unit::unit_list_abstract>> unit_lists_;
  std::unique_ptr<ns_card::obj::card_list> card_list_;
  ns_unit::cooltime cooltime_;
  std::unique_ptr<util_dead_index> util_dead_index_;
  std::unique_ptr<util_pos_rect> util_pos_rect_;
  std::unique_ptr<util_vel_squad> util_vel_squad_;
  std::unique_ptr<util_vel_formation> util_vel_formation_;
  util_team_base* util_team_ = nullptr;
  std::unique_ptr<side_maker> maker_;
  std::unique_ptr<util_border_unit> util_border_unit_;
};

}  // namespace ns_team
