/*
 * Gives each test a fresh battle and leaves the traces of the hit path in plain vectors and
 * counters that the test can compare. SetUp loads the ability table, seeds the random source and
 * then puts recording lambdas into the shared hurt links. Units come from make_unit, which lists
 * them in units_, and the side list handed to the hit path is filtered from there. The lambdas
 * capture the fixture while the links outlive it, so TearDown has to reset them before the fixture
 * is gone.
 */
#pragma once
// Tests only: a small two-side battle for the hit path. Units of a settable
// kind with hp, attack and defence, an ability table holding the abilities
// the hit path reads, the effects, abilities and side lists of the hit links
// recorded, a seeded logic source and a frame timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "abilities/ability_container.h"
#include "abilities/ability_enum.h"
#include "abilities/ability_local_data.h"
#include "abilities/ability_stat_data.h"
#include "abilities/battle_stat_links.h"
#include "abilities/battle_stat_mgr.h"
#include "combat/bullet_obj_data.h"
#include "combat/hurt_links.h"
#include "support/unit_view_recorder.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "frame/test_content_dir.h"
#include "frame/timer.h"
#include "units/unit.h"
#include "units/unit_base_stat.h"

namespace ns_unit {

// A battle unit whose kind and kind index the test sets.
class test_unit : public unit {
 public:
  unit_enum::unit_type unit_type() const override { return type_; }
  void set_unit_type(unit_enum::unit_type in_type) { type_ = in_type; }

 private:
  unit_enum::unit_type type_ = unit_enum::HERO;
};

class hit_test : public ::testing::Test {
 protected:
  using ab = ns_ability::ability_enum;

  // Copies the centre x and the delay out of the call, so a record stays valid after the rectangle
  // that was passed in is gone.
  struct effect_seen {
    int32_t type;
    float center_x;
    float delay;
  };
  // The unit pointer is only for telling which unit the number was drawn on; the record does not
  // own it.
  struct number_seen {
    const unit* on;
    ns_frame::color color;
    int32_t value;
  };

  // The table has to be written before load_data reads it. A failed ASSERT leaves SetUp at that
  // point, so no links are recorded, the test body is skipped and TearDown still runs.
  void SetUp() override {
    content_.write("data/ability", ability_table());
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    // A fixed seed gives each test the same sequence of rolls, whichever tests ran before it.
    engine::logic_random().seed(26);
    ns_battle_stat::battle_stat_links::instance().read_unit = read_unit;
    ns_battle_stat::battle_stat_mgr::instance().reset_stores();
    record_links();
  }
  void TearDown() override {
    hurt_links::instance().reset_to_defaults();
    ns_battle_stat::battle_stat_links::instance().reset_to_defaults();
    ns_ability::local_data::instance().dispose();
  }

  // Rows for the abilities the hit path reads, as probability-kind abilities.
  static std::string ability_table() {
    return ability_table({ab::SELF_DESTRUCT, ab::SKILL_HURT_DAMAGE_REDUCE, ab::SKILL_ATTACK_IMMUNITY,
                          ab::HURT_DAMAGE_REDUCE_BOSS, ab::ATTACK_HURT_DAMAGE_REDUCE, ab::HURT_DAMAGE_REDUCE_SKY_UNIT});
  }
  // Rows for these abilities, null up to the highest.
  static std::string ability_table(const std::vector<int32_t>& used) {
    // The place in the array equals the ability index, so gaps are filled with null. For {1, 3}
    // the rows are null, the entry with i 1, null, the entry with i 3.
    std::string rows;
    // An empty list gives -1, so the loop does not run, infos is an empty array and max_element's
    // end iterator is never read.
    const int32_t last = used.empty() ? -1 : *std::max_element(used.begin(), used.end());
    for (int32_t i = 0; i <= last; ++i) {
      if (i > 0) rows += ",";
      const bool is_used = std::find(used.begin(), used.end(), i) != used.end();
      rows += is_used ? R"({"i":)" + std::to_string(i) + R"(,"t":4,"e_t":1})" : "null";
    }
    return R"({"infos":[)" + rows + "]}";
  }

  // Stands in for the statistics' view of a unit. For a null unit or one outside its battle life
  // it returns false and leaves out_view as it was.
  static bool read_unit(const unit* in_unit, ns_battle_stat::unit_view& out_view) {
    if (!in_unit || !in_unit->is_in_battle_life()) return false;
    out_view = {in_unit->id(), in_unit->team(), static_cast<int32_t>(in_unit->unit_type()), in_unit->index(), -1, 1};
    return true;
  }

