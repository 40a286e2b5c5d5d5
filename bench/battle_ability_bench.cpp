// The battle abilities' share of a frame: 60 units each land one normal hit
// while carrying splash, blood sucking and the four after-attack debuffs,
// their targets reflecting and counter-attacking (bound 1 ms); and the hero
// stat pipeline for 41 heroes (table, growth, four worn items, eight
// abilities, team-wide buffs; bound 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/ability_container.h"
#include "abilities/ability_local_data.h"
#include "abilities/battle_stat_links.h"
#include "abilities/battle_stat_mgr.h"
#include "combat/ability_engine_links.h"
#include "combat/hurt_args.h"
#include "combat/hurt_links.h"
#include "combat/util_ability_after_attack.h"
#include "combat/util_ability_after_hurt.h"
#include "combat/util_hurt.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/test_content_dir.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_stat_links.h"
#include "heroes/hero_stat_util.h"
#include "bench_units.h"
#include "units/unit.h"
#include "units/unit_stat.h"

namespace {

using ns_unit::unit_enum;
using ab = ns_ability::ability_enum;
using team = ns_team::team_enum;
// Just under the int32_t limit of 2,147,483,647, so it has little room to grow. Units start at
// half of it, which leaves a billion points for damage and as many for healing.
constexpr int32_t HP = 2000000000;
constexpr int UNITS = 60;

using bench_support::bench_unit;
using bench_support::read_unit;

// Places each row at the position equal to its index and fills the gaps with null. Rows {1, 4} and
// {3, 3} give four cells: null, i 1 with t 4 and e_t 1, null, i 3 with t 3 and e_t 2. Indices must
// not be negative, a repeated index keeps its last row, and an empty list still gives one null.
std::string ability_table(const std::vector<std::pair<int32_t, int>>& in_rows) {
  int32_t last = 0;
  for (const auto& row : in_rows) last = std::max(last, row.first);
  std::vector<std::string> cells(static_cast<size_t>(last) + 1, "null");
  for (const auto& [index, kind] : in_rows)
    cells[static_cast<size_t>(index)] = R"({"i":)" + std::to_string(index) + R"(,"t":)" + std::to_string(kind) +
                                        R"(,"e_t":)" + (kind == 3 ? "2" : "1") + "}";
  std::string joined;
  for (size_t i = 0; i < cells.size(); ++i) joined += (i ? "," : "") + cells[i];
  return R"({"infos":[)" + joined + "]}";
}

// Calls engine::create_object, so the caller's app is built first. The caller gets a plain pointer
// and does not delete the unit.
bench_unit* make_unit(team::team_type in_team, int32_t in_id, float in_x) {
  auto* u = engine::create_object("unit")->add_component<bench_unit>();
  u->init_brain();
  u->data()->team_ = in_team;
  u->data()->id_ = in_id;
  u->data()->set_max_hp(HP);
  // Half health leaves blood sucking something to restore; the benchmark puts units back to this
  // same value after each iteration.
  u->data()->set_hp(HP / 2);
  const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
  u->data()->set_rect(&body);
  u->set_x(in_x);
  u->brain()->change_state(static_cast<int>(unit_enum::state_type::IDLE));
  u->stat()->set_origin_value(ns_unit::stat_enum::DEFENSE, 500.0f);
  return u;
}

// Gives a unit one ability; only the ratio and the circle range vary between calls, and splash
// alone passes a range. The record is a local, so its address is valid only during
// refresh_ability.
void give(ns_unit::unit& io_unit, ab::index in_index, float in_ratio, float in_range_circle = -1.0f) {
  const ns_ability::ability_stat_data data(in_index, in_ratio, 1.0f, 10.0f, 3.0f, -1.0f, in_range_circle, 2, -1);
  io_unit.brain()->ability_data()->refresh_ability(&data, false, ns_unit::stat_enum::DEFAULT, io_unit.team(),
                                                   io_unit.id());
}

// The tables are written before they are loaded, and the links are connected before the first hit.
// The links are singletons holding references to locals of this function, so they must be reset
// before it returns.
void BM_frame_of_sixty_hits_with_abilities(benchmark::State& state) {
  test_content_dir content;
  content.write("data/ability",
                ability_table({{ab::BLOOD_SUCKING_AFTER_ATK, 4}, {ab::SPLASH_AFTER_ATK, 4}, {ab::POISON_AFTER_ATK, 2},
                               {ab::CURSE_AFTER_ATK, 2}, {ab::SHOCK_AFTER_ATK, 2}, {ab::BLEEDING_AFTER_ATK, 2},
                               {ab::REFLECT, 4}, {ab::COUNTER_ATK, 4}}));
  engine::app app;
  ns_ability::local_data::instance().load_data();
  ns_battle_stat::battle_stat_links::instance().read_unit = read_unit;
  // The library may call this function several times while it settles the iteration count, and
  // this manager outlives each call. Its stores are emptied before units with the same ids are
  // made again.
  ns_battle_stat::battle_stat_mgr::instance().reset_stores();
  std::vector<bench_unit*> attackers;
  std::vector<bench_unit*> targets;
  for (int i = 0; i < UNITS; ++i) {
    attackers.push_back(make_unit(team::MY_TEAM, i, static_cast<float>(i)));
    // Target i stands half a unit from attacker i, and the offset of 1000 keeps the ids of the
    // sides apart: 0 to 59 against 1000 to 1059.
    targets.push_back(make_unit(team::ENEMY_TEAM, 1000 + i, static_cast<float>(i) + 0.5f));
    for (const ab::index index : {ab::POISON_AFTER_ATK, ab::CURSE_AFTER_ATK, ab::SHOCK_AFTER_ATK,
                                  ab::BLEEDING_AFTER_ATK})
      give(*attackers.back(), index, 0.1f);
    give(*attackers.back(), ab::BLOOD_SUCKING_AFTER_ATK, 0.1f);
    // Neighbouring targets are one unit apart. Around target 10 at x 10.5, those at 9.5 and 11.5
    // lie within 1.5 by distance between positions, while those at 8.5 and 12.5 do not.
    give(*attackers.back(), ab::SPLASH_AFTER_ATK, 0.5f, 1.5f);
    give(*targets.back(), ab::REFLECT, 0.1f);
    give(*targets.back(), ab::COUNTER_ATK, 1.0f);
  }
  ns_unit::hurt_links& links = ns_unit::hurt_links::instance();
  // Any team other than MY_TEAM gets the targets. The list is built anew on each call, so that
  // cost is part of the measured time.
  links.side_units = [&](team::team_type in_team, const ns_unit::unit* in_except) {
    std::vector<ns_unit::unit*> side;
    for (bench_unit* each : in_team == team::MY_TEAM ? attackers : targets)
      if (each != in_except) side.push_back(each);
    return side;
  };
  int64_t bullets = 0;
  // Counts the request and reports success, since the incremented count is above zero; no bullet
  // is created, so bullet flight is not measured.
  links.make_bullet = [&bullets](std::shared_ptr<ns_bullet::bullet_obj_data>, int32_t) { return ++bullets > 0; };
  // Leads from the hit to the hurt unit's own abilities, reflect and counter-attack. The reflect
  // flag is passed on unchanged.
  links.after_hurt = [](ns_unit::unit& io_unit, ns_unit::unit* in_from, int32_t in_damage,
                        unit_enum::attack_type in_type, bool in_reflect) {
    ns_unit::util_ability_after_hurt::instance().use_ability(&io_unit, in_from, in_damage, in_type, in_reflect);
  };
  // Leads from the hit to the attacker's abilities. Target and rect arrive as references and go on
  // as pointers, which are good only for the duration of the call.
  links.after_attack = [](ns_unit::unit* in_from, ns_unit::unit& in_target, int32_t in_damage, bool in_skill,
                          int32_t in_skill_index, bool in_main, int32_t in_attack, float in_attack_add,
                          float in_damage_add, float in_knock_back, const ns_rect::rect_center& in_rect,
                          int32_t in_bullet) {
    ns_unit::util_ability_after_attack::instance().use_ability(in_from, &in_target, in_damage, in_skill,
                                                               in_skill_index, in_main, in_attack, in_attack_add,
                                                               in_damage_add, in_knock_back, &in_rect, in_bullet);
  };
  // Hands out a new default record for every debuff, so this path needs no skill table; the
  // allocation is part of the measured time.
  ns_unit::ability_engine_links::instance().make_buff_record =
      [](ns_unit::unit*, const ns_ability::ability_stat_data&, const ns_unit::unit_stat*,
         const ns_ability::ability_container*, int32_t, int32_t) {
        return std::make_shared<ns_skill::skill_effect_data>();
      };
  ns_unit::util_hurt& hurt = ns_unit::util_hurt::instance();
  for (auto _ : state) {
    for (int i = 0; i < UNITS; ++i) {
      // Built anew for each pair, so no field carries over from the hit before.
      ns_unit::hurt_args args;
      args.target = targets[static_cast<size_t>(i)];
      args.from = attackers[static_cast<size_t>(i)];
      args.attack = 1000;
      args.is_main_target = true;
      hurt.hurt(args);
    }
    // Both sides are restored because reflect and counter-attack can hurt the attackers too. Only
    // hp is put back: abilities and other unit state carry on into the next iteration, and the app
    // is not stepped in between.
    state.PauseTiming();
    for (bench_unit* each : attackers) each->data()->set_hp(HP / 2);
    for (bench_unit* each : targets) each->data()->set_hp(HP / 2);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(bullets);
  // side_units and make_bullet refer to the vectors and the counter above, so they are dropped
  // while those still exist.
  links.reset_to_defaults();
  ns_unit::ability_engine_links::instance().reset_to_defaults();
  ns_battle_stat::battle_stat_links::instance().reset_to_defaults();
  ns_ability::local_data::instance().dispose();
}
BENCHMARK(BM_frame_of_sixty_hits_with_abilities)->Unit(benchmark::kMicrosecond);

// Rows run from 0 to in_count - 1, alike but for index and names. The four growth slots are
// numbered from 1: slot 0 writes ab1_i, ab1_r, ab1_p and ab1_t_t. A count of zero gives an empty
// infos list.
std::string hero_table(int in_count) {
  std::string rows;
  for (int i = 0; i < in_count; ++i) {
    std::string row = R"({"i":)" + std::to_string(i) + R"(,"n":"HERO_NAME_)" + std::to_string(i) + R"(","f":"hero_)" +
                      std::to_string(i) + R"(","b_a":30,"l_a":3,"b_h":300,"l_h":30,"t":0)";
    // The benchmark lists these same four in its ability table; a change here needs the matching
    // change there.
    const int32_t grow[] = {ab::STAT_ATK_ADD, ab::STAT_DEF_ADD, ab::STAT_HP_ADD, ab::STAT_ATK_ADD_GLOBAL};
    for (int slot = 0; slot < 4; ++slot)
      row += R"(,"ab)" + std::to_string(slot + 1) + R"(_i":)" + std::to_string(grow[slot]) + R"(,"ab)" +
             std::to_string(slot + 1) + R"(_r":0.1,"ab)" + std::to_string(slot + 1) + R"(_p":1,"ab)" +
             std::to_string(slot + 1) + R"(_t_t":0)";
    rows += (i ? "," : "") + row + "}";
  }
  return R"({"infos":[)" + rows + "]}";
}

