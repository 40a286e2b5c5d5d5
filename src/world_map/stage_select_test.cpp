/*
 * Checks the start rule against a recording fake, and the party tab's count, the stay button's
 * refusals and the help texts against the real stores. The start test needs no manager: fake_start
 * supplies the callables of start_env, and its log shows which ran and in what order. The other
 * tests share a fixture that resets the singletons before and after each test, since their
 * contents would otherwise reach the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "parties/party_test_support.h"
#include "world_map/stage_select_auto.h"
#include "world_map/stage_select_buttons.h"
#include "world_map/stage_select_start_rule.h"
#include "world_map/stage_select_tab_party.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace map::stage_select {
namespace {

using R = map_enum::start_result;
using outcome = start_rule::outcome;

// Every check and action of a start, answering as the case says and
// writing what ran into a log.
struct fake_start {
  // The defaults describe a start that succeeds outside a battle, so a row sets only what it
  // changes.
  R unlock = R::OK;
  bool equipment_full = false, card_full = false, warning = false, party_empty = false;
  bool in_battle = false, reset_heard = true;
  // A member and not a literal, because flag() keeps a reference to the bool it is given.
  bool never_full = false;
  std::vector<std::string> log = {};

  // The callables capture `this`, so the fake must stay alive at its address while a rule uses
  // them; a copy made afterwards would not receive the log.
  start_env env() {
    start_env e;
    e.tuto_next_battle_start = [this] { log.push_back("tuto"); };
    // Any index from 0 up exists, so -1 serves as the missing stage.
    e.has_stage = [](int32_t in_index) { return in_index >= 0; };
    e.check_play_enable = [this](int32_t) { return unlock; };
    e.inventory_full = {flag("equipment", equipment_full), flag("card", card_full), flag("soldier", never_full),
                        flag("box", never_full)};
    // Logged even when the answer is false, unlike the stores, so a start that passes the warning
    // still shows that it was asked.
    e.party_warning = [this](int32_t) { return note("warning", warning); };
    // Answers without logging; an empty party shows in the log through its popup instead.
    e.is_party_empty = [this] { return party_empty; };
    e.set_last_played = [this](int32_t) { log.push_back("last played"); };
    e.is_battle_scene = [this] { return in_battle; };
    e.game_reset = [this] { return note("reset", reset_heard); };
    e.change_scene_game = [this] { return note("scene", true); };
    e.show_fail_notice = [this](R in_result) {
      std::string line = "notice ";
      // The number tells the refusals apart: 1 is FAIL and 3 is FAIL_BETA.
      log.push_back(line += std::to_string(static_cast<int>(in_result)));
    };
    e.show_not_clear_prev_popup = [this] { log.emplace_back("not cleared popup"); };
    e.show_party_empty_popup = [this] { log.push_back("empty popup"); };
    return e;
  }
  bool note(const std::string& in_what, bool in_answer) {
    log.push_back(in_what);
    return in_answer;
  }
  std::function<bool()> flag(const std::string& in_what, const bool& in_full) {
    // The && keeps a store that is not full out of the log, so only the one that stopped the start
    // is recorded. `in_full` is captured by reference and read at the call.
    return [this, in_what, &in_full] { return in_full && note(in_what + " full", true); };
  }
};

TEST(stage_select_start, the_checks_run_in_order_and_stop_at_the_first_refusal) {
  using log = std::vector<std::string>;
  // The log of a start outside a battle that skips the warning, by force or by auto play.
  const log ready = {"tuto", "last played", "scene"};
  struct row {
    const char* name;
    fake_start f;
    int32_t stage;
    bool force, auto_play;
    outcome result;
    log expected;
  };
  // A log has to match entirely, so it also proves what did not run: with two full stores
  // equipment answers first, and "card full" must be absent.
  const row rows[] = {
      {"locked", {.unlock = R::FAIL_NOT_CLEAR_PREV}, 3, false, false, outcome::REFUSED, {"tuto", "not cleared popup"}},
      {"beta", {.unlock = R::FAIL_BETA}, 3, false, false, outcome::REFUSED, {"tuto", "notice 3"}},
      {"no stage", {}, -1, false, false, outcome::REFUSED, {"tuto", "notice 1"}},
      {"two full stores", {.equipment_full = true, .card_full = true}, 3, false, false, outcome::REFUSED,
       {"tuto", "equipment full"}},
      {"warning", {.warning = true}, 3, false, false, outcome::REFUSED, {"tuto", "warning"}},
      {"forced past full and warning", {.equipment_full = true, .warning = true}, 3, true, false,
       outcome::SCENE_CHANGED, ready},
      {"forced empty party", {.party_empty = true}, 3, true, false, outcome::REFUSED, {"tuto", "empty popup"}},
      {"auto play skips the warning", {.warning = true}, 3, false, true, outcome::SCENE_CHANGED, ready},
      {"auto play still asks the stores", {.card_full = true}, 3, false, true, outcome::REFUSED,
       {"tuto", "card full"}},
      {"in a battle", {.in_battle = true}, 3, false, false, outcome::RESTARTED,
       {"tuto", "warning", "last played", "reset"}},
      {"in a battle nobody restarts", {.in_battle = true, .reset_heard = false}, 3, false, false,
       outcome::REFUSED, {"tuto", "warning", "last played", "reset"}},
  };
  // A copy for each row, since the table is const while env() is not and the log grows. The rule's
  // callables point at this copy, whose log is compared below.
  for (row r : rows) {
    SCOPED_TRACE(r.name);
    log expected = r.expected;
    // The warning is asked (and answers OK) on every manual start that gets that far.
    if (expected == ready && !r.force && !r.auto_play) expected.insert(expected.begin() + 1, "warning");
    const start_rule rule(r.f.env());
    EXPECT_EQ(rule.start(r.stage, r.force, r.auto_play), r.result);
    EXPECT_EQ(r.f.log, expected);
  }
}

// The party tab's count and the stay button's refusals need the stores.
class stage_select_stores : public party_test::party_fixture {
 protected:
  // The base fixture goes up first and comes down last, so these stores are only touched while it
  // is in place.
  void SetUp() override {
    party_test::party_fixture::SetUp();
    lang_mgr::instance().init(true);
    stage_data_mgr::instance().reset();
    for (int i = 0; i < 3; ++i) stage_data_mgr::instance().add_item()->set_max_lv(20);
    stage_info_mgr::instance().reset();
    game_info_mgr::instance().reset_offline_mode();
  }
  void TearDown() override {
    game_info_mgr::instance().reset_offline_mode();
    stage_info_mgr::instance().reset();
    stage_data_mgr::instance().reset();
    party_test::party_fixture::TearDown();
  }
};

TEST_F(stage_select_stores, the_party_tab_counts_owned_heroes_that_could_still_join) {
  using party_test::S;
  EXPECT_EQ(tab_party::get_count(S::GAME), 0);  // nobody owned
  for (int32_t hero = 1; hero <= 12; ++hero) party_test::own(hero);
  party_test::fill_party(S::GAME, 0, {1, 2, 3, 4, 5});
  party_test::store().joker_set(S::GAME, 0, 0, 6, false, false, false);
  // 12 owned less 5 in the party and 1 joker leaves 6.
  EXPECT_EQ(tab_party::get_count(S::GAME), 6);
  party_test::fill_party(S::GAME, 0, {1, 2, 3, 4, 5, 7, 8});
  // Subtraction alone would leave 12 - 7 - 1 = 4; the lack of a free place makes it 0.
  EXPECT_EQ(tab_party::get_count(S::GAME), 0);  // full party, heroes left over
}

TEST_F(stage_select_stores, the_stay_refusals_come_in_order) {
  stage_info_mgr& progress = stage_info_mgr::instance();
  progress.load_from_server(0, 10, 9, 30);  // level 10: not yet
  progress.load_from_server(1, 11, 10, 0);  // no clear time
  // Differs from stage 1 only in its clear time of 30, which is enough to be allowed below.
  progress.load_from_server(2, 11, 10, 30);
  EXPECT_EQ(stage::mid::btn_stay::check_stay(0), "OCCUPY_ERROR_LV");
  EXPECT_EQ(stage::mid::btn_stay::check_stay(1), "OCCUPY_ERROR_CLEAR_TIME");
  EXPECT_EQ(stage::mid::btn_stay::check_stay(2), "");
  game_info_mgr::instance().set_offline_mode_stage_index(2);
  // The same stage was allowed just before; only the offline stage set above changes the answer.
  EXPECT_EQ(stage::mid::btn_stay::check_stay(2), "OCCUPY_ERROR_ING");
  EXPECT_EQ(stage::mid::btn_stay::check_stay(0), "OCCUPY_ERROR_LV");  // whatever else holds
}

TEST_F(stage_select_stores, the_help_texts_fill_their_numbers) {
  const std::string auto_help = stage::mid::auto_select::str_help();
  EXPECT_EQ(auto_help.substr(0, 2), "- ");
  EXPECT_NE(auto_help.back(), '\n');
  size_t entries = 0;
  // The first entry is found at 0 and later ones only after a blank line, so a dash inside a text
  // is not counted. Searching from at + 1 moves past the match just found.
  for (size_t at = auto_help.find("- "); at != std::string::npos; at = auto_help.find("\n\n- ", at + 1)) ++entries;
  EXPECT_EQ(entries, 5u);
  const std::string stay_help = stage::mid::btn_stay::str_help();
  // The numbers are looked for together with their units, so a text still holding its placeholders
  // fails.
  EXPECT_NE(stay_help.find("12 hours"), std::string::npos);
  EXPECT_NE(stay_help.find("70%"), std::string::npos);
}

}  // namespace
}  // namespace map::stage_select
