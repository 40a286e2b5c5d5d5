// Skill target selection on a full side: 100,000 queries over every target
// type, the source among 60 candidates, must take under 0.3 s.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "combat/converter_unit_tables.h"
#include "combat/skill_target_links.h"
#include "combat/util_skill_target.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "units/unit.h"
#include "units/unit_base_stat.h"

namespace {

using ns_unit::unit_enum;
using T = ns_skill::skill_enum;
using team = ns_team::team_enum;

constexpr int CANDIDATES = 60;
constexpr int QUERIES = 100000;

class bench_unit : public ns_unit::unit {
 public:
  unit_enum::unit_type unit_type() const override { return type_; }
  unit_enum::unit_type type_ = unit_enum::HERO;
};

std::vector<ns_unit::unit*> make_side() {
  std::vector<ns_unit::unit*> side;
  for (int i = 0; i < CANDIDATES; ++i) {
    auto* u = engine::create_object("unit")->add_component<bench_unit>();
    u->init_brain();
    u->type_ = i % 3 == 0 ? unit_enum::HERO : unit_enum::SOLDIER;
    u->data()->team_ = team::MY_TEAM;
    u->data()->id_ = i;
    u->data()->index_ = i % 41;
    u->data()->squad_id_ = i / 6;
    u->data()->set_max_hp(1000);
    u->data()->set_hp(400 + (i * 37) % 600);
    ns_unit::unit_base_stat base;
    base.pos_type = i % 4 == 0 ? unit_enum::pos_type::SKY : unit_enum::pos_type::GROUND;
    base.range_type = i % 2 == 0 ? unit_enum::range_type::SHORT : unit_enum::range_type::LONG;
    u->data()->set_base_stat_info(&base, i % 7);
    const ns_rect::rect_center body(0.0f, 0.5f, 1.0f, 1.0f);
    u->data()->set_rect(&body);
    u->set_x(static_cast<float>(i) * 0.25f);
    side.push_back(u);
  }
  return side;
}

std::optional<ns_unit::target_description> describe(int32_t in_type, int32_t in_team, int32_t) {
  if (in_team == -1) return std::nullopt;
  const int32_t hero = converter_skill_target_type_hero_mgr::instance().get_hero_index(in_type);
  if (hero >= 0) return ns_unit::target_description{.unit_type = unit_enum::HERO, .unit_index = hero};
  if (in_type == T::HERO) return ns_unit::target_description{.unit_type = unit_enum::HERO};
  if (in_type == T::SOLDIER) return ns_unit::target_description{.unit_type = unit_enum::SOLDIER};
  return std::nullopt;
}

void BM_skill_target_queries(benchmark::State& state) {
  engine::app app;
  const std::vector<ns_unit::unit*> side = make_side();
  ns_unit::skill_target_links& links = ns_unit::skill_target_links::instance();
  links.side_units = [&side](team::team_type, ns_unit::unit*, float, bool) {
    return std::optional<std::vector<ns_unit::unit*>>(side);
  };
  links.make_target_data = describe;
  ns_unit::unit* src = side[CANDIDATES / 2];
  const ns_unit::util_skill_target& targets = ns_unit::util_skill_target::instance();
  const int32_t actions[] = {T::ATTACK, T::HEAL, T::BUFF, T::DEBUFF};
  size_t found = 0;
  for (auto _ : state) {
    for (int q = 0; q < QUERIES; ++q) {
      const int32_t type = q % (T::END + 1) - 1;
      const auto result = targets.find_target(team::MY_TEAM, src, 0, actions[q % 4], type, 0, false, 0.0f,
                                              q % 5 == 0 ? 1.5f : 0.0f);
      found += result ? result->size() : 0;
    }
  }
  benchmark::DoNotOptimize(found);
  links.reset_to_defaults();
}
BENCHMARK(BM_skill_target_queries)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
