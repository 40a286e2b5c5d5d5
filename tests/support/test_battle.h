/*
 * Stands up a small battle that unit tests can step by hand. Creating a test_battle makes a scene
 * manager, gives the battle manager factories for two test_side objects and has it build them.
 * make_unit and reuse_unit then prepare a unit and dispatch event_unit_add; both sides are offered
 * the unit and the one whose team matches keeps it. From there frame drives the two sides, which
 * run the units' brains and move dead units to the pool. The sides are owned by the battle manager
 * and reached through one static pair of raw pointers, so a single test_battle may be alive at a
 * time.
 */
#pragma once
// A headless two-side battle for unit tests. Each side keeps its units in
// insertion order, runs `update_brain` over its living, initialised units
// once a frame, takes units in DEAD out after the pass (at most 10 a frame)
// into the unit pool and, when their record asks for it, into its dead list,
// and answers the side questions units ask. A small test kind stands in for
// heroes, monsters and objects: its stats come from plain values.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "frame/battle_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "frame/template_loader.h"
#include "units/cooltime.h"
#include "units/unit.h"
#include "units/unit_revival_data.h"
#include "units/unit_catalogue.h"
#include "units/unit_json_data.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"
#include "units/unit_pool.h"

namespace test_support {

// A unit kind with plain stats; the unit type and the "kinds" flags are set by the test.
class test_unit_kind : public ns_unit::unit {
 public:
  ns_unit::unit_enum::unit_type unit_type() const override { return type_; }
  std::string file_name() const override { return "test"; }
  // Copies the public fields below into the stats when it runs. A field that a test changes
  // afterwards does not reach the stats until this runs again. Max HP goes to two places, as a
  // float stat and as the whole number in the unit's data, and both must agree.
  bool reset_stat() override {
    using ns_unit::stat_enum;
    stat()->set_origin_value(stat_enum::HP, static_cast<float>(max_hp_));
    stat()->set_origin_value(stat_enum::ATTACK_SPEED, attack_speed_);
    stat()->set_origin_value(stat_enum::MOVE_SPEED, move_speed_);
    data()->set_max_hp(max_hp_);
    return true;
  }
  bool is_defense_cube() const override { return is_cube_; }
  bool is_boss() const override { return is_boss_; }
  // As the kinds do: a new object subscribes, reads its rectangles and makes its kinds.
  bool init(const ns_unit::unit_make_data* in_make_data, bool in_is_reuse) override {
    if (!unit::init(in_make_data, in_is_reuse)) return false;
    // A pooled object went through the steps below when it was new, so it leaves here with what it
    // already has. Repeating them would subscribe it and build its parts a second time.
    if (in_is_reuse) return true;
    add_event();
    set_rect();
    return init_after();
  }

  // Read through unit_type(), so make_unit sets it before init rather than after.
  ns_unit::unit_enum::unit_type type_ = ns_unit::unit_enum::MONSTER;
  int32_t max_hp_ = 100;
  float attack_speed_ = 1.0f;
  float move_speed_ = 1.0f;
  bool is_cube_ = false;
  bool is_boss_ = false;
};

// A catalogue of test kinds by index: move and attack speeds and the kind flags.
class test_catalogue : public ns_unit::unit_catalogue {
 public:
  // Fills a temporary row and passes it to a fresh record. Adding an index again destroys the
  // earlier record, so a pointer that get_local_data gave for that index must not be kept across
  // the call.
  void add_kind(int32_t in_index, float in_move_speed, float in_attack_speed = 1.0f) {
    ns_unit::unit_json_data row;
    row.i = in_index;
    row.m = in_move_speed;
    row.a_s = in_attack_speed;
    row.f = "test";
    kinds_[in_index] = std::make_unique<ns_unit::unit_local_data>();
    kinds_[in_index]->set_base_info(&row);
    kinds_[in_index]->set_base_stat(&row);
  }
  // The catalogue keeps ownership of the record. An index that was not added answers null.
  const ns_unit::unit_local_data* get_local_data(int32_t in_index) const override {
    const auto found = kinds_.find(in_index);
    return found != kinds_.end() ? found->second.get() : nullptr;
  }
  bool is_drooby(int32_t in_index) const override { return in_index == drooby_index_; }
  bool is_dwarf(int32_t in_index) const override { return in_index == dwarf_index_; }
  bool is_bomb(int32_t in_index) const override { return in_index == bomb_index_; }

