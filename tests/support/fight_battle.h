#pragma once
// A headless battle that really fights, for the determinism test and the
// battle benchmark: the two-side test battle on a 40 x 6 field, the real
// normal attacks, bullet manager, bullet list and hit path, image bullets
// for archers, and a hash of every unit's state, hp and position per frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/bullet_img.h"
#include "combat/bullet_links.h"
#include "combat/bullet_list.h"
#include "combat/bullet_local_data.h"
#include "combat/bullet_mgr.h"
#include "combat/hurt_links.h"
#include "combat/unit_attack_factory.h"
#include "combat/util_hurt.h"
#include "engine/app.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/templates.h"
#include "frame/game_info_mgr.h"
#include "frame/timer.h"
#include "support/test_battle.h"
#include "support/unit_view_recorder.h"
#include "units/unit_bullet_info.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/world_rect_mgr.h"

namespace test_support {

// A model whose attack animation releases its hit at once from one projectile
// point in front of the unit; it has no appear or hurt animation to wait for.
class instant_shot_view : public unit_view_recorder {
 public:
  explicit instant_shot_view(ns_unit::unit*& in_owner)
      : unit_view_recorder({"idle", "walk", "attack", "dead"}), owner_(in_owner) {}
  bool play(const std::string& in_name, bool in_is_loop, bool in_use_blending) override {
    if (!unit_view_recorder::play(in_name, in_is_loop, in_use_blending)) return false;
    if (in_name == "attack" && owner_ != nullptr) owner_->onAttack(bullet_pos_list());
    return true;
  }
  std::vector<engine::vec2> bullet_pos_list() const override {
    if (owner_ == nullptr) return {};
    return {{owner_->x() + 0.3f, owner_->y() + 0.5f}};
  }

 private:
  ns_unit::unit*& owner_;
};

class fight_battle {
 public:
  static constexpr float FRAME = 1.0f / 60.0f;
  // SUMMONER is the skeleton-summoning hero's index.
  static constexpr int32_t MELEE = 1, ARCHER = 2, SUMMONER = 9;
  static constexpr int32_t ARROW = 6;  // a curved arrow of the packaged table

  explicit fight_battle(uint64_t in_seed) {
    engine::logic_random().seed(in_seed);
    logic::world_rect_mgr::instance().reset_to_defaults();
    engine::game_object* field = engine::create_object("field");
    field->set_tag("field_root");
    field->add_component<engine::box_collider>()->set_size({40.0f, 6.0f, 1.0f});
    engine::create_object("appear_rect", field)->add_component<engine::box_collider>()->set_size({4.0f, 2.0f, 1.0f});
    logic::world_rect_mgr::instance().init();
    game_info_mgr::instance().battle_start();
    engine::create_object("timer")->add_component<ns_timer::timer>();
    connect_links();
    engine::create_object("bullets")->add_component<ns_bullet::bullet_list>();
    add_kinds(catalogue_);
    for (auto type : {ns_unit::unit_enum::HERO, ns_unit::unit_enum::SOLDIER, ns_unit::unit_enum::MONSTER,
                      ns_unit::unit_enum::GAME_OBJ})
      ns_unit::unit_mgr::instance().set_catalogue(type, &catalogue_);
  }
  ~fight_battle() {
    for (auto type : {ns_unit::unit_enum::HERO, ns_unit::unit_enum::SOLDIER, ns_unit::unit_enum::MONSTER,
                      ns_unit::unit_enum::GAME_OBJ})
      ns_unit::unit_mgr::instance().set_catalogue(type, nullptr);
    disconnect_links();
    game_info_mgr::instance().battle_end();
    logic::world_rect_mgr::instance().reset_to_defaults();
  }
  fight_battle(const fight_battle&) = delete;
  fight_battle& operator=(const fight_battle&) = delete;

