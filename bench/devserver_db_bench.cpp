// The devserver's answers from its player database against the same answers
// from the fixture files: the equipment, goods, hero and card gets and the
// basic-info download, in-process and over loopback HTTP.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_devserver.h"
#include "devserver/answer_writer.h"
#include "devserver/basic_info_answer.h"
#include "devserver/player_requests.h"

namespace {

const std::string PLAYER = "1000000000000001";
// Not the state's player and not registered here: answered from the fixtures.
const std::string STRANGER = "2000000000000002";

std::vector<devserver::form_field> player_form() { return {{"uid", PLAYER}, {"db_idx", "1"}}; }

// The request's fixture, read as the server reads it for a database answer.
std::function<std::string()> fixture_of(const char* in_name) {
  return [in_name] { return devserver::load_fixture(devserver::default_fixtures_dir(), in_name).value_or(""); };
}

void bm_db_get_in_process(benchmark::State& state, const char* in_name) {
  devserver::player_db db("", devserver::default_fixtures_dir());
  const std::function<std::string()> fixture = fixture_of(in_name);
  for (auto _ : state) benchmark::DoNotOptimize(devserver::answer_from_db(db, in_name, player_form(), fixture));
}
BENCHMARK_CAPTURE(bm_db_get_in_process, equipment_get4, "equipment_get4_req")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_db_get_in_process, goods_get2, "goods_get2_req")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_db_get_in_process, hero_get4, "hero_get4_req")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_db_get_in_process, card_get4, "card_get4_req")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_db_get_in_process, basic_info_get15, "basic_info_get15_req")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_db_get_in_process, obj_make_get2, "obj_make_get2_req")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_db_get_in_process, message_box_get, "message_box_get_req")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_db_get_in_process, infinity_tower_record_get, "infinity_tower_record_get_req")
    ->Unit(benchmark::kMicrosecond);

