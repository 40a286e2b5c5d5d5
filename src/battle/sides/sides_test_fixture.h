/*
 * Stands in for one battle side so that making and placement can be tested without the real teams.
 * fake_side hands out its fake_record_maker for records, and the test_unit_list of a type makes
 * units from them through test_kind_factory. A unit enters the side's list through the battle
 * manager's add event and not through the maker's return value. Placement requests are only
 * recorded, and tests steer the result by filling the public sets, maps and anchors.
 */
#pragma once
// Tests only: one battle side as unit making, the builders and placement
// see it, over the headless two-side battle of the unit tests. Records come
// from a record maker whose kind facts the test sets; units of the MONSTER,
// GAME_OBJ and HERO lists are test kinds.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/sides/reserved_record_maker.h"
#include "battle/sides/team_make_side.h"
#include "battle/sides/team_pos_side.h"
#include "engine/diagnostics.h"
#include "frame/battle_mgr.h"
#include "units/unit_battle_test_fixture.h"
#include "units/unit_factory.h"
#include "units/unit_list_abstract.h"

namespace ns_team::testing_support {

using ns_unit::unit_enum;
using ns_unit::unit_make_data;

// Makes plain unit records; the kind facts are sets the test fills.
class fake_record_maker : public reserved_record_maker {
 public:
  explicit fake_record_maker(team_enum::team_type in_team) : team_(in_team) {}

  // Kinds exist and can move unless a test lists them in missing_ or immobile_; the boss, tanker,
  // dwarf and ingredient facts work the other way and are false until listed.
  bool has_kind(unit_type in_type, int32_t in_index) const override {
    return !missing_.contains({in_type, in_index});
  }
  bool is_boss(unit_type in_type, int32_t in_index) const override { return bosses_.contains({in_type, in_index}); }
  bool is_tanker(unit_type in_type, int32_t in_index) const override {
    return tankers_.contains({in_type, in_index});
  }
  bool is_dwarf(int32_t in_index) const override { return dwarfs_.contains(in_index); }
  bool is_enable_move(unit_type in_type, int32_t in_index) const override {
    return !immobile_.contains({in_type, in_index});
  }
  bool is_boss_ingredient_monster(int32_t in_index) const override { return ingredients_.contains(in_index); }

  record game_obj(int32_t in_index, int32_t in_lv, int32_t in_squad_id) override {
    return make(unit_enum::GAME_OBJ, in_index, in_lv, in_squad_id);
  }
  record game_obj_tower(int32_t in_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor,
                        int32_t in_floor_max) override {
    auto made = make(unit_enum::GAME_OBJ, in_index, in_lv, -1);
    // A negative tower id starts a new tower named after this record's own id: the first record,
    // 7001, gets tower 7001, and later floors can then pass 7001 to join it.
    made->set_tower_id(in_tower_id >= 0 ? in_tower_id : made->id());
    made->set_tower_floor(in_floor);
    made->set_tower_floor_max(in_floor_max);
    return made;
  }
  record monster(int32_t in_index, int32_t in_lv) override { return make(unit_enum::MONSTER, in_index, in_lv, -1); }
  record monster_tower(int32_t in_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) override {
    return on_tower(make(unit_enum::MONSTER, in_index, in_lv, -1), in_tower_id, in_floor);
  }
  record hero_grown(int32_t in_hero_index, int32_t in_lv) override {
    // A hero in refused_heroes_ yields null and uses up no id, so a test can follow the path where
    // no record is made.
    if (refused_heroes_.contains(in_hero_index)) return nullptr;
    return make(unit_enum::HERO, in_hero_index, in_lv, -1);
  }
  record hero_tower(int32_t in_hero_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) override {
    return on_tower(make(unit_enum::HERO, in_hero_index, in_lv, -1), in_tower_id, in_floor);
  }
  record hero_owned(int32_t in_hero_index) override {
    if (refused_heroes_.contains(in_hero_index)) return nullptr;
    // The id is read before make consumes it, so the hero's squad id equals its own id: with
    // next_id_ at 7001 both are 7001 and the next record gets 7002.
    const int32_t id = next_id_;
    return make(unit_enum::HERO, in_hero_index, 1, id);
  }
  record soldier_normal(const soldier_record_args& in_args) override {
    // Built directly instead of through make, because a soldier carries its maker id and
    // transcedence level, which make fixes at -1 and 0.
    return std::make_unique<unit_make_data>(unit_enum::SOLDIER, next_id_++, in_args.squad_id, in_args.soldier_index,
                                            in_args.lv, 0, in_args.transcedence_lv, 1, team_,
                                            unit_enum::make_type::NORMAL, in_args.maker_id, -1.0f);
  }
  record soldier_tower(int32_t in_index, int32_t in_lv, int32_t in_tower_id, int32_t in_floor) override {
    return on_tower(make(unit_enum::SOLDIER, in_index, in_lv, -1), in_tower_id, in_floor);
  }