  // At -1 the flag matches no index from 0 up. A test sets the field to the index of the kind that
  // should have the flag.
  int32_t drooby_index_ = -1, dwarf_index_ = -1, bomb_index_ = -1;

 private:
  std::unordered_map<int32_t, std::unique_ptr<ns_unit::unit_local_data>> kinds_;
};

// One object serves both as the team that is updated and as the helper that units query. ids_
// keeps the insertion order and units_ finds a unit by id; add and remove change both together.
// The side does not own its units: it holds references, so an id can outlast its object, and
// get_unit then answers null for it.
class test_side : public ns_team::team_abstract, public ns_team::util_team_abstract {
 public:
  static constexpr int MAX_REMOVE_PER_FRAME = 10;
  using team_type = ns_team::team_enum::team_type;

  explicit test_side(team_type in_team) : team_(in_team) {}
  void init() override {}

  // Enters a unit of this side it does not hold yet.
  bool add(ns_unit::unit* in_unit) {
    // The key alone decides whether an id is taken, so it stays taken until remove erases it, even
    // if its object is gone by then.
    if (in_unit == nullptr || in_unit->team() != team_ || units_.count(in_unit->id()) > 0) return false;
    units_[in_unit->id()] = in_unit;
    ids_.push_back(in_unit->id());
    return true;
  }
  void update(float in_time_elapsed, bool in_need_update_cooltime) override {
    std::vector<int32_t> dead;
    // Loops over a copy of the ids, because a brain may bring new units into this side and so grow
    // ids_ during the pass. Units added that way get their first update in the next frame.
    for (const int32_t id : std::vector<int32_t>(ids_)) {
      ns_unit::unit* each = get_unit(id);
      if (each == nullptr || !each->did_init()) continue;
      // The state is read before the unit's own update. A unit that enters DEAD inside its own
      // update_brain is therefore collected in the next frame, not in this one.
      if (each->is_state(ns_unit::unit_enum::state_type::DEAD)) dead.push_back(id);
      else each->update_brain(in_time_elapsed, in_need_update_cooltime);
    }
    // The rest are not lost: they stay in DEAD and are found again next frame. With 13 dead units,
    // the first 10 in insertion order go now and 3 remain for the following pass.
    if (dead.size() > MAX_REMOVE_PER_FRAME) dead.resize(MAX_REMOVE_PER_FRAME);
    for (const int32_t id : dead) remove(id);
    // The side's own cooltimes advance after the units have run, so during the pass units still
    // see the values of the previous frame.
    if (in_need_update_cooltime) cooltime_.update(in_time_elapsed, false);
  }
  // Compares right edges with a strict greater-than, so of two units level with each other the one
  // entered first wins. Dead units still held by the side take part. An empty side answers -1.
  int32_t get_right_unit_id() const override {
    const ns_unit::unit* right = nullptr;
    for (const ns_unit::unit* each : all())
      if (right == nullptr || each->right() > right->right()) right = each;
    return right != nullptr ? right->id() : -1;
  }
  float get_move_vel_formation() const override { return slowest(all()); }
  // Finds the hero first: the unit itself, or the unit that made it. Without such a hero on this
  // side the unit moves at its own speed. Otherwise the slowest moving member counts: a hero at
  // 2.0 with made units at 1.5 and 0 gives 1.5, since a speed of 0 is passed over.
  float get_move_vel_squad(const ns_unit::unit* in_unit) const override {
    if (in_unit == nullptr) return 0.0f;
    const ns_unit::unit* hero = in_unit->unit_type() == ns_unit::unit_enum::HERO ? in_unit : get_unit(in_unit->maker_id());
    if (hero == nullptr || hero->unit_type() != ns_unit::unit_enum::HERO) return in_unit->move_vel();
    std::vector<ns_unit::unit*> squad;
    for (ns_unit::unit* each : all())
      if (each == hero || each->maker_id() == hero->id()) squad.push_back(each);
    return slowest(squad);
  }
  // Searches from the newest record back, and a negative argument leaves that filter out, so three
  // negative values give the latest death. The pointer reaches into dead_records_, so a later
  // remove that appends a record can invalidate it.
  const ns_unit::unit_revival_data* get_last_dead_unit_revival_data(int in_unit_type, int32_t in_unit_index,
                                                                   int32_t in_squad_id) const override {
    for (auto it = dead_records_.rbegin(); it != dead_records_.rend(); ++it) {
      if (in_unit_type >= 0 && it->unit_type_ != in_unit_type) continue;
      if (in_unit_index >= 0 && it->unit_index_ != in_unit_index) continue;
      if (in_squad_id >= 0 && it->squad_id_ != in_squad_id) continue;
      return &*it;
    }
    return nullptr;
  }
  int32_t add_cooltime(int in_cooltime_type, float in_duration) override {
    return cooltime_.add_item(static_cast<ns_unit::cooltime_enum::type>(in_cooltime_type), in_duration, false, true,
                              false, true);
  }