  // Replaces only the links set here. The others keep their empty state and so answer "absent",
  // which a test can change by setting them itself after SetUp.
  void record_links() {
    hurt_links& links = hurt_links::instance();
    links.make_effect = [this](int32_t in_type, const ns_rect::rect_center& in_rect, float in_delay) {
      effects_.push_back({in_type, in_rect.center_x(), in_delay});
    };
    links.make_damage_string = [this](unit& in_unit, ns_frame::color in_color, int32_t in_value) {
      numbers_.push_back({&in_unit, in_color, in_value});
    };
    // Keeps the count alone; the unit that made the kills is dropped.
    links.make_kill_string = [this](unit*, int32_t in_count) { kill_counts_.push_back(in_count); };
    links.after_hurt = [this](unit&, unit*, int32_t, unit_enum::attack_type, bool) { ++after_hurt_calls_; };
    links.after_attack = [this](unit*, unit&, int32_t, bool, int32_t, bool, int32_t, float, float, float,
                                const ns_rect::rect_center&, int32_t) { ++after_attack_calls_; };
    links.buff_shield_hurt = [this](unit&) { ++shield_reactions_; };
    // The record takes over the shared pointer, so the bullet data can still be examined after the
    // hit path let go of it. Answering true reports the bullet as taken, though nothing is fired.
    links.make_bullet = [this](std::shared_ptr<ns_bullet::bullet_obj_data> in_bullet, int32_t in_delay_frame) {
      bullets_.push_back({std::move(in_bullet), in_delay_frame});
      return true;
    };
    // Reads units_ at the time of the call, so units made after SetUp are found and those that
    // died since are left out. The order is the order of creation; a null in_except leaves nobody
    // out.
    links.side_units = [this](ns_team::team_enum::team_type in_team, const unit* in_except) {
      std::vector<unit*> list;
      for (test_unit* u : units_)
        if (u->team() == in_team && u != in_except && !u->is_dead()) list.push_back(u);
      return list;
    };
  }

  // A living, set-up unit of that side with 1000 hp, no defence and an empty ability container.
  test_unit* make_unit(ns_team::team_enum::team_type in_team, unit_enum::unit_type in_type = unit_enum::HERO,
                       float in_x = 0.0f) {
    engine::game_object* root = engine::create_object("unit");
    test_unit* u = root->add_component<test_unit>();
    // The brain comes first because the change to IDLE further down goes through it.
    u->init_brain();
    // A recording view: hp and curse changes need one.
    u->set_view(std::make_unique<test_support::unit_view_recorder>());
    u->set_unit_type(in_type);
    u->data()->team_ = in_team;
    // The id is the number of units made so far, plus 1000 off MY_TEAM. A first unit on MY_TEAM
    // gets 0 and a second one on the other side gets 1001, so ids stay distinct across sides below
    // 1000 units.
    u->data()->id_ = static_cast<int32_t>(units_.size()) + (in_team == ns_team::team_enum::MY_TEAM ? 0 : 1000);
    u->data()->set_max_hp(1000);
    u->data()->set_hp(1000);
    const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
    u->data()->set_rect(&body);
    set_base(*u, unit_enum::pos_type::GROUND);
    u->set_x(in_x);
    u->data()->did_reset_ = true;
    u->brain()->change_state(static_cast<int>(unit_enum::state_type::IDLE));
    // Added last: the id above counts the units before this one, and from here on the side list
    // can return it.
    units_.push_back(u);
    return u;
  }
  // Starts from a new record on each call, so arguments left out go back to their defaults.
  // Calling it again with only a position type returns the attack type to NORMAL and the range
  // offset to 0.
  static void set_base(unit& io_unit, unit_enum::pos_type in_pos_type,
                       unit_enum::normal_attack_type in_attack_type = unit_enum::normal_attack_type::NORMAL,
                       float in_range_offset = 0.0f) {
    unit_base_stat base;
    base.pos_type = in_pos_type;
    base.normal_attack_type = in_attack_type;
    base.range_offset = in_range_offset;
    io_unit.data()->set_base_stat_info(&base, 0);
  }
  static void set_stat(unit& io_unit, stat_enum::index in_index, float in_value) {
    io_unit.stat()->set_origin_value(in_index, in_value);
  }
  // A probability-kind ability that is always usable, with that ratio.
  static void give_ability(unit& io_unit, ns_ability::ability_enum::index in_index, float in_ratio) {
    const ns_ability::ability_stat_data data(in_index, in_ratio, 1.0f, 10.0f, 3.0f, -1.0f, -1.0f, 2, -1);
    // A failed ASSERT returns from this helper only; the calling test carries on unless it checks
    // for a fatal failure itself.
    ASSERT_TRUE(io_unit.brain()->ability_data()->refresh_ability(&data, false, stat_enum::DEFAULT,
                                                                  io_unit.team(), io_unit.id()));
  }

  // Members are destroyed in reverse order, so the app goes down while the content directory still
  // exists.
  test_content_dir content_;
  engine::app app_;
  // Plain pointers to components on engine objects; the fixture does not delete them.
  std::vector<test_unit*> units_;
  std::vector<effect_seen> effects_;
  std::vector<number_seen> numbers_;
  struct bullet_seen {
    std::shared_ptr<ns_bullet::bullet_obj_data> bullet;
    int32_t delay_frame;
  };
  std::vector<bullet_seen> bullets_;
  std::vector<int32_t> kill_counts_;
  int after_hurt_calls_ = 0;
  int after_attack_calls_ = 0;
  int shield_reactions_ = 0;
};

}  // namespace ns_unit