  using kind = std::pair<unit_type, int32_t>;
  // Keyed by type and index together, so a monster and a hero with the same index are set apart.
  std::set<kind> missing_, bosses_, tankers_, immobile_;
  std::set<int32_t> dwarfs_, ingredients_, refused_heroes_;

 private:
  // Each record takes the next id, so ids are unique within one maker; two makers both start at
  // 7001 and their ids overlap.
  record make(unit_type in_type, int32_t in_index, int32_t in_lv, int32_t in_squad_id) {
    return std::make_unique<unit_make_data>(in_type, next_id_++, in_squad_id, in_index, in_lv, 0, 0, 1, team_,
                                            unit_enum::make_type::NORMAL, -1, -1.0f);
  }
  // Takes the record over and gives it back, so it can wrap a make call in one expression. The
  // floor maximum is left as made.
  static record on_tower(record in_record, int32_t in_tower_id, int32_t in_floor) {
    in_record->set_tower_id(in_tower_id);
    in_record->set_tower_floor(in_floor);
    return in_record;
  }
  team_enum::team_type team_;
  int32_t next_id_ = 7001;
};

// Makes test kinds of the list's unit type.
class test_kind_factory : public ns_unit::unit_factory {
 public:
  test_kind_factory() : unit_factory("test") {}
  ns_unit::unit* make(const unit_make_data& in_make_data) override {
    auto* made = engine::create_object("unit")->add_component<test_support::test_unit_kind>();
    // The type has to be set before init, so that init already sees the kind of unit the record
    // asks for.
    made->type_ = in_make_data.unit_type();
    // A refused init gives null, and the caller has to expect that as it would from a real
    // factory.
    if (!made->init(&in_make_data, false)) return nullptr;
    return made;
  }
};

class test_unit_list : public ns_unit::unit_list_abstract {
 public:
  test_unit_list(team_enum::team_type in_team, unit_enum::unit_type in_type)
      : unit_list_abstract(in_team, 0, in_type) {
    // The list makes its units through this factory, which is how a list of any unit type ends up
    // holding test kinds.
    factory_ = std::make_unique<test_kind_factory>();
  }
};

// A side for making and placement: its anchors, party slots and units made
// through its lists (held in the order made).
class fake_side : public make_side, public pos_side {
 public:
  explicit fake_side(team_enum::team_type in_team) : team_(in_team), maker_(in_team) {
    anchor_ = team_pos_anchor::make(in_team, -10.0f, 10.0f, 0.0f);
    // The event reports units of both sides, so the team check keeps the other side's units out.
    // Units made before this object exists are not collected.
    add_ = battle_mgr::instance().event_unit_add.connect([this](ns_unit::unit* in_unit) {
      if (in_unit->team() == team_) units_.push_back(in_unit);
    });
  }
  // A type needs this call before get_unit_list finds it; until then the answer is null. Calling
  // it again for a type replaces its list.
  void add_list(unit_enum::unit_type in_type) { lists_[in_type] = std::make_unique<test_unit_list>(team_, in_type); }

