// Start-up cost of the static tables: a generated set of 20 MB of table text,
// loaded through json_helper and local_data_abstract as the game loads them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/local_data_abstract.h"
#include "frame/test_content_dir.h"

namespace {

// A unit-like record: a mix of ints, floats and texts as the big tables have.
struct bench_record {
  int32_t i = 0, g = 0, t = 0, hp = 0, atk = 0, def = 0, lv = 0, ab1 = 0, ab2 = 0, ab3 = 0;
  float spd = 0, rng = 0, crit = 0, ab1_r = 0;
  std::string n, d, s_t, res;
  // Hands each field to the visitor under its JSON key; the keys must match those written by
  // make_table_text. Self is a template parameter so that one list can serve both const and
  // non-const records.
  template <class Self, class Visitor>
  static void visit_fields(Self& s, Visitor& v) {
    v("i", s.i), v("g", s.g), v("t", s.t), v("hp", s.hp), v("atk", s.atk), v("def", s.def), v("lv", s.lv);
    v("ab1", s.ab1), v("ab2", s.ab2), v("ab3", s.ab3), v("spd", s.spd), v("rng", s.rng), v("crit", s.crit);
    v("ab1_r", s.ab1_r), v("n", s.n), v("d", s.d), v("s_t", s.s_t), v("res", s.res);
  }
};

class bench_table : public local_json_data::local_data_abstract<bench_record, bench_record> {
 public:
  explicit bench_table(std::string in_path) : local_data_abstract("bench data", std::move(in_path)) {}
  // The record serves as both the parsed and the stored type, so a copy is all that is needed, and
  // the result does not depend on how long in_data lives.
  std::shared_ptr<bench_record> make_data(const bench_record* in_data) override {
    return std::make_shared<bench_record>(*in_data);
  }
};

// Writes records until the text reaches in_bytes. The size is tested before each record, so the
// text ends up longer than asked by less than one record plus the closing brackets. An in_bytes of
// 10 or less gives a valid, empty list.
std::string make_table_text(size_t in_bytes, int in_seed) {
  std::string text = "{\"infos\":[";
  for (int k = 0; text.size() < in_bytes; ++k) {
    // The comma goes before every record but the first, so none is left hanging at the end of the
    // list.
    if (k) text += ',';
    // All varied values come from v, and the seed makes the tables differ. Record 3 with seed 2
    // has v = 23: g 5, t 3, hp 1023, atk 123, def 73, lv 24, spd 1.23, rng 2.5 and crit 0.03.
    int v = k * 7 + in_seed;
    text += "{\"i\":" + std::to_string(k) + ",\"g\":" + std::to_string(v % 6) + ",\"t\":" + std::to_string(v % 4) +
            ",\"hp\":" + std::to_string(1000 + v % 9000) + ",\"atk\":" + std::to_string(100 + v % 900) +
            ",\"def\":" + std::to_string(50 + v % 450) + ",\"lv\":" + std::to_string(1 + v % 99) +
            ",\"ab1\":" + std::to_string(v % 300) + ",\"ab2\":" + std::to_string(v % 301) +
            ",\"ab3\":" + std::to_string(v % 302) + ",\"spd\":1." + std::to_string(v % 100) +
            ",\"rng\":" + std::to_string(v % 7) + ".5,\"crit\":0.0" + std::to_string(v % 10) +
            ",\"ab1_r\":0.25,\"n\":\"UNIT_NAME_" + std::to_string(k) + "\",\"d\":\"UNIT_DESC_" +
            std::to_string(k) + "\",\"s_t\":\"melee\",\"res\":\"prefab/unit/unit_" + std::to_string(v % 500) + "\"}";
  }
  return text + "]}";
}

void table_set_load(benchmark::State& state) {
  constexpr int TABLES = 10;
  // Ten tables of 2 MiB make up the 20 MB set.
  constexpr size_t BYTES_PER_TABLE = 2 * 1024 * 1024;
  test_content_dir content;
  size_t total = 0;
  for (int t = 0; t < TABLES; ++t) {
    std::string text = make_table_text(BYTES_PER_TABLE, t);
    // Adds the real length, which is a little over BYTES_PER_TABLE, so that the reported rate is
    // exact.
    total += text.size();
    content.write("data/bench_" + std::to_string(t), text);
  }
  int64_t records = 0;
  for (auto _ : state) {
    for (int t = 0; t < TABLES; ++t) {
      // A new table object for each load, so every pass parses its file from the start; destroying
      // the records is timed as well.
      bench_table table("data/bench_" + std::to_string(t));
      table.load_data();
      records += table.item_count();
      benchmark::DoNotOptimize(table.get_data_using_index(0));
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(total) * state.iterations());
  // records adds up over all passes; kAvgIterations divides it by their number, which leaves the
  // records of one set of ten tables.
  state.counters["records"] = benchmark::Counter(static_cast<double>(records), benchmark::Counter::kAvgIterations);
}
BENCHMARK(table_set_load)->Unit(benchmark::kMillisecond);

}  // namespace