  int battle_type() const override { return battle_type_; }
  ns_unit::unit* get_unit(int32_t in_id) const override {
    const auto found = units_.find(in_id);
    return found != units_.end() ? found->second.get() : nullptr;
  }
  const std::vector<int32_t>& get_unit_index_list() const override { return ids_; }
  // Invisible units are left out whatever the flags say. The two flags only let dead units and
  // game objects back into the count.
  int32_t get_alive_unit_count(bool in_include_dying, bool in_include_game_obj) const override {
    int32_t count = 0;
    for (const ns_unit::unit* each : all()) {
      if (!each->is_visible() || (!in_include_dying && each->is_dead())) continue;
      if (!in_include_game_obj && each->unit_type() == ns_unit::unit_enum::GAME_OBJ) continue;
      ++count;
    }
    return count;
  }
  void reset_target() override {
    for (ns_unit::unit* each : all()) each->reset_target();
  }
  void set_state_idle() override {
    for (ns_unit::unit* each : all()) each->set_state_idle();
  }
  int get_team_type() const override { return team_; }
  float crystal_x() const override { return crystal_x_; }
  float start_origin_x() const override { return crystal_x_; }
  // Type and index must match exactly, while a negative inventory index accepts any slot. The
  // first match in insertion order is returned.
  ns_unit::unit* get_unit_using_type(int in_unit_type, int32_t in_unit_index,
                                     int32_t in_inventory_index) const override {
    for (ns_unit::unit* each : all())
      if (each->unit_type() == in_unit_type && each->index() == in_unit_index &&
          (in_inventory_index < 0 || each->inventory_index() == in_inventory_index))
        return each;
    return nullptr;
  }
  // Applies the filters of get_unit_list first, then keeps the units whose record names the cell.
  // A negative cell ends early; otherwise it would match units that have the same negative value
  // because they stand in no cell.
  std::vector<ns_unit::unit*> get_unit_list_using_rect(int32_t in_cell_index, const ns_unit::unit* in_except_unit,
                                                       bool in_is_find_dead_unit, const ns_unit::unit* in_src_unit,
                                                       float in_range, bool in_is_find_defense_obj) const override {
    std::vector<ns_unit::unit*> found;
    if (in_cell_index < 0) return found;
    for (ns_unit::unit* each :
         get_unit_list(in_except_unit, in_is_find_dead_unit, in_src_unit, in_range, in_is_find_defense_obj))
      if (each->data()->pos_rect_index() == in_cell_index) found.push_back(each);
    return found;
  }
  // A source without a squad gives an empty list, even when in_include_src is set, so a caller
  // cannot count on finding the source in the result.
  std::vector<ns_unit::unit*> get_unit_list_in_squad(const ns_unit::unit* in_src_unit, bool in_include_src,
                                                     bool in_include_dead) const override {
    std::vector<ns_unit::unit*> found;
    if (in_src_unit == nullptr || in_src_unit->squad_id() < 0) return found;
    for (ns_unit::unit* each : get_unit_list_using_squad_id(in_src_unit->squad_id()))
      if ((in_include_src || each != in_src_unit) && (in_include_dead || !each->is_dead())) found.push_back(each);
    return found;
  }
  std::vector<ns_unit::unit*> get_unit_list_using_squad_id(int32_t in_squad_id) const override {
    std::vector<ns_unit::unit*> found;
    if (in_squad_id < 0) return found;
    for (ns_unit::unit* each : all())
      if (each->squad_id() == in_squad_id) found.push_back(each);
    return found;
  }
  std::vector<ns_unit::unit*> get_attack_enable_unit_list(const ns_unit::unit* in_src_unit, bool in_is_check_range,
                                                          float in_range_add, bool in_is_enable_empty) const override {
    return attack_enable(all(), in_src_unit, in_is_check_range, in_range_add, in_is_enable_empty);
  }
  std::vector<ns_unit::unit*> get_attack_enable_unit_list_using_rect(const ns_unit::unit* in_src_unit,
                                                                    int32_t in_cell_index, bool in_is_check_range,
                                                                    float in_range_add,
                                                                    bool in_is_enable_empty) const override {
    // Asks for everything in the cell, dead units and game objects included and with no range
    // limit (-1 turns that test off). The choice is left to attack_enable, whose fallback needs
    // the unfiltered list.
    const std::vector<ns_unit::unit*> cell = get_unit_list_using_rect(in_cell_index, nullptr, true, nullptr, -1.0f, true);
    if (cell.empty()) return {};
    return attack_enable(cell, in_src_unit, in_is_check_range, in_range_add, in_is_enable_empty);
  }
  // The target is stored for the unit's place and not for the unit: units with the same position
  // type, range type and cell share one entry, and a later save replaces the earlier one. A unit
  // without a cell saves nothing.
  bool save_saved_target(const ns_unit::unit* in_unit, ns_unit::unit* in_target) override {
    const int64_t key = saved_key(in_unit);
    if (key < 0) return false;
    saved_targets_[key] = engine::ref<ns_unit::unit>(in_target);
    return true;
  }
  // The target is judged again on each read, and an unfit one reads as null without being erased.
  // A target that is not hurtable for a moment is therefore found again once it is. A unit without
  // a cell has key -1, which is never stored, so it finds nothing.
  ns_unit::unit* get_saved_target(const ns_unit::unit* in_unit, bool in_is_check_hurtable) const override {
    const auto found = saved_targets_.find(saved_key(in_unit));
    ns_unit::unit* target = found != saved_targets_.end() ? found->second.get() : nullptr;
    if (target == nullptr || target->is_dead() || (in_is_check_hurtable && !target->is_hurt_enable())) return nullptr;
    return target;
  }
  ns_unit::unit* get_unit_using_id(int32_t in_id) const override { return in_id < 0 ? nullptr : get_unit(in_id); }
  std::vector<ns_unit::unit*> get_unit_list(const ns_unit::unit* in_except_unit, bool in_is_find_dead_unit,
                                            const ns_unit::unit* in_src_unit, float in_range,
                                            bool in_is_find_defense_obj) const override {
    std::vector<ns_unit::unit*> found;
    for (ns_unit::unit* each : all()) {
      if (each == in_except_unit || (!in_is_find_dead_unit && each->is_dead())) continue;
      if (!in_is_find_defense_obj && each->unit_type() == ns_unit::unit_enum::GAME_OBJ) continue;
      // Distance is measured between body edges, and touching counts as outside. For a source from
      // 2 to 3 and a range of 1, a unit is dropped when its right edge is at 1 or less or its left
      // edge at 4 or more. A range of 0 or below, or a null source, skips the test.
      if (in_range > 0.0f && in_src_unit != nullptr &&
          (each->right() <= in_src_unit->left() - in_range || each->left() >= in_src_unit->right() + in_range))
        continue;
      found.push_back(each);
    }
    return found;
  }
  std::vector<ns_unit::unit*> get_unit_list_using_tower_id(int32_t in_tower_id) const override {
    std::vector<ns_unit::unit*> found;
    if (in_tower_id < 0) return found;
    for (ns_unit::unit* each : all())
      if (each->tower_id() == in_tower_id) found.push_back(each);
    return found;
  }
  // Returns the first unit entered on that floor. A negative tower id yields an empty list above
  // and so null here.
  ns_unit::unit* get_unit_using_floor(int32_t in_tower_id, int32_t in_floor) const override {
    for (ns_unit::unit* each : get_unit_list_using_tower_id(in_tower_id))
      if (each->data()->tower_floor_ == in_floor) return each;
    return nullptr;
  }
  bool get_is_defense_line_exist() const override { return has_defense_line_; }
  // The cells live in the units' records here.
  bool set_pos_rect(int32_t in_unit_id, int32_t, int32_t) override { return in_unit_id >= 0; }
  // No cell table, so no stamps to grow.
  void touch_pos_rect(int32_t) override {}

