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
#include "units/unit.h"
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
  bool reset_stat() override {
    using ns_unit::stat_enum;
    stat()->set_origin_value(stat_enum::HP, static_cast<float>(max_hp_));
    stat()->set_origin_value(stat_enum::ATTACK_SPEED, attack_speed_);
    stat()->set_origin_value(stat_enum::MOVE_SPEED, move_speed_);
    data()->set_max_hp(max_hp_);
    return true;
  }
  bool is_defense_cube() const override { return is_cube_; }
  // As the kinds do: a new object subscribes, reads its rectangles and makes its kinds.
  bool init(const ns_unit::unit_make_data* in_make_data, bool in_is_reuse) override {
    if (!unit::init(in_make_data, in_is_reuse)) return false;
    if (in_is_reuse) return true;
    add_event();
    set_rect();
    return init_after();
  }

  ns_unit::unit_enum::unit_type type_ = ns_unit::unit_enum::MONSTER;
  int32_t max_hp_ = 100;
  float attack_speed_ = 1.0f;
  float move_speed_ = 1.0f;
  bool is_cube_ = false;
};

// A catalogue of test kinds by index: move and attack speeds and the kind flags.
class test_catalogue : public ns_unit::unit_catalogue {
 public:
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
  const ns_unit::unit_local_data* get_local_data(int32_t in_index) const override {
    const auto found = kinds_.find(in_index);
    return found != kinds_.end() ? found->second.get() : nullptr;
  }
  bool is_drooby(int32_t in_index) const override { return in_index == drooby_index_; }
  bool is_dwarf(int32_t in_index) const override { return in_index == dwarf_index_; }
  bool is_bomb(int32_t in_index) const override { return in_index == bomb_index_; }

  int32_t drooby_index_ = -1, dwarf_index_ = -1, bomb_index_ = -1;

 private:
  std::unordered_map<int32_t, std::unique_ptr<ns_unit::unit_local_data>> kinds_;
};

class test_side : public ns_team::team_abstract, public ns_team::util_team_abstract {
 public:
  static constexpr int MAX_REMOVE_PER_FRAME = 10;
  using team_type = ns_team::team_enum::team_type;

  explicit test_side(team_type in_team) : team_(in_team) {}
  void init() override {}

  // Enters a unit of this side it does not hold yet.
  bool add(ns_unit::unit* in_unit) {
    if (in_unit == nullptr || in_unit->team() != team_ || units_.count(in_unit->id()) > 0) return false;
    units_[in_unit->id()] = in_unit;
    ids_.push_back(in_unit->id());
    return true;
  }
  void update(float in_time_elapsed, bool in_need_update_cooltime) {
    std::vector<int32_t> dead;
    for (const int32_t id : std::vector<int32_t>(ids_)) {
      ns_unit::unit* each = get_unit(id);
      if (each == nullptr || !each->did_init()) continue;
      if (each->is_state(ns_unit::unit_enum::state_type::DEAD)) dead.push_back(id);
      else each->update_brain(in_time_elapsed, in_need_update_cooltime);
    }
    if (dead.size() > MAX_REMOVE_PER_FRAME) dead.resize(MAX_REMOVE_PER_FRAME);
    for (const int32_t id : dead) remove(id);
  }

