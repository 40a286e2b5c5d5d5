// Two sides of five active battle cards through a 300 s battle at 60 frames
// a second (18,000 frames of both lists' update), every use succeeding. The
// cards read the frame time of the app's last step, so the loop measures the
// cards alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "abilities/ability_local_data.h"
#include "engine/app.h"
#include "engine/text_resource.h"
#include "frame/lang_mgr.h"
#include "items/battle_card_list.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_local_data.h"

namespace {

constexpr int CARDS_PER_SIDE = 5;
constexpr int FRAMES = 300 * 60;
constexpr float FRAME = 1.0f / 60.0f;

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before a loader opens it.
void write(const std::filesystem::path& in_dir, const std::string& in_name, const std::string& in_text) {
  std::filesystem::create_directories(in_dir / "data");
  std::ofstream(in_dir / "data" / (in_name + ".json")) << in_text;
}

// Five buff cards sharing one ability record.
void load_catalogue() {
  // The ability table is loaded before the content directory changes, so it does not come from the
  // temporary one; the four card tables do. The process id in the name keeps parallel runs apart.
  lang_mgr::instance().init(true);
  ns_ability::local_data::instance().load_data();
  const auto dir = std::filesystem::temp_directory_path() / ("battle_card_bench_" + std::to_string(::getpid()));
  std::string cards = "{\"infos\":[";
  for (int i = 0; i < CARDS_PER_SIDE; ++i)
    cards += std::string(i ? "," : "") + "{\"i\":" + std::to_string(i) + ",\"t\":1,\"s_i\":0,\"p_e\":1,\"f_i\":0}";
  write(dir, "card", cards + "]}");
  write(dir, "card_normal", "{\"infos\":[{\"i\":0}]}");
  write(dir, "card_normal_ability",
        R"({"infos":[{"c_i":0,"a_i":1,"r_mi":0.1,"r_ma":0.2,"p_mi":1,"p_ma":1,"c_mi":10,"c_ma":10,"d_mi":3,
        "d_ma":3,"t_t":2,"l_t":0,"l_v":0.01}]})");
  write(dir, "card_monster", "{\"infos\":[]}");
  engine::set_content_dir(dir.string());
  ns_card::local_normal_data::instance().load_data();
  ns_card::local_normal_data_ability::instance().load_data();
  ns_card::local_monster_data::instance().load_data();
  ns_card::local_data::instance().load_data();
  // The content directory is switched away before the files are deleted, and both happen only
  // after all four loads have read them.
  engine::set_content_dir("");
  std::filesystem::remove_all(dir);
}

// Cards of cooldowns 3..7 s with an ability that has a cooldown timer type.
void fill_side(ns_card::obj::card_list& io_list, ns_card::card_info_mgr& io_store) {
  // The stores are singletons, so what the previous iteration left is cleared first. Each item
  // must be loaded before get_item, whose result is used without a null check.
  io_store.init();
  for (int i = 0; i < CARDS_PER_SIDE; ++i) {
    io_store.load_from_server(i, static_cast<ns_card::card_enum::index>(i), 1, 0, false, false);
    io_store.get_item(i)->set_data();
    // The last argument sets the cooldown: card 0 gets 3 s, card 4 gets 7 s.
    io_store.load_ability_from_server(i, 0, 0, 0.1f, 1.0f, 1.0f, 3.0f + static_cast<float>(i));
    io_list.make_item(io_store.get_item(i));
  }
}

void BM_battle_cards_300s(benchmark::State& state) {
  engine::app app;
  load_catalogue();
  ns_card::card_links::instance().use_ability_using_card = [](const ns_ability::ability_stat_data&, int32_t) {
    return true;
  };
  // Uses the same length as the update calls below, so the app's frame time and the argument
  // agree.
  app.step(FRAME);
  for (auto _ : state) {
    state.PauseTiming();
    // New lists for each iteration start every battle from fresh cards. They are filled while
    // timing is paused, but destroyed at the end of the body, when it runs again.
    ns_card::obj::card_list mine(ns_team::team_enum::MY_TEAM);
    ns_card::obj::card_list theirs(ns_team::team_enum::ENEMY_TEAM);
    fill_side(mine, ns_card::card_info_mgr_my::instance());
    fill_side(theirs, ns_card::card_info_mgr_enemy::instance());
    state.ResumeTiming();
    for (int f = 0; f < FRAMES; ++f) {
      mine.update(FRAME);
      theirs.update(FRAME);
    }
    // Reading a result of the battle keeps the compiler from treating the updates as unused.
    benchmark::DoNotOptimize(mine.get_item(0)->use_count());
  }
  // The link and both stores outlive this function, so they are cleared for whatever runs next in
  // the process.
  ns_card::card_links::instance().reset_to_defaults();
  ns_card::card_info_mgr_my::instance().init();
  ns_card::card_info_mgr_enemy::instance().init();
}
BENCHMARK(BM_battle_cards_300s)->Unit(benchmark::kMillisecond);

}  // namespace
