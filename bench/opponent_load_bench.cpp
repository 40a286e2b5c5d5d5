// An opponent's whole line-up answer measured and loaded into the opponent
// stores: 7 heroes in the party, 21 soldiers in their slots, 28 worn
// equipment pieces with 4 stats and 2 abilities each, 5 cards with 3
// abilities each, 40 trophy and 35 tactics rows. Each run starts from empty
// stores, as a load does. Target: under 0.5 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "arena/pvp/pvp_connect_mgr.h"
#include "arena/pvp/pvp_links.h"
#include "engine/app.h"
#include "equipment_tables_support.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/soldier_local_data.h"
#include "items/card_local_data.h"
#include "network/http_connect.h"

namespace {

using S = ns_scene::scene_enum;

void load_tables() {
  lang_mgr::instance().init(true);
  bench_support::load_equipment_tables();
  ns_unit::hero::local_data::instance().load_data();
  ns_unit::soldier::local_data::instance().load_data();
  ns_card::local_data::instance().load_data();
}

// Each row is followed by a bar and the list closes with a bare "end": {"a", "b"} gives "a|b|end"
// and no rows give "end". The caller adds the bar between two lists.
std::string list(const std::vector<std::string>& in_rows) {
  std::string out;
  for (const std::string& row : in_rows) out += row + "|";
  return out + "end";
}

// Rows refer to each other by inventory number, so the three kinds get separate ranges: equipment
// 100 to 127, soldiers 200 to 220, cards 300 to 304.
std::string opponent_answer() {
  std::vector<std::string> party, heroes, worn, items, stats, abilities, slots, soldiers, decks, cards, card_abilities,
      summoner, trophies, tactics;
  for (int h = 0; h < 7; ++h) {
    const std::string hero = std::to_string(h);
    party.push_back(std::to_string(h) + "|" + hero);
    heroes.push_back(hero + "|500|3|1|0|0|0");
    for (int t = 0; t < 4; ++t) {
      // Four numbers a hero: hero 2, type 3 gets 100 + 8 + 3 = 111, and that number ties the worn,
      // item, stat and ability rows together.
      const std::string inventory = std::to_string(100 + h * 4 + t);
      worn.push_back(hero + "|" + std::to_string(t) + "|" + inventory);
      items.push_back(inventory + "|" + std::to_string(t) + "|3|0|0|-1");
      for (int s = 0; s < 4; ++s) stats.push_back(inventory + "|" + std::to_string(s) + "|12.5");
      for (int a = 0; a < 2; ++a) abilities.push_back(inventory + "|" + std::to_string(a) + "|0.1|1|3|10");
    }
    for (int s = 0; s < 3; ++s) {
      const std::string inventory = std::to_string(200 + h * 3 + s);
      slots.push_back(hero + "|" + std::to_string(s) + "|" + inventory + "|0");
      soldiers.push_back(inventory + "|" + std::to_string(s % 2) + "|10|0|0|1|0|1|0|1|0|1|0|10|1|0");
    }
    for (int a = 0; a < 5; ++a) tactics.push_back(hero + "|0|" + std::to_string(a) + "|1");
  }
  for (int c = 0; c < 5; ++c) {
    const std::string inventory = std::to_string(300 + c);
    decks.push_back(std::to_string(c) + "|" + inventory);
    // The second field wraps at 4, so card 4 repeats the 0 of card 0 under its own inventory
    // number.
    cards.push_back(inventory + "|" + std::to_string(c % 4) + "|1|0|0");
    for (int a = 0; a < 3; ++a) card_abilities.push_back(inventory + "|" + std::to_string(a) + "|0|0.1|1|3|10");
    summoner.push_back(inventory + "|1|1|1|1|1");
  }
  for (int t = 0; t < 40; ++t) trophies.push_back(std::to_string(t) + "|1");
  // The lists carry no names, so their order tells them apart. The bare "end" after the party
  // reads as an empty list; without it the lists behind it would move up by one.
  return "0|1|" + list({"1"}) + "|" + list(party) + "|end|" + list(heroes) + "|" + list(worn) + "|" + list(items) +
         "|" + list(stats) + "|" + list(abilities) + "|" + list(slots) + "|" + list(soldiers) + "|" + list({"0"}) +
         "|" + list(decks) + "|" + list(cards) + "|" + list(card_abilities) + "|" + list(summoner) + "|" +
         list(trophies) + "|" + list(tactics);
}

void BM_opponent_measured_and_loaded(benchmark::State& state) {
  engine::app app;
  load_tables();
  int trophy_rows = 0;
  // The count is raised before it is compared, so the hook answers true for each row. It refers to
  // a local, so the links must be cleared before the function returns.
  ns_pvp::pvp_links::instance().enemy_trophy_load = [&trophy_rows](int32_t, int32_t) { return ++trophy_rows > 0; };
  // The text is split once here, so the loop times the store work and not the splitting.
  const auto fields = lib_network::http_connect::retrieve_packet(opponent_answer());
  ns_pvp::util_enemy_info_get& loader = ns_pvp::pvp_connect_mgr::instance().loader();
  for (auto _ : state) {
    // A send empties every opponent store first (its request is refused:
    // no transport), then the answer is measured and loaded.
    loader.send_get("2000000000000002", 9, S::PVP_BASIC);
    loader.onEnemyGetAns(&*fields);
  }
  // Checked once after the loop, so it judges the stores as the last run left them; 7 is the hero
  // count of the answer.
  if (ns_unit::hero::hero_info_mgr_enemy::instance().count() != 7) state.SkipWithError("the heroes did not load");
  benchmark::DoNotOptimize(trophy_rows);
  loader.reset();
  ns_pvp::pvp_links::instance() = {};
}
BENCHMARK(BM_opponent_measured_and_loaded)->Unit(benchmark::kMicrosecond);

}  // namespace
