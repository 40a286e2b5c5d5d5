// The card and deck sections of the login answer (steps 27 to 35: 300 cards
// with their abilities and summoner ratios, full decks in every set of the 13
// deck scenes) and the party-first card list over those 300 cards.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "abilities/ability_local_data.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/text_resource.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "items/card_connect_mgr.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_local_data.h"
#include "items/card_mgr.h"
#include "items/card_util_sort.h"

namespace {

// Held card i is of kind i % 53, so 300 cards make five full rounds of the catalogue plus kinds 0
// to 34: 250 buff cards and 50 monsters. Kinds 41 to 50 are the monsters; 51 and 52 are buff cards
// again.
constexpr int CARDS = 300, CATALOGUE = 53, FIRST_MONSTER = 41, MONSTERS = 10;

bool is_monster(int in_card) { return in_card >= FIRST_MONSTER && in_card < FIRST_MONSTER + MONSTERS; }

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// loader opens it.
void write(const std::filesystem::path& in_dir, const std::string& in_name, const std::string& in_text) {
  std::filesystem::create_directories(in_dir / "data");
  std::ofstream(in_dir / "data" / (in_name + ".json")) << in_text;
}

// A catalogue of 53 cards: ten monster cards, the rest buff cards of one ability.
void load_catalogue(engine::app& io_app) {
  // Google Benchmark may call a benchmark function several times with growing iteration counts,
  // and both benchmarks here come through this set-up; the flag limits it to the first call in the
  // process.
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  io_app.step(0.016f);
  lang_mgr::instance().init(true);
  // Loaded before the content folder is switched below, because the temporary folder holds only
  // the four card files.
  ns_ability::local_data::instance().load_data();
  // The process id in the name keeps two runs at the same time from deleting each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("card_bench_" + std::to_string(::getpid()));
  std::string cards = "{\"infos\":[";
  for (int i = 0; i < CATALOGUE; ++i)
    cards += std::string(i ? "," : "") + "{\"i\":" + std::to_string(i) + ",\"t\":" + (is_monster(i) ? "4" : "1") +
             ",\"s_i\":0,\"p_e\":1,\"f_i\":0}";
  write(dir, "card", cards + "]}");
  write(dir, "card_normal", "{\"infos\":[{\"i\":0}]}");
  write(dir, "card_normal_ability",
        R"({"infos":[{"c_i":0,"a_i":1,"r_mi":0.1,"r_ma":0.2,"p_mi":1,"p_ma":1,"c_mi":10,"c_ma":10,"d_mi":3,
        "d_ma":3,"t_t":2,"l_t":0,"l_v":0.01}]})");
  write(dir, "card_monster", R"({"infos":[{"i":0,"m_i":0,"m_c":2,"a_r_mi":0.2,"a_r_ma":0.4,"sa_r_mi":0.2,
        "sa_r_ma":0.4,"de_r_mi":0.3,"de_r_ma":0.5,"sd_r_mi":0.3,"sd_r_ma":0.5,"h_r_mi":0.5,"h_r_ma":0.8}]})");
  engine::set_content_dir(dir.string());
  ns_card::local_normal_data::instance().load_data();
  ns_card::local_normal_data_ability::instance().load_data();
  ns_card::local_monster_data::instance().load_data();
  ns_card::local_data::instance().load_data();
  engine::set_content_dir("");
  // The folder may go only after the four load_data calls above, which read from it.
  std::filesystem::remove_all(dir);
}