  int battle_type_ = 0;
  bool has_defense_line_ = false;
  // Answers both crystal_x() and start_origin_x(), so moving one moves the other.
  float crystal_x_ = 0.0f;
  // Ids in the order of removal. remove() appends here and to dead_records_ together, for units
  // whose record has is_enable_dead_list_ set.
  std::vector<int32_t> dead_list_;

 private:
  // Standing units are skipped so that they do not hold the others at 0. The value 0 also marks
  // that nothing was found yet, and it is the answer when no unit moves. Speeds 0, 2 and 1.5 give
  // 1.5.
  static float slowest(const std::vector<ns_unit::unit*>& in_units) {
    float slowest = 0.0f;
    for (const ns_unit::unit* each : in_units)
      if (each->move_vel() > 0.0f && (slowest == 0.0f || each->move_vel() < slowest)) slowest = each->move_vel();
    return slowest;
  }
  // Position type, range type and cell; -1 for a unit without cell.
  static int64_t saved_key(const ns_unit::unit* in_unit) {
    if (in_unit == nullptr || in_unit->data() == nullptr || in_unit->data()->pos_rect_index() < 0) return -1;
    const ns_unit::unit_data& record = *in_unit->data();
    // Packs three values into one number: position type 1, range type 2 and cell 7 give 2000000 +
    // 200000 + 7 = 2200007. Keys stay distinct while the range type is below 10 and the cell below
    // 100000.
    return (static_cast<int64_t>(record.pos_type()) + 1) * 1000000 + static_cast<int64_t>(record.range_type()) * 100000 +
           record.pos_rect_index();
  }
  // Within reach: the source's body widened by its reach plus the extra range overlaps.
  static std::vector<ns_unit::unit*> attack_enable(const std::vector<ns_unit::unit*>& in_units,
                                                   const ns_unit::unit* in_src_unit, bool in_is_check_range,
                                                   float in_range_add, bool in_is_enable_empty) {
    // A lone candidate is returned untested when an empty answer is not allowed, since the
    // fallback at the end would choose it anyway.
    if (in_units.size() == 1 && !in_is_enable_empty) return in_units;
    std::vector<ns_unit::unit*> found;
    for (ns_unit::unit* each : in_units) {
      if (each == in_src_unit || each->is_dead() || !each->is_hurt_enable() || each->is_shield_ing()) continue;
      if (in_is_check_range && in_src_unit != nullptr) {
        // A negative extra range counts as 0 and does not shorten the reach. With an offset of 2
        // and an extra of 1 the reach is 3, so a source from 0 to 1 accepts a unit whose left edge
        // is at 3.9 but not one at 4.
        const float reach = in_src_unit->range_offset() + (in_range_add > 0.0f ? in_range_add : 0.0f);
        if (each->right() <= in_src_unit->left() - reach || each->left() >= in_src_unit->right() + reach) continue;
      }
      found.push_back(each);
    }
    // Unless an empty answer is allowed, a non-empty input gives a non-empty result: the first
    // candidate stands in even though it failed the tests, so it may be dead or out of range.
    if (found.empty() && !in_is_enable_empty && !in_units.empty()) found.push_back(in_units.front());
    return found;
  }
  // Builds a new list on each call, in insertion order and without destroyed units. Callers can
  // loop over it while ids_ changes.
  std::vector<ns_unit::unit*> all() const {
    std::vector<ns_unit::unit*> found;
    for (const int32_t id : ids_)
      if (ns_unit::unit* each = get_unit(id)) found.push_back(each);
    return found;
  }
  // Expects an id that is in ids_ and whose object still exists; update passes ids it has just
  // looked up. The revival record is built while the unit still has its battle data, before the
  // pool takes it, and the unit is not touched after that.
  void remove(int32_t in_id) {
    ns_unit::unit* each = get_unit(in_id);
    if (each->data()->is_enable_dead_list_) {
      dead_list_.push_back(in_id);
      dead_records_.emplace_back(each, 1.0f);
    }
    ns_unit::unit_pool::instance().push(each);
    units_.erase(in_id);
    ids_.erase(std::find(ids_.begin(), ids_.end(), in_id));
  }

