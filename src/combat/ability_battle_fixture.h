/*
 * Extends the hit-path fixture so that hurt and attack events reach the real ability code. SetUp
 * adds a timer, loads an empty ability table and connects the after-hurt and after-attack links to
 * the ability singletons. A test then names its table rows with load_rows, builds an ability with
 * entry, puts it on a unit with give, and replaces the engine links it wants to watch. TearDown
 * puts the ability engine and unit links back to their defaults, because they outlive a single
 * test.
 */
#pragma once
// Tests only: the hit-path battle with the battle abilities joined to it.
// The ability table holds the rows a test names (type, effect kind); the
// hit path's after-hit entry points run the real trigger points, and the
// engine links a test needs are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/ability_local_data.h"
#include "combat/ability_engine_links.h"
#include "combat/hit_test_fixture.h"
#include "combat/util_ability_after_attack.h"
#include "combat/util_ability_after_hurt.h"
#include "frame/timer.h"
#include "units/unit_links.h"

namespace ns_unit {

class ability_battle_test : public hit_test {
 protected:
  using type = ns_ability::ability_enum::type;
  using effect = ns_ability::ability_enum::effect_type;
  // The index is both the ability's index and its position in the table.
  struct row {
    int32_t index;
    type kind;
    effect effect_kind;
  };

  void SetUp() override {
    hit_test::SetUp();
    engine::create_object("timer")->add_component<ns_timer::timer>();
    // With no rows the table is a single null, so a test that loads none starts without the rows
    // of the test before it.
    load_rows({});
    hurt_links& links = hurt_links::instance();
    links.after_hurt = [](unit& io_unit, unit* in_from, int32_t in_damage, unit_enum::attack_type in_attack_type,
                          bool in_is_enable_reflect) {
      util_ability_after_hurt::instance().use_ability(&io_unit, in_from, in_damage, in_attack_type,
                                                      in_is_enable_reflect);
    };
    // Passes the event on unchanged except that the target and the hit rectangle become pointers;
    // the rectangle still belongs to the caller.
    links.after_attack = [](unit* in_from, unit& in_target, int32_t in_damage, bool in_is_skill_attack,
                            int32_t in_skill_index, bool in_is_main_target, int32_t in_attack, float in_attack_add,
                            float in_damage_add, float in_knock_back, const ns_rect::rect_center& in_hit_rect,
                            int32_t in_bullet_index) {
      util_ability_after_attack::instance().use_ability(in_from, &in_target, in_damage, in_is_skill_attack,
                                                        in_skill_index, in_is_main_target, in_attack, in_attack_add,
                                                        in_damage_add, in_knock_back, &in_hit_rect, in_bullet_index);
    };
  }
  void TearDown() override {
    // Tests store lambdas here that capture their locals or the fixture; left in place, these
    // would dangle in the next test.
    ability_engine_links::instance().reset_to_defaults();
    unit_links::instance().reset_to_defaults();
    hit_test::TearDown();
  }

  // The rows sit at their index; every other position is a gap.
  void load_rows(const std::vector<row>& in_rows) {
    int32_t last = 0;
    for (const row& each : in_rows) last = std::max(last, each.index);
    // Rows at 3 and 5 give six cells, with null at 0, 1, 2 and 4. Indices must be zero or more,
    // and of two rows with one index the later wins.
    std::vector<std::string> cells(static_cast<size_t>(last) + 1, "null");
    for (const row& each : in_rows)
      cells[static_cast<size_t>(each.index)] = R"({"i":)" + std::to_string(each.index) + R"(,"t":)" +
                                               std::to_string(static_cast<int>(each.kind)) + R"(,"e_t":)" +
                                               std::to_string(static_cast<int>(each.effect_kind)) + "}";
    std::string joined;
    for (size_t i = 0; i < cells.size(); ++i) joined += (i > 0 ? "," : "") + cells[i];
    // Drops the table of an earlier call, including the one from SetUp, before the new file is
    // loaded.
    ns_ability::local_data::instance().dispose();
    content_.write("data/ability", R"({"infos":[)" + joined + "]}");
    // A failed ASSERT leaves only this function; the calling test records the failure and carries
    // on.
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
  }

  // An entry always usable (probability 1) with that ratio and cooldown, made by the given maker.
  static ns_ability::ability_stat_data entry(ns_ability::ability_enum::index in_index, float in_ratio,
                                             float in_cooltime = 10.0f, float in_range_circle = -1.0f) {
    return ns_ability::ability_stat_data(in_index, in_ratio, 1.0f, in_cooltime, 3.0f, -1.0f, in_range_circle, 2, -1);
  }
  static void give(unit& io_unit, const ns_ability::ability_stat_data& in_entry, const unit* in_maker = nullptr,
                   stat_enum::buff_type in_buff_type = stat_enum::DEFAULT) {
    // Without a maker the unit counts as its own. The maker's team and id go in with the ability,
    // which is what lets remove_ability later tell the givers apart.
    const unit& maker = in_maker != nullptr ? *in_maker : io_unit;
    ASSERT_TRUE(io_unit.brain()->ability_data()->refresh_ability(&in_entry, false, in_buff_type, maker.team(),
                                                                  maker.id()));
  }
  void step_frame() { app_.step(1.0f / 60.0f); }
};

}  // namespace ns_unit