// The gets that read more of their own fields: the tower's ranking page and
// the guild regions, which build on their fixtures.
void bm_db_get_with_fields(benchmark::State& state, const char* in_name, std::vector<devserver::form_field> in_fields) {
  devserver::player_db db("", devserver::default_fixtures_dir());
  const std::function<std::string()> fixture = fixture_of(in_name);
  std::vector<devserver::form_field> form = player_form();
  form.insert(form.end(), in_fields.begin(), in_fields.end());
  for (auto _ : state) benchmark::DoNotOptimize(devserver::answer_from_db(db, in_name, form, fixture));
}
BENCHMARK_CAPTURE(bm_db_get_with_fields, infinity_tower_ranking_get, "infinity_tower_ranking_get_req",
                  {{"start_rank", "1"}, {"count", "50"}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_db_get_with_fields, guild_stage_get2, "guild_stage_get2_req", {{"grade", "0"}})
    ->Unit(benchmark::kMicrosecond);

// The basic-info download after a write: to the goods alone (as a purchase
// writes), or to the table of every owned list, which selects them all again.
void bm_db_basic_info_after_write(benchmark::State& state, bool in_every_list) {
  devserver::player_db db("", devserver::default_fixtures_dir());
  const std::function<std::string()> fixture = fixture_of("basic_info_get15_req");
  for (auto _ : state) {
    state.PauseTiming();
    for (const devserver::basic_info_list& list : devserver::BASIC_INFO_OWNED)
      if (in_every_list || list.list == &devserver::lists::GOODS)
        db.db().prepare("UPDATE " + std::string(list.list->table) + " SET rowid = rowid WHERE 0").run();
    db.db().reset_all();
    state.ResumeTiming();
    benchmark::DoNotOptimize(devserver::answer_from_db(db, "basic_info_get15_req", player_form(), fixture));
  }
}
BENCHMARK_CAPTURE(bm_db_basic_info_after_write, goods, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_db_basic_info_after_write, every_list, true)->Unit(benchmark::kMicrosecond);

// What the fixture path does for the same answer: the file read and filled.
void bm_fixture_answer_in_process(benchmark::State& state) {
  const std::map<std::string, std::string> fill = devserver::default_state();
  for (auto _ : state)
    benchmark::DoNotOptimize(devserver::fill_placeholders(
        devserver::load_fixture(devserver::default_fixtures_dir(), "basic_info_get15_req").value_or(""), fill));
}
BENCHMARK(bm_fixture_answer_in_process)->Unit(benchmark::kMicrosecond);

// A request answered whole over loopback, from the database (the player's
// uid) or from the fixture (a uid the database does not play); with
// `in_gold_first`, each after an untimed write of one gold, so that a
// database answer is made anew from what that write changed.
void bm_http_answer(benchmark::State& state, const char* in_name, bool in_from_db, bool in_gold_first = false) {
  const std::unique_ptr<devserver::server> server = bench_support::start_devserver(state);
  if (!server) return;
  httplib::Client client("127.0.0.1", server->port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const std::string uid = in_from_db ? PLAYER : STRANGER;
  const httplib::MultipartFormDataItems form = {{"uid", uid, "", ""}, {"db_idx", "1", "", ""}};
  const httplib::MultipartFormDataItems gold = {{"uid", uid, "", ""},         {"type", "0", "", ""},
                                                {"idx", "0", "", ""},         {"value", "1", "", ""},
                                                {"detail", "bench", "", ""},  {"access_token", "t", "", ""},
                                                {"db_idx", "1", "", ""}};
  const std::string path = std::string("/game1/handler/") + in_name + ".php";
  for (auto _ : state) {
    if (in_gold_first) {
      state.PauseTiming();
      client.Post("/game1/handler/goods_add2_req.php", gold);
      state.ResumeTiming();
    }
    auto res = client.Post(path.c_str(), form);
    if (!res || res->body.rfind("0|1", 0) != 0) {
      state.SkipWithError("no answer");
      return;
    }
    benchmark::DoNotOptimize(res->body);
  }
}
BENCHMARK_CAPTURE(bm_http_answer, equipment_get4_db, "equipment_get4_req", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_http_answer, equipment_get4_fixture, "equipment_get4_req", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_http_answer, hero_get4_db, "hero_get4_req", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_http_answer, hero_get4_fixture, "hero_get4_req", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_http_answer, card_get4_db, "card_get4_req", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_http_answer, card_get4_fixture, "card_get4_req", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_http_answer, basic_info_get15_db, "basic_info_get15_req", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_http_answer, basic_info_get15_fixture, "basic_info_get15_req", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_http_answer, basic_info_get15_after_gold_db, "basic_info_get15_req", true, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bm_http_answer, basic_info_get15_after_gold_fixture, "basic_info_get15_req", false, true)
    ->Unit(benchmark::kMicrosecond);

// A restart on a data folder whose database holds some 10 MB of the
// player's game (60000 letters): the server made, checked and listening,
// and its first basic-info download answered.
void bm_restart_on_10mb(benchmark::State& state) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("devserver_restart_bench_" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  devserver::options opts;
  opts.fixtures_dir = devserver::default_fixtures_dir();
  opts.port = 0;
  opts.data_dir = dir;
  {
    devserver::player_db db(dir + "/" + devserver::PLAYER_DB_FILE, opts.fixtures_dir);
    devserver::sqlite_transaction transaction(db.db());
    const std::string padding(150, 'x');
    for (int64_t no = 100; no < 60100; ++no)
      db.db()
          .prepare("INSERT INTO mail(no, type, reward_type, reward_idx, reward_value) VALUES(?, 0, 0, 0, ?)")
          .bind(no, padding)
          .run();
    transaction.commit();
    db.checkpoint();
  }
  state.counters["file_mb"] =
      static_cast<double>(std::filesystem::file_size(dir + "/" + devserver::PLAYER_DB_FILE)) / (1024.0 * 1024.0);
  const httplib::MultipartFormDataItems form = {{"uid", PLAYER, "", ""}, {"db_idx", "1", "", ""}};
  for (auto _ : state) {
    auto server = std::make_unique<devserver::server>(opts);
    if (!server->start()) {
      state.SkipWithError("devserver did not start");
      break;
    }
    httplib::Client client("127.0.0.1", server->port());
    auto res = client.Post("/game1/handler/basic_info_get15_req.php", form);
    if (!res || res->body.rfind("0|1", 0) != 0) {
      state.SkipWithError("no answer");
      break;
    }
    state.PauseTiming();
    server.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(bm_restart_on_10mb)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