  team_type team_;
  ns_unit::cooltime cooltime_;
  std::vector<ns_unit::unit_revival_data> dead_records_;
  std::unordered_map<int64_t, engine::ref<ns_unit::unit>> saved_targets_;
  std::vector<int32_t> ids_;
  // A destroyed unit reads as missing.
  std::unordered_map<int32_t, engine::ref<ns_unit::unit>> units_;
};

// Loads the engine's registered templates at once; nothing asynchronous.
class direct_template_loader : public ns_factory::template_loader {
 public:
  // Registers itself as the current loader for as long as it lives. The destructor sets the
  // current loader to null and does not bring back an earlier one, so lifetimes of two loaders
  // should not overlap.
  direct_template_loader() { set_current(this); }
  ~direct_template_loader() override { set_current(nullptr); }
  direct_template_loader(const direct_template_loader&) = delete;
  direct_template_loader& operator=(const direct_template_loader&) = delete;
  // The fail callback is not used. A path without a template shows itself only by the return value
  // 0.
  int load(const std::string& in_path, complete_callback in_on_complete, fail_callback,
           const logic::enums::obj_list& in_obj_list) override {
    return load_direct(in_path, std::move(in_on_complete), in_obj_list);
  }
  int load_direct(const std::string& in_path, complete_callback in_on_complete,
                  const logic::enums::obj_list& in_obj_list) override {
    if (!in_on_complete || !engine::has_template(in_path)) return 0;
    ++loads;
    // The callback runs before this function returns, so whatever it uses must be ready before the
    // load is requested. The load is already counted at this point.
    in_on_complete(in_path, {in_path}, in_obj_list);
    return 1;
  }
  int loads = 0;
};

// The test kind's object template under "unit/{type}/normal/test": the unit
// component and its three rectangle children.
inline void register_test_kind_template(const std::string& in_type_word) {
  // The last part of the path matches the file name "test" that test_unit_kind and the rows of
  // test_catalogue give. A type word of "monster" registers "unit/monster/normal/test".
  engine::register_template("unit/" + in_type_word + "/normal/test", [](engine::game_object& io_root) {
    io_root.add_component<test_unit_kind>();
    for (const char* name : {"rect", "attack_rect", "btm_rect"}) {
      auto* box = engine::create_object(name, &io_root)->add_component<engine::box_collider>();
      // With a height of 1 and its centre at 0.5, the box spans 0 to 1 in y and -0.5 to 0.5 in x,
      // so the unit stands on its own origin.
      box->set_center({0.0f, 0.5f, 0.0f});
      box->set_size({1.0f, 1.0f, 1.0f});
    }
  });
}

// Installs the two sides in the battle context of a stage battle scene and
// enters announced units into their side.
class test_battle {
 public:
  test_battle() {
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
    battle_mgr::team_links links;
    links.make_my_team = [] { return make(ns_team::team_enum::MY_TEAM); };
    links.make_enemy_team = [] { return make(ns_team::team_enum::ENEMY_TEAM); };
    links.util_team_my = []() -> ns_team::util_team_abstract* { return sides()[0]; };
    links.util_team_enemy = []() -> ns_team::util_team_abstract* { return sides()[1]; };
    // The links must be in place before init_team, which builds the sides through them. my() and
    // enemy() below dereference pointers that those factories fill in.
    battle_mgr::instance().set_team_links(links);
    battle_mgr::instance().init_team();
    my().crystal_x_ = -20.0f;
    enemy().crystal_x_ = 20.0f;
    // Each new unit is offered to both sides without a check here, because add() refuses a unit of
    // the other team.
    add_ = battle_mgr::instance().event_unit_add.connect([](ns_unit::unit* in_unit) {
      sides()[0]->add(in_unit);
      sides()[1]->add(in_unit);
    });
  }
  ~test_battle() {
    battle_mgr::instance().dispose_team();
    battle_mgr::instance().set_team_links({});
    // The static pair outlives this object, so it is cleared once the sides have been disposed of,
    // and no later battle starts with stale pointers.
    sides()[0] = sides()[1] = nullptr;
  }
  test_battle(const test_battle&) = delete;
  test_battle& operator=(const test_battle&) = delete;