  int battle_type() const override { return battle_type_; }
  ns_unit::unit* get_unit(int32_t in_id) const override {
    const auto found = units_.find(in_id);
    return found != units_.end() ? found->second.get() : nullptr;
  }
  const std::vector<int32_t>& get_unit_index_list() const override { return ids_; }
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
  ns_unit::unit* get_unit_using_id(int32_t in_id) const override { return in_id < 0 ? nullptr : get_unit(in_id); }
  std::vector<ns_unit::unit*> get_unit_list(const ns_unit::unit* in_except_unit, bool in_is_find_dead_unit,
                                            const ns_unit::unit* in_src_unit, float in_range,
                                            bool in_is_find_defense_obj) const override {
    std::vector<ns_unit::unit*> found;
    for (ns_unit::unit* each : all()) {
      if (each == in_except_unit || (!in_is_find_dead_unit && each->is_dead())) continue;
      if (!in_is_find_defense_obj && each->unit_type() == ns_unit::unit_enum::GAME_OBJ) continue;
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
  ns_unit::unit* get_unit_using_floor(int32_t in_tower_id, int32_t in_floor) const override {
    for (ns_unit::unit* each : get_unit_list_using_tower_id(in_tower_id))
      if (each->data()->tower_floor_ == in_floor) return each;
    return nullptr;
  }
  bool get_is_defense_line_exist() const override { return has_defense_line_; }

  int battle_type_ = 0;
  bool has_defense_line_ = false;
  float crystal_x_ = 0.0f;
  std::vector<int32_t> dead_list_;

 private:
  std::vector<ns_unit::unit*> all() const {
    std::vector<ns_unit::unit*> found;
    for (const int32_t id : ids_)
      if (ns_unit::unit* each = get_unit(id)) found.push_back(each);
    return found;
  }
  void remove(int32_t in_id) {
    ns_unit::unit* each = get_unit(in_id);
    if (each->data()->is_enable_dead_list_) dead_list_.push_back(in_id);
    ns_unit::unit_pool::instance().push(each);
    units_.erase(in_id);
    ids_.erase(std::find(ids_.begin(), ids_.end(), in_id));
  }

  team_type team_;
  std::vector<int32_t> ids_;
  // A destroyed unit reads as missing.
  std::unordered_map<int32_t, engine::ref<ns_unit::unit>> units_;
};

// Loads the engine's registered templates at once; nothing asynchronous.
class direct_template_loader : public ns_factory::template_loader {
 public:
  direct_template_loader() { set_current(this); }
  ~direct_template_loader() override { set_current(nullptr); }
  direct_template_loader(const direct_template_loader&) = delete;
  direct_template_loader& operator=(const direct_template_loader&) = delete;
  int load(const std::string& in_path, complete_callback in_on_complete, fail_callback,
           const logic::enums::obj_list& in_obj_list) override {
    return load_direct(in_path, std::move(in_on_complete), in_obj_list);
  }
  int load_direct(const std::string& in_path, complete_callback in_on_complete,
                  const logic::enums::obj_list& in_obj_list) override {
    if (!in_on_complete || !engine::has_template(in_path)) return 0;
    ++loads;
    in_on_complete(in_path, {in_path}, in_obj_list);
    return 1;
  }
  int loads = 0;
};

// The test kind's object template under "unit/{type}/normal/test": the unit
// component and its three rectangle children.
inline void register_test_kind_template(const std::string& in_type_word) {
  engine::register_template("unit/" + in_type_word + "/normal/test", [](engine::game_object& io_root) {
    io_root.add_component<test_unit_kind>();
    for (const char* name : {"rect", "attack_rect", "btm_rect"}) {
      auto* box = engine::create_object(name, &io_root)->add_component<engine::box_collider>();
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
    battle_mgr::instance().set_team_links(links);
    battle_mgr::instance().init_team();
    my().crystal_x_ = -20.0f;
    enemy().crystal_x_ = 20.0f;
    add_ = battle_mgr::instance().event_unit_add.connect([](ns_unit::unit* in_unit) {
      sides()[0]->add(in_unit);
      sides()[1]->add(in_unit);
    });
  }
  ~test_battle() {
    battle_mgr::instance().dispose_team();
    battle_mgr::instance().set_team_links({});
    sides()[0] = sides()[1] = nullptr;
  }
  test_battle(const test_battle&) = delete;
  test_battle& operator=(const test_battle&) = delete;

  test_side& my() const { return *sides()[0]; }
  test_side& enemy() const { return *sides()[1]; }
  // My side's pass, then the enemy's.
  void frame(float in_time_elapsed) {
    my().update(in_time_elapsed, true);
    enemy().update(in_time_elapsed, true);
  }

  // An initialised, subscribed and reset unit at (x, y), announced to its side.
  static test_unit_kind* make_unit(const ns_unit::unit_make_data& in_make_data, float in_x = 0.0f, float in_y = 0.0f,
                                   std::unique_ptr<ns_unit::unit_view> in_view = nullptr) {
    auto* made = engine::create_object("unit")->add_component<test_unit_kind>();
    made->type_ = in_make_data.unit_type();
    made->set_view(std::move(in_view));
    made->init(&in_make_data, false);
    made->add_event();
    made->reset(true);
    made->set_x(in_x);
    made->set_y(in_y);
    battle_mgr::instance().event_unit_add.dispatch(made);
    return made;
  }
  // Make data of a plain unit: no squad, level 1, made by nobody unless told.
  static ns_unit::unit_make_data make_data(ns_team::team_enum::team_type in_team, ns_unit::unit_enum::unit_type in_type,
                                           int32_t in_id, int32_t in_index = 0, int32_t in_maker_id = -1) {
    return ns_unit::unit_make_data(in_type, in_id, -1, in_index, 1, 0, 0, 1, in_team,
                                   ns_unit::unit_enum::make_type::NORMAL, in_maker_id, -1.0f);
  }

 private:
  static std::unique_ptr<ns_team::team_abstract> make(ns_team::team_enum::team_type in_team) {
    auto side = std::make_unique<test_side>(in_team);
    sides()[in_team == ns_team::team_enum::MY_TEAM ? 0 : 1] = side.get();
    return side;
  }
  static test_side** sides() {
    static test_side* made[2] = {nullptr, nullptr};
    return made;
  }
  subscription add_;
};

}  // namespace test_support
