#include "network/basic_info_walk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "network/util_network.h"

namespace {

using lib_network::packet;
using ns_game::basic_info_registry;
using ns_game::basic_info_walk;
using ns_game::BASIC_INFO_STEPS;

// A basic-info answer: "0", "1", then every list step's rows and "end".
// `in_rows` gives a step's row count (default 0); field texts name their
// step, row and column so a misread shows which list it came from.
packet make_answer(const std::map<int, int>& in_rows) {
  packet fields = {"0", "1"};
  for (const auto& row : BASIC_INFO_STEPS) {
    if (row.kind == ns_game::basic_info_kind::action) continue;
    const auto it = in_rows.find(row.step);
    const int count = it == in_rows.end() ? 0 : it->second;
    for (int r = 0; r < count; ++r)
      for (int c = 0; c < row.width; ++c)
        fields.push_back(std::to_string(row.step) + "." + std::to_string(r) + "." + std::to_string(c));
    fields.push_back("end");
  }
  return fields;
}

// Every step plugged with a recorder: the position each call saw, in order.
// List readers consume their list with the shared row reader.
struct recorder {
  std::vector<std::pair<int, int>> calls;  // (step, position at entry)
  std::map<int, size_t> rows_read;
  basic_info_registry registry;

  recorder() {
    for (const auto& row : BASIC_INFO_STEPS) {
      const int step = row.step;
      if (row.kind == ns_game::basic_info_kind::action) {
        registry.set_action(step, [this, step] { calls.emplace_back(step, -1); });
        continue;
      }
      const int width = row.width;
      registry.set_reader(step, [this, step, width](const packet* in_fields, int& in_index) {
        calls.emplace_back(step, in_index);
        auto rows = util_network::instance().retrive_packet(in_fields, width, in_index);
        rows_read[step] = rows ? rows->size() : 0;
        return 1;
      });
    }
  }
};

TEST(basic_info_steps, table_has_the_71_steps_with_their_widths) {
  ASSERT_EQ(BASIC_INFO_STEPS.size(), 71u);
  int lists = 0;
  for (const auto& row : BASIC_INFO_STEPS) lists += row.kind != ns_game::basic_info_kind::action;
  EXPECT_EQ(lists, 41);
  // Spot checks of widths that later stores depend on.
  const std::map<int, int> widths = {{3, 3}, {18, 4}, {19, 2}, {21, 9}, {24, 16}, {30, 7}, {59, 13}, {71, 1}};
  for (auto [step, width] : widths) EXPECT_EQ(ns_game::find_basic_info_step(step)->width, width) << step;
  EXPECT_EQ(ns_game::find_basic_info_step(18)->kind, ns_game::basic_info_kind::groups);
  EXPECT_EQ(ns_game::find_basic_info_step(0), nullptr);
  EXPECT_EQ(ns_game::find_basic_info_step(72), nullptr);
}

TEST(basic_info_steps, registry_refuses_the_wrong_kind_and_steps_outside_the_table) {
  basic_info_registry registry;
  auto reader = [](const packet*, int&) { return 1; };
  EXPECT_EQ(registry.set_reader(3, reader), 1);
  EXPECT_EQ(registry.set_reader(1, reader), 0);  // an action step
  EXPECT_EQ(registry.set_action(3, [] {}), 0);   // a list step
  EXPECT_EQ(registry.set_reader(3, nullptr), 0);
  EXPECT_EQ(registry.set_reader(0, reader), -1);
  EXPECT_EQ(registry.set_action(72, [] {}), -1);
  EXPECT_TRUE(static_cast<bool>(registry.reader(3)));
  EXPECT_EQ(registry.clear(3), 1);
  EXPECT_FALSE(static_cast<bool>(registry.reader(3)));
}

TEST(basic_info_walk, well_formed_answer_leaves_each_step_on_its_end) {
  // Two goods rows (fields 2..7, "end" 8), one hero row, one settings row.
  const packet fields = make_answer({{3, 2}, {21, 1}, {59, 1}});
  basic_info_walk::positions ends{};
  const auto result = basic_info_walk::measure(fields, 1, ends);
  ASSERT_EQ(result.result, 1);
  EXPECT_EQ(result.index, static_cast<int>(fields.size()) - 1);

  const std::map<int, int> expected = {
      {1, 1},  {2, 1},  {3, 8},   {4, 8},   {5, 9},    // goods rows, then an empty story list
      {7, 10}, {19, 17},                               // ... one "end" per empty list
      {20, 17}, {21, 27},                              // hero row of 9 and its "end"
      {58, 49}, {59, 63}, {60, 63},                    // settings row of 13 and its "end"
      {70, 69}, {71, 70}};
  for (auto [step, end] : expected) EXPECT_EQ(ends[step - 1], end) << "step " << step;
  EXPECT_EQ(fields[static_cast<size_t>(ends[58])], "end");
}

TEST(basic_info_walk, plugged_calls_run_once_each_in_step_order_from_the_shared_position) {
  const packet fields = make_answer({{3, 2}, {18, 3}, {59, 1}, {71, 1}});
  recorder rec;
  const auto result = basic_info_walk::run(&fields, 1, rec.registry);
  ASSERT_EQ(result.result, 1);
  ASSERT_EQ(rec.calls.size(), 71u);
  for (size_t i = 0; i < rec.calls.size(); ++i) EXPECT_EQ(rec.calls[i].first, static_cast<int>(i) + 1);
  EXPECT_EQ(rec.calls[2].second, 1);  // goods starts after the result code
  EXPECT_EQ(rec.calls[4].second, 8);  // stories start on the goods "end"
  EXPECT_EQ(rec.rows_read[3], 2u);
  EXPECT_EQ(rec.rows_read[18], 3u);
  EXPECT_EQ(rec.rows_read[59], 1u);
  EXPECT_EQ(rec.rows_read[71], 1u);
  EXPECT_EQ(rec.rows_read[21], 0u);
}

TEST(basic_info_walk, unplugged_steps_walk_past_their_rows_and_keep_the_position_right) {
  const packet fields = make_answer({{3, 2}, {21, 2}, {24, 1}, {59, 1}});
  basic_info_registry registry;
  std::vector<std::string> settings_first_field;
  registry.set_reader(59, [&](const packet* in_fields, int& in_index) {
    auto rows = util_network::instance().retrive_packet(in_fields, 13, in_index);
    if (rows && !rows->empty()) settings_first_field.push_back((*rows)[0][0]);
    return 1;
  });
  ASSERT_EQ(basic_info_walk::run(&fields, 1, registry).result, 1);
  EXPECT_EQ(settings_first_field, std::vector<std::string>{"59.0.0"});
}

TEST(basic_info_walk, reader_that_stops_off_its_end_fails_its_step) {
  const packet fields = make_answer({{3, 2}});
  basic_info_registry registry;
  registry.set_reader(3, [](const packet*, int& in_index) {
    in_index += 3;  // one row, not the list
    return 1;
  });
  const auto result = basic_info_walk::run(&fields, 1, registry);
  EXPECT_EQ(result.result, 0);
  EXPECT_EQ(result.failed_step, 3);
}

// Damaged answers: the walk fails at the first damaged list and no plugged
// call runs at all, before or after it.
struct damage_case {
  const char* name;
  std::function<packet()> make;
  int failed_step;
};

packet drop_from(packet in_fields, size_t in_keep) {
  in_fields.resize(std::min(in_keep, in_fields.size()));
  return in_fields;
}

// The position of the n-th "end" (0-based) of an answer.
size_t nth_end(const packet& in_fields, int in_n) {
  for (size_t i = 0; i < in_fields.size(); ++i)
    if (in_fields[i] == "end" && in_n-- == 0) return i;
  return in_fields.size();
}

TEST(basic_info_walk, damaged_answers_fail_before_any_store_is_touched) {
  const packet good = make_answer({{3, 2}, {18, 1}, {21, 1}, {59, 1}});
  const std::vector<damage_case> cases = {
      {"result code only", [] { return packet{"0", "1"}; }, 3},
      {"cut inside the goods rows", [&] { return drop_from(good, 5); }, 3},
      {"goods list without its end", [&] { return drop_from(good, 8); }, 3},
      {"goods row one field short",
       [&] {
         packet p = good;
         p.erase(p.begin() + 4);
         return p;
       },
       3},
      {"hero row one field long",
       [&] {
         packet p = good;
         p.insert(p.begin() + static_cast<long>(nth_end(p, 10)), "extra");  // before the hero "end"
         return p;
       },
       21},
      {"joker group one field short",
       [&] {
         packet p = good;
         p.erase(p.begin() + static_cast<long>(nth_end(p, 8)) - 1);
         return p;
       },
       18},
      {"settings row of 12",
       [&] {
         packet p = good;
         p.erase(p.begin() + static_cast<long>(nth_end(p, 33)) - 1);
         return p;
       },
       59},
      {"answer ends before the settings list", [&] { return drop_from(good, nth_end(good, 32) + 1); }, 59},
      {"last list without its end", [&] { return drop_from(good, good.size() - 1); }, 71},
  };
  for (const damage_case& c : cases) {
    const packet fields = c.make();
    recorder rec;
    const auto result = basic_info_walk::run(&fields, 1, rec.registry);
    EXPECT_EQ(result.result, 0) << c.name;
    EXPECT_EQ(result.failed_step, c.failed_step) << c.name;
    EXPECT_TRUE(rec.calls.empty()) << c.name;
    EXPECT_LT(result.index, static_cast<int>(fields.size())) << c.name;
  }
}

TEST(basic_info_walk, extra_fields_after_the_last_list_are_left_alone) {
  packet fields = make_answer({{3, 1}});
  fields.push_back("new_list_field");
  fields.push_back("end");
  EXPECT_EQ(basic_info_walk::run(&fields, 1, basic_info_registry{}).result, 1);
}

TEST(basic_info_walk, bad_arguments_are_refused) {
  const packet fields = make_answer({});
  basic_info_registry registry;
  EXPECT_EQ(basic_info_walk::run(nullptr, 1, registry).result, -1);
  EXPECT_EQ(basic_info_walk::run(&fields, -1, registry).result, -1);
}

}  // namespace