// Request i uses table row i, so HEROES sizes the table, both vectors and the loop together.
void BM_stat_pipeline_of_41_heroes(benchmark::State& state) {
  constexpr int HEROES = 41;
  test_content_dir content;
  content.write("data/ability", ability_table({{ab::STAT_ATK_ADD, 3}, {ab::STAT_DEF_ADD, 3}, {ab::STAT_HP_ADD, 3},
                                               {ab::STAT_ATK_ADD_GLOBAL, 3}, {ab::STAT_CRITICAL_PROB_ADD, 3},
                                               {ab::STAT_DODGE_PROB_ADD, 3}, {ab::STAT_ATK_SPEED_ADD, 3},
                                               {ab::STAT_MOVE_SPEED_ADD, 3}}));
  content.write("data/hero", hero_table(HEROES));
  engine::app app;
  ns_ability::local_data::instance().load_data();
  ns_unit::hero::local_data::instance().load_data();
  ns_unit::hero::hero_stat_links& links = ns_unit::hero::hero_stat_links::instance();
  // ATTACK appears twice, with 100 and 60, so the pipeline also meets two items that carry the
  // same stat.
  const std::vector<ns_unit::stat_data> worn = {{ns_unit::stat_enum::ATTACK, 100.0f}, {ns_unit::stat_enum::DEFENSE, 40.0f},
                                                {ns_unit::stat_enum::HP, 500.0f}, {ns_unit::stat_enum::ATTACK, 60.0f}};
  // Every hero wears the same items. Each call copies the vector into the optional, and that copy
  // is timed.
  links.worn_stats = [&worn](team::team_type, int32_t, int32_t) {
    return std::optional<std::vector<ns_unit::stat_data>>(worn);
  };
  // Four team-wide buffs of the side reach every hero.
  links.global_buff_ability = [](ns_ability::ability_container& io_abilities, team::team_type, int32_t, int32_t,
                                 ns_unit::unit*) {
    // With the four growth abilities of the hero table these make the eight per hero. The fixed
    // MY_TEAM matches the team in the requests below.
    for (const ab::index index : {ab::STAT_CRITICAL_PROB_ADD, ab::STAT_DODGE_PROB_ADD, ab::STAT_ATK_SPEED_ADD,
                                  ab::STAT_MOVE_SPEED_ADD}) {
      const ns_ability::ability_stat_data data(index, 0.05f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, -1);
      io_abilities.refresh_ability(&data, true, ns_unit::stat_enum::HERO, team::MY_TEAM, -1);
    }
  };
  // Sized once and not resized afterwards, so the pointers put into the requests stay valid. The
  // containers are kept between iterations: the first one fills them, later ones refresh what is
  // there.
  std::vector<ns_unit::unit_stat> stats(HEROES);
  std::vector<ns_ability::ability_container> abilities(HEROES);
  const ns_unit::hero::util_stat& pipeline = ns_unit::hero::hero_stat_rules();
  for (auto _ : state) {
    for (int i = 0; i < HEROES; ++i) {
      ns_unit::hero::hero_stat_request request;
      request.hero_index = i;
      request.stat = &stats[static_cast<size_t>(i)];
      request.ability_data = &abilities[static_cast<size_t>(i)];
      request.lv = 30;
      request.star = 5;
      request.awakening = 2;
      request.scene = 0;
      request.team = team::MY_TEAM;
      request.use_global_buff = true;
      benchmark::DoNotOptimize(pipeline.refresh_stat(request));
    }
  }
  // worn_stats refers to the local vector, so the link is reset before that vector goes.
  links.reset_to_defaults();
  ns_unit::hero::local_data::instance().dispose();
  ns_ability::local_data::instance().dispose();
}
BENCHMARK(BM_stat_pipeline_of_41_heroes)->Unit(benchmark::kMicrosecond);

}  // namespace