  // A fighter of that side at (x, y); archers shoot image bullets.
  ns_unit::unit* add(ns_team::team_enum::team_type in_team, int32_t in_kind, float in_x, float in_y) {
    const int32_t id = next_id_++ + (in_team == ns_team::team_enum::MY_TEAM ? 0 : 1000);
    auto& owner = owners_.emplace_back(std::make_unique<ns_unit::unit*>(nullptr));
    const auto type = in_kind == SUMMONER ? ns_unit::unit_enum::HERO : ns_unit::unit_enum::MONSTER;
    auto* made = make_fighter(test_battle::make_data(in_team, type, id, in_kind), in_x, in_y, *owner);
    ns_unit::unit_mgr::instance().battle_start(made, false);
    units_.emplace_back(made);
    return made;
  }
  // A fighter of the record's kind at (x, y), placed; `io_owner` (kept as
  // long as the unit) is where an archer's view finds its unit. Without
  // `in_hp` the kind's own hp.
  static test_unit_kind* make_fighter(const ns_unit::unit_make_data& in_record, float in_x, float in_y,
                                      ns_unit::unit*& io_owner, int32_t in_hp = 0) {
    const int32_t kind = in_record.index();
    std::unique_ptr<ns_unit::unit_view> view;
    if (kind == ARCHER) view = std::make_unique<instant_shot_view>(io_owner);
    auto* made = test_battle::make_unit(in_record, in_x, in_y, std::move(view));
    io_owner = made;
    return fit_fighter(made, in_hp);
  }
  // The fighter's body, stats and (an archer's) arrows on a made or reused unit.
  static test_unit_kind* fit_fighter(test_unit_kind* io_made, int32_t in_hp = 0) {
    const int32_t kind = io_made->index();
    io_made->max_hp_ = in_hp > 0 ? in_hp : kind == ARCHER ? 300 : 500;
    io_made->move_speed_ = kind == ARCHER ? 0.8f : 1.0f;
    const ns_rect::rect_center body(0.0f, 0.5f, 0.8f, 1.0f);
    io_made->data()->set_rect(&body);
    io_made->data()->set_attack_rect(&body);
    const ns_rect::rect_center feet(0.0f, 0.1f, 0.8f, 0.2f);
    io_made->data()->set_btm_rect(&feet);
    io_made->reset_stat();
    io_made->stat()->set_origin_value(ns_unit::stat_enum::ATTACK, kind == ARCHER ? 30.0f : 40.0f);
    io_made->stat()->set_origin_value(ns_unit::stat_enum::CRITICAL_PROB, 0.2f);
    io_made->stat()->set_origin_value(ns_unit::stat_enum::CRITICAL_RATIO, 0.5f);
    io_made->data()->set_hp(io_made->max_hp_);
    if (kind == ARCHER) {
      ns_unit::unit_base_stat base;
      base.range_type = ns_unit::unit_enum::range_type::LONG;
      base.range_offset = 5.0f;
      base.normal_attack_type = ns_unit::unit_enum::normal_attack_type::NORMAL;
      io_made->data()->set_base_stat_info(&base, 0);
      const std::vector<ns_unit::unit_bullet_info> arrows{ns_unit::unit_bullet_info(ns_bullet::bullet_enum::index(ARROW))};
      io_made->data()->set_bullet_info(&arrows);
    }
    io_made->init_after();
    ns_unit::unit_mgr::instance().refresh_pos_rect(io_made);
    return io_made;
  }
  // The fighters' kinds: melee units, archers and the summoner.
  static void add_kinds(test_catalogue& io_catalogue) {
    io_catalogue.add_kind(MELEE, 1.0f, 1.0f);
    io_catalogue.add_kind(ARCHER, 0.8f, 1.0f);
    io_catalogue.add_kind(SUMMONER, 0.8f, 0.5f);
  }
  // `in_count` a side, alternating melee and archers, in rows.
  void add_sides(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      const float y = -2.0f + static_cast<float>(i % 5);
      const float depth = static_cast<float>(i / 5);
      const int32_t kind = i % 3 == 2 ? ARCHER : MELEE;
      add(ns_team::team_enum::MY_TEAM, kind, -6.0f - depth, y);
      add(ns_team::team_enum::ENEMY_TEAM, kind, 6.0f + depth, y);
    }
  }
  // One frame: both sides' passes, then the engine (tweens, routines, timers).
  void frame() {
    battle_.frame(FRAME);
    app_.step(FRAME);
  }
  // Each unit's state, hp and position, folded in side order.
  uint64_t hash() const {
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](uint64_t in_value) {
      h ^= in_value;
      h *= 1099511628211ull;
    };
    for (const auto& held : units_) {
      const ns_unit::unit* each = held.get();
      if (each == nullptr || !each->is_in_battle_life()) continue;
      mix(static_cast<uint64_t>(each->current_state_type() + 100));
      mix(static_cast<uint64_t>(static_cast<uint32_t>(each->hp())));
      mix(static_cast<uint64_t>(static_cast<int64_t>(each->x() * 1000.0f)));
      mix(static_cast<uint64_t>(static_cast<int64_t>(each->y() * 1000.0f)));
    }
    return h;
  }
  // The frame hashes, folded.
  uint64_t run(int in_frames) {
    uint64_t h = 0;
    for (int i = 0; i < in_frames; ++i) {
      frame();
      h = h * 31 + hash();
    }
    return h;
  }
  int alive(ns_team::team_enum::team_type in_team) const {
    int count = 0;
    for (const auto& held : units_)
      if (const ns_unit::unit* each = held.get(); each != nullptr && each->team() == in_team && !each->is_dead())
        ++count;
    return count;
  }
  test_battle& sides() { return battle_; }
  engine::app& app() { return app_; }
  int template_loads() const { return loader_.loads; }

  // The real attacks, bullets and hit path, and the arrow's bullet table and template.
  static void connect_links() {
    ns_bullet::local_data::instance().load_data();
    engine::register_template("bullet/" + std::to_string(ARROW),
                              [](engine::game_object& io_root) { io_root.add_component<ns_bullet::bullet_img>(); });
    ns_unit::unit_links::instance().make_unit_attack = [](ns_unit::unit& io_unit) {
      return std::unique_ptr<ns_unit::unit_attack_abstract>(ns_unit::unit_attack_factory::make_for(io_unit));
    };
    ns_unit::hurt_links::instance().make_bullet = [](std::shared_ptr<ns_bullet::bullet_obj_data> in_bullet,
                                                     int32_t in_delay) {
      return ns_bullet::bullet_mgr::instance().make_bullet(std::move(in_bullet), in_delay);
    };
    ns_bullet::bullet_links::instance().hurt = [](ns_unit::unit& io_target,
                                                  const ns_bullet::bullet_obj_data& in_record) {
      return ns_unit::util_hurt::instance().hurt(&io_target, &in_record);
    };
  }
  static void disconnect_links() {
    ns_unit::unit_links::instance().reset_to_defaults();
    ns_unit::hurt_links::instance().reset_to_defaults();
    ns_bullet::bullet_links::instance().reset_to_defaults();
    ns_bullet::local_data::instance().dispose();
  }

 private:
  engine::app app_;
  direct_template_loader loader_;
  test_battle battle_;
  test_catalogue catalogue_;
  std::vector<std::unique_ptr<ns_unit::unit*>> owners_;
  std::vector<engine::ref<ns_unit::unit>> units_;
  int32_t next_id_ = 1;
};

}  // namespace test_support