// Builds one flat list of fields in which "end" closes each section. The deck rows come from the
// scenes and sets the deck store lists, so both callers reset that store before calling this.
lib_network::packet login_sections() {
  lib_network::packet f = {"0", "1", "300", "end"};
  auto add = [&f](std::initializer_list<std::string> in_row) { f.insert(f.end(), in_row); };
  for (int i = 0; i < CARDS; ++i) add({std::to_string(i), std::to_string(i % CATALOGUE), "3", "0", "0", "0"});
  f.push_back("end");
  // This loop and the next split the cards between them: a card gets either a seven-field ability
  // row or a six-field ratio row, never both.
  for (int i = 0; i < CARDS; ++i)
    if (!is_monster(i % CATALOGUE)) add({std::to_string(i), "0", "1", "0.15", "1", "3", "10"});
  f.push_back("end");
  for (int i = 0; i < CARDS; ++i)
    if (is_monster(i % CATALOGUE)) add({std::to_string(i), "0.3", "0.3", "0.4", "0.4", "0.6"});
  f.push_back("end");
  const auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  for (int32_t scene : decks.index_list())
    for (int32_t set : decks.get_item(scene)->index_list())
      for (int slot = 0; slot < 5; ++slot) {
        // Card ids below 53 equal their kind, so ids can be picked by kind: set 2 takes cards 8 to
        // 11 and monster 43. This holds for sets 0 to 9; set 10 would put monster kinds 41 to 43
        // into the ordinary slots.
        const int card = slot == 4 ? FIRST_MONSTER + set : slot + 4 * set;  // distinct kinds per deck
        add({std::to_string(scene), std::to_string(set), std::to_string(slot), std::to_string(card)});
      }
  f.push_back("end");
  for (int32_t scene : decks.index_list()) add({std::to_string(scene), "0"});
  f.push_back("end");
  return f;
}

// Steps 27 to 32 (cards) when `in_parts` & 1, steps 33 to 35 (decks) when & 2.
void read_login_sections(const lib_network::packet& in_fields, int in_parts = 3) {
  const auto& cards = ns_card::card_connect_mgr::instance();
  const auto& decks = ns_card_equip::card_equip_connect_mgr::instance();
  // One cursor runs through all the sections, each reader going on where the one before stopped,
  // so the calls must keep the order in which login_sections writes them. Field 0 is passed over.
  int i = 1;
  if (in_parts & 1) {
    ns_card::card_info_mgr_my::instance().reset_items();
    cards.inventory_retrieve(&in_fields, i);
    cards.card_retrieve(&in_fields, i);
    cards.card_ability_retrieve(&in_fields, i);
    cards.card_stat_summoner_retrieve(&in_fields, i);
    ns_card::card_info_mgr_my::instance().set_after_load();
  } else {
    // Decks only: step over the four card sections and stop on the fourth "end", where
    // equip_retrieve takes over. This scan is inside the timed loop and costs 3,855 string
    // comparisons a pass.
    for (int list = 0; list < 4; ++list)
      while (in_fields[static_cast<size_t>(++i)] != "end") {
      }
  }
  if (!(in_parts & 2)) return;
  ns_card_equip::card_equip_info_mgr_my::instance().reset();
  decks.equip_retrieve(&in_fields, i);
  decks.set_retrieve(&in_fields, i);
}

void card_login_steps(benchmark::State& state) {
  engine::app app;
  load_catalogue(app);
  ns_card_equip::card_equip_info_mgr_my::instance().reset();
  const lib_network::packet fields = login_sections();
  // One full untimed read first, so that the decks-only run finds its cards in the store; that run
  // never loads them itself.
  read_login_sections(fields);
  const int parts = static_cast<int>(state.range(0));
  for (auto _ : state) read_login_sections(fields, parts);
  benchmark::DoNotOptimize(ns_card::card_info_mgr_my::instance().count());
}
// 3: every step; 1: the cards only; 2: the decks only.
BENCHMARK(card_login_steps)->Arg(3)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void card_party_list(benchmark::State& state) {
  engine::app app;
  load_catalogue(app);
  ns_card_equip::card_equip_info_mgr_my::instance().reset();
  // The decks are read as well as the cards, since the party-first order depends on which cards
  // are placed.
  read_login_sections(login_sections());
  for (auto _ : state) {
    auto list = ns_card::card_mgr::instance().make_list_using_info(ns_card::util_sort::SORT_PARTY,
                                                                   ns_team::team_enum::MY_TEAM);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(card_party_list)->Unit(benchmark::kMicrosecond);

}  // namespace