  test_side& my() const { return *sides()[0]; }
  test_side& enemy() const { return *sides()[1]; }
  // My side's pass, then the enemy's.
  void frame(float in_time_elapsed) {
    // The enemy's units act on what this pass left behind, including units already taken out, so
    // the order affects results. Passing true advances cooltimes on every frame.
    my().update(in_time_elapsed, true);
    enemy().update(in_time_elapsed, true);
  }

  // An initialised, subscribed and reset unit at (x, y), announced to its side.
  static test_unit_kind* make_unit(const ns_unit::unit_make_data& in_make_data, float in_x = 0.0f, float in_y = 0.0f,
                                   std::unique_ptr<ns_unit::unit_view> in_view = nullptr) {
    auto* made = engine::create_object("unit")->add_component<test_unit_kind>();
    // Must come before init, which may already ask for the unit type.
    made->type_ = in_make_data.unit_type();
    made->set_view(std::move(in_view));
    made->init(&in_make_data, false);
    made->add_event();
    made->reset(true);
    made->set_x(in_x);
    made->set_y(in_y);
    // Announced last, so listeners receive a unit that is reset and in place. The dispatch does
    // not tell whether a side took it: a unit with an id already held is still returned, but that
    // side will not update it.
    battle_mgr::instance().event_unit_add.dispatch(made);
    return made;
  }
  // The newest pooled unit of the record's type and index, made ready again as
  // make_unit makes a new one; null when the pool holds none.
  static test_unit_kind* reuse_unit(const ns_unit::unit_make_data& in_make_data, float in_x, float in_y) {
    // The cast also gives null when the pooled unit is of another class. Neither type_ nor the
    // view is set again: the object keeps those it was made with, and pop was asked for the same
    // type.
    auto* made = dynamic_cast<test_unit_kind*>(
        ns_unit::unit_pool::instance().pop(in_make_data.unit_type(), in_make_data.index()));
    if (made == nullptr) return nullptr;
    made->owner()->set_active(true);
    made->init(&in_make_data, true);
    made->reset(true);
    made->set_x(in_x);
    made->set_y(in_y);
    battle_mgr::instance().event_unit_add.dispatch(made);
    return made;
  }
  // Make data of a plain unit: no squad, level 1, made by nobody unless told.
  static ns_unit::unit_make_data make_data(ns_team::team_enum::team_type in_team, ns_unit::unit_enum::unit_type in_type,
                                           int32_t in_id, int32_t in_index = 0, int32_t in_maker_id = -1) {
    // With the default maker of -1, get_move_vel_squad normally finds no hero for a unit that is
    // not one itself, and answers the unit's own speed.
    return ns_unit::unit_make_data(in_type, in_id, -1, in_index, 1, 0, 0, 1, in_team,
                                   ns_unit::unit_enum::make_type::NORMAL, in_maker_id, -1.0f);
  }

 private:
  static std::unique_ptr<ns_team::team_abstract> make(ns_team::team_enum::team_type in_team) {
    auto side = std::make_unique<test_side>(in_team);
    // Keeps a raw pointer before ownership leaves with the return value. The pointer is good only
    // while the battle manager holds the side.
    sides()[in_team == ns_team::team_enum::MY_TEAM ? 0 : 1] = side.get();
    return side;
  }
  // Function-local storage lets the capture-free factories and the static make_unit path reach the
  // sides without a test_battle instance. Slot 0 is my side and slot 1 the enemy's.
  static test_side** sides() {
    static test_side* made[2] = {nullptr, nullptr};
    return made;
  }
  subscription add_;
};

}  // namespace test_support