  // make_side
  int get_team_type() const override { return team_; }
  int battle_type() const override { return battle_type_; }
  reserved_item_list& reserved_items() override { return reserved_; }
  reserved_record_maker* record_maker() override { return &maker_; }
  int32_t get_unit_count() const override { return static_cast<int32_t>(units_.size()); }
  ns_unit::unit_list_abstract* get_unit_list(unit_enum::unit_type in_type) const override {
    const auto found = lists_.find(in_type);
    return found != lists_.end() ? found->second.get() : nullptr;
  }
  bool refresh_pos_unit(ns_unit::unit* in_unit, int32_t in_unit_count, int32_t in_total_count) override {
    // Notes the request and moves nothing, so a test can check the order of calls and the count
    // and total passed with each.
    placed_.push_back({in_unit->index(), in_unit_count, in_total_count});
    return true;
  }
  pos_side* get_pos_side() override { return this; }
  ns_card::obj::card_list* get_card_list() const override { return nullptr; }
  bool get_is_defense_line_exist() const override { return false; }

  // pos_side
  team_pos_anchor& pos_anchor() override { return anchor_; }
  const team_pos_anchor& pos_anchor() const override { return anchor_; }
  int opponent_battle_type() const override { return opponent_battle_type_; }
  team_pos_anchor opponent_pos_anchor() const override { return opponent_anchor_; }
  std::vector<ns_unit::unit*> get_unit_list_using_tower_id(int32_t in_tower_id) const override {
    std::vector<ns_unit::unit*> found;
    // A negative id finds nothing; without that test, asking for -1 would gather the units that
    // stand on no tower.
    for (ns_unit::unit* each : units_)
      if (in_tower_id >= 0 && each->tower_id() == in_tower_id) found.push_back(each);
    return found;
  }
  std::vector<ns_unit::unit*> get_soldiers_using_maker_id(int32_t in_maker_id) const override {
    std::vector<ns_unit::unit*> found;
    // Only soldiers count, and a negative maker id finds nothing, as records that make builds
    // carry -1 for no maker.
    for (ns_unit::unit* each : units_)
      if (in_maker_id >= 0 && each->maker_id() == in_maker_id && each->unit_type() == unit_enum::SOLDIER)
        found.push_back(each);
    return found;
  }
  // The scene is ignored: a hero has one slot for all scenes, or -1 when the test gave it none.
  int32_t get_party_slot(int32_t, int32_t in_hero_index) const override {
    const auto found = slots_.find(in_hero_index);
    return found != slots_.end() ? found->second : -1;
  }
  // Returns the count before this object, as the subscript starts a new index at zero: three calls
  // for index 5 give 0, 1 and 2, and index 6 still starts at 0.
  int32_t count_game_obj_placed(int32_t in_index) override { return placed_objects_[in_index]++; }

  struct placement {
    int32_t index, count, total;
  };
  team_enum::team_type team_;
  fake_record_maker maker_;
  reserved_item_list reserved_;
  int battle_type_ = static_cast<int>(team_battle_type::OFFENSE);
  int opponent_battle_type_ = static_cast<int>(team_battle_type::OFFENSE);
  team_pos_anchor anchor_;
  team_pos_anchor opponent_anchor_;
  std::map<int32_t, int32_t> slots_;
  std::map<int32_t, int32_t> placed_objects_;
  std::map<unit_enum::unit_type, std::unique_ptr<test_unit_list>> lists_;
  std::vector<ns_unit::unit*> units_;
  std::vector<placement> placed_;

 private:
  // Declared last and so destroyed first, before units_, which its callback writes to.
  subscription add_;
};

// Collects the diagnostics lines of one test.
class diagnostics_lines {
 public:
  diagnostics_lines() {
    // The sink keeps a pointer to this object, which is why copying is deleted and why the
    // destructor puts an empty sink in its place.
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      lines_.push_back(std::string(in_tag) + " " + std::string(in_text));
    });
  }
  ~diagnostics_lines() { engine::set_diagnostic_sink({}); }
  diagnostics_lines(const diagnostics_lines&) = delete;
  diagnostics_lines& operator=(const diagnostics_lines&) = delete;
  bool has(std::string_view in_part) const {
    // Tag and text are joined by one space, so a search can span both, as in "tag text".
    for (const auto& line : lines_)
      if (line.find(in_part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines_;
};

}  // namespace ns_team::testing_support
