// The player database behind the devserver: effects kept and answered by the
// gets (the nickname change, region rewards and coupons among them), the
// goods' range, refusals that write nothing, restarts (accounts made here
// included), reset and two writers at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "devserver/answer_lists.h"
#include "devserver/answer_writer.h"
#include "devserver/devserver.h"
#include "devserver/form_reader.h"

namespace devserver {
namespace {

const std::string PLAYER = "1000000000000001";
// An account the tests make and register here.
const std::string NEW_UID = "2000000000000077";

using form = std::vector<std::pair<std::string, std::string>>;

struct refusal_case {
  const char* name;
  form fields;
  const char* problem;
};

// Runs one statement on the database file from outside; its first column's values.
std::string pragma(const std::string& in_file, const char* in_sql);

class player_db_http : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override {
    stop();
    if (!data_dir_.empty()) std::filesystem::remove_all(data_dir_);
  }

  // A server on the test's data folder when it has one (kept across restarts).
  void start(bool in_check_protocol = true) {
    options opts;
    opts.fixtures_dir = default_fixtures_dir();
    opts.port = 0;
    opts.data_dir = data_dir_;
    opts.check_protocol = in_check_protocol;
    server_ = std::make_unique<server>(opts);
    ASSERT_TRUE(server_->start());
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  }
  void stop() {
    client_.reset();
    server_.reset();
  }
  void use_data_dir() {
    stop();
    data_dir_ = (std::filesystem::temp_directory_path() /
                 ("devserver_db_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
    std::filesystem::remove_all(data_dir_);
    start();
  }

  // The player's request: uid first, then the fields, then db_idx where the protocol puts it.
  std::string post(const std::string& in_name, const form& in_fields = {}, httplib::Client* in_client = nullptr) {
    return post_as(PLAYER, in_name, in_fields, in_client);
  }
  std::string post_as(const std::string& in_uid, const std::string& in_name, const form& in_fields = {},
                      httplib::Client* in_client = nullptr) {
    // No uid for a request that names no player.
    httplib::MultipartFormDataItems items;
    if (!in_uid.empty()) items.push_back({"uid", in_uid, "", ""});
    for (const auto& [name, value] : in_fields) items.push_back({name, value, "", ""});
    auto res = (in_client ? in_client : client_.get())->Post(("/game1/handler/" + in_name + ".php").c_str(), items);
    return res ? res->body : std::string("<no answer>");
  }
  // One list of the basic-info download (0-based), '|'-joined without its "end".
  std::string basic_list(size_t in_position, const std::string& in_uid = PLAYER) {
    const answer_lists answer = split_answer(post_as(in_uid, "basic_info_get15_req", {{"db_idx", "1"}}), 2);
    if (answer.lists.size() <= in_position) return "<no list>";
    std::string out;
    for (const std::string& field : answer.lists[in_position]) out += (out.empty() ? "" : "|") + field;
    return out;
  }
  // Each case answers its failure and is listed with its problem, and nothing else is.
  void expect_refusals(const std::vector<refusal_case>& in_cases) {
    const size_t listed = server_->violations().size();
    for (const refusal_case& c : in_cases) {
      EXPECT_EQ(post(c.name, c.fields), "0|0") << c.name;
      ASSERT_FALSE(server_->violations().empty()) << c.name;
      EXPECT_EQ(server_->violations().back().problem, std::string("refused: ") + c.problem) << c.name;
    }
    EXPECT_EQ(server_->violations().size(), listed + in_cases.size());
  }
  std::string violations_text() const {
    std::string out;
    for (const violation& v : server_->violations()) out += v.name + ": " + v.problem + "\n";
    return out;
  }

  void restart() {
    stop();
    start();
  }
  // The server again on the test's data folder without the making jobs the seed gives.
  void without_seeded_jobs(bool in_check_protocol) {
    stop();
    pragma(data_dir_ + "/devserver.sqlite", "DELETE FROM obj_make_slot; DELETE FROM obj_make;");
    start(in_check_protocol);
  }
  std::string goods(const char* in_type, const char* in_index, const std::string& in_uid = PLAYER) {
    return post_as(in_uid, "goods_each_get2_req", {{"type", in_type}, {"index", in_index}, {"db_idx", "1"}});
  }
  std::string add_gold(int64_t in_amount) {
    return post("goods_add2_req", {{"type", "0"}, {"idx", "0"}, {"value", std::to_string(in_amount)}, {"detail", "x"},
                                   {"access_token", "t"}, {"db_idx", "1"}});
  }
  std::string mail_count() { return post("message_box_count_get_req", {{"db_idx", "1"}}); }
  // A fixture answer filled with the server's state.
  std::string fixture(const std::string& in_name) const {
    std::map<std::string, std::string> fill = default_state();
    for (auto& [key, value] : fill) value = server_->state(key);
    return fill_placeholders(load_fixture(default_fixtures_dir(), in_name).value_or("<none>"), fill);
  }

  std::string data_dir_;
  std::unique_ptr<server> server_;
  std::unique_ptr<httplib::Client> client_;
};


// Positions of the basic-info lists the tests read.
constexpr size_t CATCH_UP = 40, OFFLINE_MODE = 39, TACTICS = 30, OBJ_MAKE = 25, OBJ_MAKE_SLOTS = 26, GOODS = 0, STORIES = 1, TUTORIALS = 3, STAGES = 4, PARTY = 7, PARTY_SETS = 9, HEROES = 10, SOLDIERS = 12, SOLDIER_SLOTS = 13, EQUIPMENT = 21, STATS = 22, WEAR = 24, SETTINGS = 33, MAIL_COUNT = 35, DAILY_MISSIONS = 36, MISSIONS = 37,
                 GUILD_TEAM = 31, CARD_SLOTS = 14, CARDS = 15, CARD_ABILITIES = 16, CARD_SUMMONERS = 17, DECKS = 18,
                 DECK_SETS = 19, TROPHIES = 27, BOX_SLOTS = 28, BOXES = 29;

::testing::AssertionResult same_but_the_clock(const std::string& in_db, const std::string& in_fixture);

TEST_F(player_db_http, a_new_database_answers_the_fixtures_returning_player) {
  // The download's making jobs are those of the making fixture (its slot's
  // item 10 is not the player's), which the download's own lists lack.
  answer_lists basic = split_answer(*load_fixture(default_fixtures_dir(), "basic_info_get15_req"), 2);
  basic.lists[OBJ_MAKE] = {"0", "0", "3", "259200", "1", "1", "0", "-1", "-999999999", "0"};
  std::string seeded = "0|1";
  for (const std::vector<std::string>& list : basic.lists) {
    for (const std::string& field : list) seeded += "|" + field;
    seeded += "|end";
  }
  EXPECT_TRUE(same_but_the_clock(post("basic_info_get15_req", {{"db_idx", "1"}}), seeded));
  EXPECT_EQ(post("equipment_get4_req", {{"db_idx", "1"}}), *load_fixture(default_fixtures_dir(), "equipment_get4_req"));
  EXPECT_EQ(post("message_box_get_req", {{"db_idx", "1"}}), *load_fixture(default_fixtures_dir(), "message_box_get_req"));
  EXPECT_EQ(post("stage_get3_req", {{"db_idx", "1"}}), *load_fixture(default_fixtures_dir(), "stage_get3_req"));
  EXPECT_EQ(post("hero_get4_req", {{"db_idx", "1"}}), *load_fixture(default_fixtures_dir(), "hero_get4_req"));
  // The fixture's page is the hero asked's: each owned hero's in the database.
  std::string page = *load_fixture(default_fixtures_dir(), "hero_review_get_req");
  page.replace(page.find("{field.idx}"), 11, "31");
  EXPECT_EQ(post("hero_review_get_req", {{"idx", "31"}, {"str_time", "9999-12-31"}, {"limit", "20"}}), page);
  EXPECT_EQ(violations_text(), "");
}

// Picks, growth and experience change the heroes and take their price off
// the goods; the hero refetch and the basic-info download both say so.
TEST_F(player_db_http, hero_growth_is_kept_and_paid_for) {
  const auto goods = [&](const char* in_type, const char* in_index) {
    return post("goods_each_get2_req", {{"type", in_type}, {"index", in_index}, {"db_idx", "1"}});
  };
  // 200 star stones for hero 3 (owned: one card more) and hero 9 (new).
  EXPECT_EQ(post("hero_pick2_req", {{"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "200"},
                                    {"hero_list", "3,9"}, {"db_idx", "1"}}),
            "0|1|0|1");
  EXPECT_EQ(goods("0", "1"), "0|1|0|0|1|1300|end");
  EXPECT_EQ(post("hero_get4_req", {{"db_idx", "1"}}),
            "0|1|31|120|1|0|0|0|0|0|0|3|40|2|0|0|0|1|0|1|0|30|1|0|0|0|0|0|0|1|30|1|0|0|0|0|0|0|2|30|1|0|0|0|0|0|0|"
            "4|30|1|0|0|0|0|0|0|7|30|1|0|0|0|0|0|0|9|0|1|0|0|0|0|0|1|end");
  // A star for 1000 gold, an awakening on hero 3's card for 100 star stones.
  EXPECT_EQ(post("hero_star_add_req", {{"idx", "31"}, {"goods_list", "0|0|1000,16|0|0"}, {"db_idx", "1"}}),
            "0|1|31|2");
  EXPECT_EQ(post("hero_awakening_add_req",
                 {{"idx", "3"}, {"need_card", "1"}, {"goods_list", "0|1|100,16|1|0"}, {"db_idx", "1"}}),
            "0|1|3|1|0");
  EXPECT_EQ(post("hero_exp_add_req", {{"idx", "31"}, {"exp", "50"}, {"cost", "500"}, {"goods_type", "0"},
                                      {"goods_index", "0"}, {"db_idx", "1"}}),
            "0|1|31|170|0|0");
  EXPECT_EQ(post("hero_new_set_req", {{"idx", "9"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(goods("0", "0"), "0|1|0|0|0|13500|end");
  EXPECT_EQ(goods("0", "1"), "0|1|0|0|1|1200|end");
  EXPECT_EQ(basic_list(HEROES),
            "31|170|2|0|0|0|0|0|0|3|40|2|1|0|0|0|0|1|0|30|1|0|0|0|0|0|0|1|30|1|0|0|0|0|0|0|2|30|1|0|0|0|0|0|0|"
            "4|30|1|0|0|0|0|0|0|7|30|1|0|0|0|0|0|0|9|0|1|0|0|0|0|0|0");
  EXPECT_EQ(violations_text(), "");
}

// Finished tutorials and seen comics are recorded once each, in the order
// they came, and the gets and the basic-info download list them.
TEST_F(player_db_http, tutorials_and_stories_are_recorded_once) {
  const std::string tutorials = basic_list(TUTORIALS);
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(post("tuto_add_req", {{"idx", "99"}, {"db_idx", "1"}}), "0|1");
    EXPECT_EQ(post("story_add_req", {{"idx", "5"}, {"db_idx", "1"}}), "0|1");
  }
  EXPECT_EQ(post("tuto_add_req", {{"idx", "1"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(basic_list(TUTORIALS), tutorials + "|99|1");
  EXPECT_EQ(post("tuto_get_req", {{"db_idx", "1"}}), "0|1|" + tutorials + "|99|1|end");
  EXPECT_EQ(post("story_get_req", {{"db_idx", "1"}}), "0|1|0|1|5|end");
  EXPECT_EQ(basic_list(STORIES), "0|1|5");
  EXPECT_EQ(violations_text(), "");
}

// Placements change the slots of one set (hero -1 clears one), the current
// set is the scene's, and an unequip takes the heroes out of the set.
TEST_F(player_db_http, parties_keep_their_placements_and_current_sets) {
  // The fixtures' set 1 holds the seven heroes, set 0 (current) heroes 31 and 3.
  const std::string set_1 = "2|1|0|31|2|1|1|3|2|1|2|0|2|1|3|1|2|1|5|2|2|1|6|4|2|1|7|7";
  EXPECT_EQ(post("party_get3_req", {{"scene", "-1"}, {"db_idx", "1"}}), "0|1|-1|" + set_1 + "|2|0|4|31|2|0|1|3|end|end|2|0|end");
  EXPECT_EQ(post("party_set3_req", {{"dungeon", "2"}, {"set", "0"}, {"is_guild", "0"}, {"db_idx", "1"},
                                    {"party_list", "4|-1,5|3"}, {"joker_list", "0|31"}}),
            "0|1");
  EXPECT_EQ(post("party_set_set_req", {{"dungeon", "2"}, {"set", "1"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(post("party_get3_req", {{"scene", "2"}, {"db_idx", "1"}}),
            "0|1|2|" + set_1 + "|2|0|1|3|2|0|5|3|end|2|0|0|31|end|2|1|end");
  EXPECT_EQ(post("party_unequip_req", {{"hero_list", "3"}, {"dungeon", "2"}, {"set", "0"}, {"unequip_party", "1"},
                                       {"unequip_equipment", "1"}, {"unequip_soldier", "1"}, {"db_idx", "1"}}),
            "0|1");
  EXPECT_EQ(basic_list(PARTY), set_1) << "hero 3 left both of his slots of set 0";
  EXPECT_EQ(basic_list(PARTY_SETS), "2|1");
  EXPECT_EQ(post("party_get3_req", {{"scene", "5"}, {"db_idx", "1"}}), "0|1|5|end|end|end");
  EXPECT_EQ(violations_text(), "");
}

// A load fills the set of the scene asked with the heroes, items and
// soldiers sent (its earlier heroes leave it) and answers that set and that
// scene; the scene loaded from keeps its own.
TEST_F(player_db_http, a_party_load_fills_the_set_and_scene_asked_and_leaves_the_source_as_it_was) {
  const std::string stage_parties = post("party_get3_req", {{"scene", "2"}, {"db_idx", "1"}});
  const std::string seeded_slots = "2|0|0|0|2|2|1|0|1|6";
  ASSERT_EQ(post("soldier_equip_get_req", {{"db_idx", "1"}}), "0|1|" + seeded_slots + "|end");
  // The client leaves an empty list out.
  const auto load = [&](const std::string& in_party, const std::string& in_wear, const std::string& in_soldiers) {
    form fields = {{"scene", "7"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "1"}, {"db_idx", "1"},
                   {"party_list", in_party}};
    if (!in_wear.empty()) fields.push_back({"equipment_list", in_wear});
    if (!in_soldiers.empty()) fields.push_back({"soldier_list", in_soldiers});
    fields.insert(fields.end(), {{"card_list", "0|0"}, {"hero_list", "31,3"}});
    return post("party_load3_req", fields);
  };
  // Hero 31's stage tactics come along; hero 5, not loaded, keeps his arena rule.
  const std::string arena_tactics = "7|5|2|1|9|7|31|0|0|18|7|31|5|0|26|end";
  EXPECT_EQ(load("4|31,1|3", "31|2|1", "3|0|0|2"), "0|1|7|0|7|0|4|31|7|0|1|3|end|end|7|31|2|1|end|7|3|0|0|2|end|7|0|0|0|end|" + arena_tactics);
  // Again with one hero: the set holds him alone; the scene keeps what the first load put on.
  EXPECT_EQ(load("0|0", "", ""), "0|1|7|0|7|0|0|0|end|end|7|31|2|1|end|7|3|0|0|2|end|7|0|0|0|end|" + arena_tactics);
  EXPECT_EQ(post("party_get3_req", {{"scene", "2"}, {"db_idx", "1"}}), stage_parties);
  EXPECT_EQ(post("soldier_equip_get_req", {{"db_idx", "1"}}), "0|1|" + seeded_slots + "|7|3|0|0|2|end")
      << "soldier 0 stands in the stage scene still";
  EXPECT_EQ(post("equipment_equip_get_req", {{"db_idx", "1"}}), "0|1|7|31|2|1|end");
  EXPECT_EQ(violations_text(), "");
}

// A set loaded into another scene's set: the party and jokers placed anew,
// what was sent worn and led in the scene (the scene's other heroes and
// another scene keep theirs), and the deck when one was read; the answer is
// the rebuilt rows.
TEST_F(player_db_http, a_party_load_rebuilds_the_set_and_the_scene) {
  stop();
  start(false);
  ASSERT_EQ(post("equipment_equip_set_req", {{"dungeon", "16"}, {"hero", "7"}, {"type", "0"}, {"inven", "5"}}), "0|1");
  ASSERT_EQ(post("equipment_equip_set_req", {{"dungeon", "2"}, {"hero", "0"}, {"type", "1"}, {"inven", "3"}}), "0|1");
  const form from_the_stages = {{"scene", "16"},         {"set", "0"},
                                {"scene_from", "2"},     {"is_card_load", "1"},
                                {"party_list", "4|31,1|3"}, {"joker_list", "0|0"},
                                {"equipment_list", "31|0|2"}, {"soldier_list", "3|0|1|6"},
                                {"card_list", "0|0,4|2"}};
  EXPECT_EQ(post("party_load3_req", from_the_stages),
            "0|1|16|0|16|0|4|31|16|0|1|3|end|16|0|0|0|end|16|7|0|5|16|31|0|2|end|16|3|0|1|6|end|16|0|0|0|16|0|4|2|end|end");
  EXPECT_EQ(post("party_get3_req", {{"scene", "16"}}), "0|1|16|16|0|4|31|16|0|1|3|end|16|0|0|0|end|end");
  EXPECT_EQ(basic_list(WEAR), "2|0|1|3|16|7|0|5|16|31|0|2") << "hero 7, not loaded, keeps his item";
  EXPECT_EQ(basic_list(SOLDIER_SLOTS), "2|0|0|0|2|2|1|0|1|6|16|3|0|1|6");
  EXPECT_EQ(basic_list(DECKS), "2|0|0|0|2|0|1|1|2|0|4|2|16|0|0|0|16|0|4|2");
  // Loaded again with no lists and no deck: the set made anew, the wear, slots and deck kept.
  EXPECT_EQ(post("party_load3_req", {{"scene", "16"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "0"},
                                     {"party_list", "0|7"}}),
            "0|1|16|0|16|0|0|7|end|end|16|7|0|5|16|31|0|2|end|16|3|0|1|6|end|16|0|0|0|16|0|4|2|end|end");
  EXPECT_EQ(basic_list(WEAR), "2|0|1|3|16|7|0|5|16|31|0|2");
  EXPECT_EQ(violations_text(), "");
}

// A rule set is kept, replacing the one at its order; the refetch, the
// basic-info download and a party load into another scene answer it.
TEST_F(player_db_http, tactics_rules_are_kept_and_follow_a_party_load) {
  const std::string seeded = "2|31|0|0|18|2|31|5|0|26|7|5|2|1|9";
  EXPECT_EQ(post("tactics_get_req", {{"db_idx", "1"}}), "0|1|" + seeded + "|end");
  const auto set = [&](const char* in_scene, const char* in_hero, const char* in_action, const char* in_order,
                       const char* in_type) {
    return post("tactics_set_req", {{"dungeon", in_scene}, {"hero", in_hero}, {"action", in_action},
                                    {"order", in_order}, {"type", in_type}, {"db_idx", "1"}});
  };
  ASSERT_EQ(set("2", "31", "0", "0", "20"), "0|1");
  ASSERT_EQ(set("16", "3", "2", "1", "9"), "0|1");
  ASSERT_EQ(set("2", "31", "0", "4", "1"), "0|1");
  EXPECT_EQ(basic_list(TACTICS), "2|31|0|0|20|2|31|0|4|1|2|31|5|0|26|7|5|2|1|9|16|3|2|1|9");
  EXPECT_EQ(post("tactics_get_req", {{"db_idx", "1"}}), "0|1|" + basic_list(TACTICS) + "|end");
  // The dungeon's set takes hero 31's stage rules; hero 3 had none there, so his dungeon rule goes.
  EXPECT_EQ(post("party_load3_req", {{"scene", "16"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "0"},
                                     {"db_idx", "1"}, {"party_list", "0|31,1|3"}, {"hero_list", "31,3"}}),
            "0|1|16|0|16|0|0|31|16|0|1|3|end|end|end|end|end|16|31|0|0|20|16|31|0|4|1|16|31|5|0|26|end");
  EXPECT_EQ(basic_list(TACTICS), "2|31|0|0|20|2|31|0|4|1|2|31|5|0|26|7|5|2|1|9|16|31|0|0|20|16|31|0|4|1|16|31|5|0|26")
      << "the stage scene keeps its rules";
  EXPECT_EQ(violations_text(), "");
}

// A player joins one guild team once, at grade 0, with its join reward.
TEST_F(player_db_http, a_guild_team_is_joined_once) {
  const form join = {{"guild", "1"}, {"reward_type", "0"}, {"reward_index", "3"}, {"reward_value", "30"}, {"db_idx", "1"}};
  EXPECT_EQ(basic_list(GUILD_TEAM), "-1|-1");
  EXPECT_EQ(post("guild_register2_req", join), "0|1|1|0");
  EXPECT_EQ(post("guild_register2_req", join), "0|0");
  EXPECT_EQ(basic_list(GUILD_TEAM), "1|0");
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "0"}, {"index", "3"}, {"db_idx", "1"}}), "0|1|0|0|3|150|end");
  EXPECT_EQ(violations_text(), "guild_register2_req: refused: guild team 1 joined already\n");
}

// A mission's counter grows with the reports; a reached level's take
// raises the level and grants its reward, a daily one once, until the day
// turns and the daily missions start again.
TEST_F(player_db_http, missions_count_take_their_rewards_and_the_day_turns) {
  use_data_dir();
  const auto stones = [&] { return post("goods_each_get2_req", {{"type", "0"}, {"index", "1"}, {"db_idx", "1"}}); };
  const form take = {{"idx", "0"}, {"level", "1"}, {"complete_value", "5"}, {"reward_type", "0"},
                     {"reward_index", "1"}, {"reward_value", "50"}, {"db_idx", "1"}};
  EXPECT_EQ(post("mission_update_req", {{"idx", "0"}, {"value", "5"}, {"is_add", "1"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(post("mission_take_req", take), "0|1|0|1");
  EXPECT_EQ(post("mission_take_req", take), "0|0") << "level 1 is taken";
  EXPECT_EQ(stones(), "0|1|0|0|1|1550|end");
  EXPECT_EQ(post("mission_get_req", {{"db_idx", "1"}}), "0|1|0|2|5|end");
  const form daily_take = {{"idx", "0"}, {"complete_value", "5"}, {"reward_type", "0"}, {"reward_index", "1"},
                           {"reward_value", "10"}, {"db_idx", "1"}};
  EXPECT_EQ(post("mission_daily_update_req", {{"idx", "0"}, {"value", "2"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(post("mission_daily_take_req", daily_take), "0|1|0");
  EXPECT_EQ(post("mission_daily_take_req", daily_take), "0|0");
  EXPECT_EQ(stones(), "0|1|0|0|1|1560|end");
  EXPECT_EQ(basic_list(DAILY_MISSIONS), "0|5|1");
  EXPECT_EQ(basic_list(MISSIONS), "0|2|5");
  EXPECT_EQ(post("mission_daily_refresh_req", {{"db_idx", "1"}}).substr(0, 4), "0|0|");
  EXPECT_EQ(pragma(data_dir_ + "/" + PLAYER_DB_FILE, "UPDATE meta SET value = '0' WHERE key = 'mission_day'"), "");
  EXPECT_EQ(post("mission_daily_refresh_req", {{"db_idx", "1"}}).substr(0, 4), "0|1|") << "a new day";
  EXPECT_EQ(post("mission_daily_get_req", {{"db_idx", "1"}}), "0|1|end");
  EXPECT_EQ(violations_text(),
            "mission_take_req: refused: mission 0 not at level 1\n"
            "mission_daily_take_req: refused: daily mission 0 taken already\n");
}

// The ten random additions of a soldier form, all zero.
form no_additions() {
  form out;
  for (const char* name : {"atk", "atk_inc", "def", "def_inc", "s_atk", "s_atk_inc", "s_def", "s_def_inc", "hp", "hp_inc"})
    out.push_back({name, "0"});
  return out;
}

// A soldier bought, grown, changed and placed, then sold: his price and
// costs come off the goods, the sale's gold comes in and his slot empties.
TEST_F(player_db_http, a_soldiers_life_is_kept_and_paid_for) {
  const auto gold = [&] { return post("goods_each_get2_req", {{"type", "0"}, {"index", "0"}, {"db_idx", "1"}}); };
  form buy = {{"type", "0"}, {"inven", "5"}, {"idx", "0"}, {"cost", "1000"}};
  for (const auto& field : no_additions()) buy.push_back(field);
  buy.insert(buy.end(),
             {{"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "1000"}, {"is_force", "0"}, {"db_idx", "1"}});
  buy[4].second = "12";  // the attack it rolled
  EXPECT_EQ(post("soldier_add2_req", buy), "0|1|0|0");
  EXPECT_EQ(post("soldier_exp_add_req", {{"inven", "5"}, {"exp", "30"}, {"cost", "1050"}, {"goods_type", "0"},
                                         {"goods_index", "0"}, {"db_idx", "1"}}),
            "0|1|5|30|0|0");
  form change = {{"inven", "5"}, {"idx_from", "0"}, {"idx_to", "1"}};
  for (const auto& field : no_additions()) change.push_back(field);
  change.insert(change.end(), {{"goods1_type", "0"}, {"goods1_index", "0"}, {"goods1_value", "3500"},
                               {"goods2_type", "16"}, {"goods2_index", "0"}, {"goods2_value", "0"}, {"db_idx", "1"}});
  EXPECT_EQ(post("soldier_job_change_req", change), "0|1|1");
  EXPECT_EQ(post("soldier_transcedence_add_req", {{"inven", "5"}, {"goods_list", "0|3|100,16|2|0"}, {"db_idx", "1"}}),
            "0|1|5|1");
  EXPECT_EQ(gold(), "0|1|0|0|0|9450|end");
  std::string soldiers = basic_list(SOLDIERS);
  EXPECT_NE(soldiers.find("5|1|30|1000|0|0|0|0|0|0|0|0|0|0|0|1"), std::string::npos) << soldiers;
  EXPECT_EQ(post("soldier_get2_req", {{"db_idx", "1"}}), "0|1|" + soldiers + "|end");
  // In hero 31's first slot of the stage scene, then moved to cell 4.
  EXPECT_EQ(post("soldier_equip_set_req",
                 {{"dungeon", "2"}, {"hero", "31"}, {"slot", "0"}, {"inven", "5"}, {"pos", "2"}, {"db_idx", "1"}}),
            "0|1");
  EXPECT_EQ(post("soldier_pos_set_req", {{"dungeon", "2"}, {"hero", "31"}, {"slot", "0"}, {"pos", "4"}, {"db_idx", "1"}}),
            "0|1");
  // Beside the fixtures' soldiers 0 and 1 in the first slots of heroes 0 and 1.
  const std::string seeded = "2|0|0|0|2|2|1|0|1|6";
  EXPECT_EQ(post("soldier_equip_get_req", {{"db_idx", "1"}}), "0|1|" + seeded + "|2|31|0|5|4|end");
  EXPECT_EQ(post("soldier_sell_req", {{"inven_list", "5"}, {"goods_type", "0"}, {"goods_index", "0"},
                                      {"goods_value", "600"}, {"db_idx", "1"}}),
            "0|1|0|0");
  EXPECT_EQ(basic_list(SOLDIER_SLOTS), seeded + "|2|31|0|-1|4") << "the slot empty, its cell kept";
  EXPECT_EQ(basic_list(SOLDIERS).find("5|1|"), std::string::npos);
  EXPECT_EQ(gold(), "0|1|0|0|0|10050|end");
  EXPECT_EQ(violations_text(), "");
}

// One step of a card's life: the request, its answer, and one list of the
// basic-info download after it.
struct list_step {
  const char* name;
  form fields;
  const char* answer;
  size_t list;
  const char* rows;
};

// Cards picked, added, repaired, locked, seen, reinforced and taken apart,
// the slots bought and the decks changed: each step kept and paid for, a
// refused one writing nothing; the gets answer what the download holds.
TEST_F(player_db_http, cards_and_decks_are_kept_and_paid_for) {
  stop();
  start(false);
  const std::string seeded_cards = "0|0|1|0|0|0|1|2|0|0|1|1|2|3|2|0|0|0";
  const std::string seeded_abilities = "0|0|914|0.15|1|3|10|1|0|0|0.3|1|3|10";
  EXPECT_EQ(post("card_get4_req"), "0|1|" + seeded_cards + "|end|" + seeded_abilities + "|end|2|0.3|0.4|0.3|0.4|0.6|end");
  EXPECT_EQ(post("card_equip_get3_req", {{"scene", "-1"}}), "0|1|-1|2|0|0|0|2|0|1|1|2|0|4|2|end|2|0|end");
  const std::vector<list_step> steps = {
      {"card_pick3_req",
       {{"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "200"}, {"card_list", "3|5,4|41"},
        {"ability_list", "3|5|0|12|0.5|1|0|0"}, {"stat_summoner", "4|41|0.1|0.2|0.3|0.4|0.5"}},
       "0|1|0|1", CARDS, "0|0|1|0|0|0|1|2|0|0|1|1|2|3|2|0|0|0|3|5|0|0|0|1|4|41|0|0|0|1"},
      {"card_add2_req", {{"card_list", "5|0"}, {"is_force", "0"}, {"ability_list", "5|0|0|914|0.1|1|3|10"}}, "0|1",
       CARD_ABILITIES, "0|0|914|0.15|1|3|10|1|0|0|0.3|1|3|10|3|0|12|0.5|1|0|0|5|0|914|0.1|1|3|10"},
      {"card_update_req", {{"stat_summoner", "4|41|0.2|0.2|0.3|0.4|0.5"}}, "0|1", CARD_SUMMONERS,
       "2|0.3|0.4|0.3|0.4|0.6|4|0.2|0.2|0.3|0.4|0.5"},
      {"card_lock_set_req", {{"inven", "0"}, {"lock", "1"}}, "0|1", CARDS,
       "0|0|1|0|1|0|1|2|0|0|1|1|2|3|2|0|0|0|3|5|0|0|0|1|4|41|0|0|0|1|5|0|0|0|0|1"},
      {"card_new_set_req", {{"idx", "1"}}, "0|1", CARDS,
       "0|0|1|0|1|0|1|2|0|0|1|0|2|3|2|0|0|0|3|5|0|0|0|1|4|41|0|0|0|1|5|0|0|0|0|1"},
      {"card_reinforcement_req", {{"inven", "2"}, {"succ", "1"}, {"goods_list", "0|0|5000,0|1|100"}}, "0|1|2|3|0",
       GOODS, "0|0|10000|0|1|1200|0|3|120|0|4|5|12|2|3|21|0|1"},
      {"card_reinforcement_req", {{"inven", "2"}, {"succ", "0"}, {"goods_list", "0|0|5000"}}, "0|1|2|3|1", CARDS,
       "0|0|1|0|1|0|1|2|0|0|1|0|2|3|3|1|0|0|3|5|0|0|0|1|4|41|0|0|0|1|5|0|0|0|0|1"},
      // Card 1 moved from slot 1 to the empty slot 3.
      {"card_equip_set2_req", {{"dungeon", "2"}, {"set", "0"}, {"is_guild", "0"}, {"equip_list", "3|1,1|-1"}}, "0|1",
       DECKS, "2|0|0|0|2|0|3|1|2|0|4|2"},
      // Card 5 is a second copy of card 0's catalogue card, which slot 0 holds.
      {"card_equip_set2_req", {{"dungeon", "2"}, {"set", "0"}, {"is_guild", "0"}, {"equip_list", "2|5"}}, "0|0", DECKS,
       "2|0|0|0|2|0|3|1|2|0|4|2"},
      {"card_equip_set_auto_req", {{"dungeon", "16"}, {"set", "1"}, {"slot_list", "0|3,4|4"}}, "0|1", DECKS,
       "2|0|0|0|2|0|3|1|2|0|4|2|16|1|0|3|16|1|4|4"},
      {"card_equip_set_set_req", {{"dungeon", "16"}, {"set", "1"}}, "0|1", DECK_SETS, "2|0|16|1"},
      {"card_equip_unequip_all_req", {{"inventory_index", "3"}}, "0|1", DECKS, "2|0|0|0|2|0|3|1|2|0|4|2|16|1|4|4"},
      // Taken apart with their values and out of their decks, for the ingredients.
      {"card_disassemble3_req", {{"inven_list", "2,4"}, {"goods_list", "15|0|3,0|0|1000"}}, "0|1", DECKS,
       "2|0|0|0|2|0|3|1"},
      {"card_inventory_add_req", {}, "0|1|140", GOODS, "0|0|6000|0|1|800|0|3|120|0|4|5|12|2|3|15|0|3|21|0|1"},
  };
  for (const list_step& step : steps) {
    EXPECT_EQ(post(step.name, step.fields), step.answer) << step.name;
    EXPECT_EQ(basic_list(step.list), step.rows) << step.name;
  }
  EXPECT_EQ(basic_list(CARD_SUMMONERS), "") << "the monster cards' ratios went with them";
  EXPECT_EQ(basic_list(CARD_SLOTS), "140");
  EXPECT_EQ(post("card_get4_req"), "0|1|" + basic_list(CARDS) + "|end|" + basic_list(CARD_ABILITIES) + "|end|end");
  EXPECT_EQ(post("card_equip_get3_req", {{"scene", "16"}}), "0|1|16|end|16|1|end");
  EXPECT_EQ(violations_text(), "card_equip_set2_req: refused: deck 2/0 holds card 0 twice\n");
}

// Recipes got become jobs; items placed in their slots and goods are
// consumed by a take within the job's maximum, for the recipe's reward.
TEST_F(player_db_http, object_making_keeps_its_jobs_and_takes_pay_for_the_reward) {
  use_data_dir();
  without_seeded_jobs(false);
  EXPECT_EQ(post("obj_make_get2_req"), "0|1|end|end");
  const std::vector<list_step> steps = {
      {"obj_make_add_req", {{"idx", "0"}, {"count_max", "3"}, {"hour", "72"}}, "0|1|259200|0", OBJ_MAKE,
       "0|0|3|259200|1"},
      {"obj_make_add_req", {{"idx", "1"}, {"count_max", "-1"}, {"hour", "0"}}, "0|1|-999999999|1", OBJ_MAKE,
       "0|0|3|259200|1|1|0|-1|-999999999|1"},
      {"obj_make_new_set_req", {{"idx", "0"}}, "0|1", OBJ_MAKE, "0|0|3|259200|0|1|0|-1|-999999999|1"},
      {"obj_make_count_max_set_req", {{"idx", "1"}, {"count_max", "5"}}, "0|1", OBJ_MAKE,
       "0|0|3|259200|0|1|0|5|-999999999|1"},
      {"obj_make_equipment_set_req", {{"idx", "0"}, {"slot", "0"}, {"equipment_inven", "3"}}, "0|1|3", OBJ_MAKE_SLOTS,
       "0|0|3"},
      // An item stands in one slot of a job: placed in slot 1 it leaves slot 0.
      {"obj_make_equipment_set_req", {{"idx", "0"}, {"slot", "1"}, {"equipment_inven", "3"}}, "0|1|3", OBJ_MAKE_SLOTS,
       "0|1|3"},
      {"obj_make_equipment_set_req", {{"idx", "0"}, {"slot", "0"}, {"equipment_inven", "5"}}, "0|1|5", OBJ_MAKE_SLOTS,
       "0|0|5|0|1|3"},
      {"obj_make_equipment_set_req", {{"idx", "0"}, {"slot", "1"}, {"equipment_inven", "-1"}}, "0|1|-1",
       OBJ_MAKE_SLOTS, "0|0|5"},
      // Two makes of 1000 gold each, for 100 star stones each.
      {"obj_make_reward_take2_req",
       {{"idx", "1"}, {"reward_type", "0"}, {"reward_idx", "1"}, {"reward_value", "100"}, {"make_count", "2"},
        {"goods_list", "0|0|1000"}},
       "0|1|1|2", GOODS, "0|0|13000|0|1|1700|0|3|120|0|4|5|12|2|3|21|0|1"},
      // Item 5 consumed for a new item of equipment 5 at the next free place.
      {"obj_make_reward_take2_req",
       {{"idx", "0"}, {"reward_type", "3"}, {"reward_idx", "5"}, {"reward_value", "1"}, {"make_count", "1"}},
       "0|1|0|1", EQUIPMENT,
       "0|0|3|0|0|-1|0|1|1|0|0|1|-1|0|2|-1|0|0|0|1|1|3|3|0|0|0|-1|1|6|12|0|0|0|-1|0|7|5|0|0|0|-1|1"},
  };
  for (const list_step& step : steps) {
    EXPECT_EQ(post(step.name, step.fields), step.answer) << step.name;
    EXPECT_EQ(basic_list(step.list), step.rows) << step.name;
  }
  EXPECT_EQ(post("obj_make_get2_req"), "0|1|0|1|3|259200|0|1|2|5|-999999999|1|end|end");
  EXPECT_EQ(violations_text(), "");
}

// A made item costs its ingredients and gold, is kept as the client rolled
// it, and raises the making experience; a short ingredient makes nothing.
TEST_F(player_db_http, equipment_making_is_kept_and_paid_for) {
  stop();
  start(false);
  EXPECT_EQ(post("equipment_make_exp_get_req"), "0|1|120");
  const form make = {{"inven", "8"}, {"exp", "10"}, {"goods_list", "14|1|3,0|0|5000"}, {"equipment_list", "8|5|-1"},
                     {"stat_list", "8|5|0|60"}};
  EXPECT_EQ(post("equipment_make2_req", make), "0|0");
  ASSERT_EQ(post("goods_add2_req", {{"type", "14"}, {"idx", "1"}, {"value", "3"}, {"detail", "x"}}), "0|1|3|14|1");
  EXPECT_EQ(post("equipment_make2_req", make), "0|1|8");
  EXPECT_EQ(basic_list(GOODS), "0|0|10000|0|1|1500|0|3|120|0|4|5|12|2|3|14|1|0|21|0|1");
  // Made again at an index held now: refused, and the cost stays paid once.
  ASSERT_EQ(post("goods_add2_req", {{"type", "14"}, {"idx", "1"}, {"value", "3"}, {"detail", "x"}}), "0|1|3|14|1");
  EXPECT_EQ(post("equipment_make2_req", make), "0|0");
  EXPECT_EQ(basic_list(GOODS), "0|0|10000|0|1|1500|0|3|120|0|4|5|12|2|3|14|1|3|21|0|1");
  EXPECT_NE(basic_list(EQUIPMENT).find("|8|5|0|0|0|-1|1"), std::string::npos) << basic_list(EQUIPMENT);
  EXPECT_NE(basic_list(STATS).find("8|0|60"), std::string::npos) << basic_list(STATS);
  EXPECT_EQ(post("equipment_make_exp_get_req"), "0|1|130");
  EXPECT_EQ(violations_text(),
            "equipment_make2_req: refused: goods 14/1: holds 0, needs 3\n"
            "equipment_make2_req: refused: equipment 8 already held\n");
}

// A job's period counts down on the server too; one that ran out makes nothing.
TEST_F(player_db_http, an_object_making_period_runs_out) {
  use_data_dir();
  without_seeded_jobs(true);
  ASSERT_EQ(post("obj_make_add_req", {{"idx", "0"}, {"count_max", "3"}, {"hour", "72"}, {"db_idx", "1"}}),
            "0|1|259200|0");
  const auto set_back = [&](const char* in_seconds) {
    stop();
    pragma(data_dir_ + "/devserver.sqlite",
           (std::string("UPDATE obj_make SET counted_ms = counted_ms - ") + in_seconds + "000").c_str());
    start();
  };
  set_back("10");
  EXPECT_EQ(basic_list(OBJ_MAKE), "0|0|3|259190|1");
  set_back("259190");
  EXPECT_EQ(post("obj_make_get2_req", {{"db_idx", "1"}}), "0|1|0|0|3|0|1|end|end");
  EXPECT_EQ(post("obj_make_reward_take2_req", {{"idx", "0"}, {"reward_type", "0"}, {"reward_idx", "1"},
                                               {"reward_value", "1"}, {"make_count", "1"}, {"db_idx", "1"}}),
            "0|0");
  EXPECT_EQ(violations_text(), "obj_make_reward_take2_req: refused: recipe 0: its period ended\n");
}

// A stage held for the idle stay counts the time away, across restarts; the
// claim pays the gold and the experience once the player was away five
// minutes, and the time away starts again.
TEST_F(player_db_http, the_idle_stay_counts_the_time_away_and_pays_once) {
  use_data_dir();
  EXPECT_EQ(basic_list(OFFLINE_MODE), "-1|-1");
  const form claim = {{"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "900"}, {"db_idx", "1"},
                      {"exp_hero_list", "31|50,3|20"}, {"exp_soldier_list", "0|10"}};
  EXPECT_EQ(post("offline_mode_reward_take_req", claim), "0|0") << "no stage held";
  EXPECT_EQ(post("offline_mode_set_req", {{"stage_idx", "1"}, {"db_idx", "1"}}), "0|0") << "stage 1 at level 1";
  ASSERT_EQ(post("stage_clear3_req", {{"idx", "1"}, {"lv", "11"}, {"lv_reward", "1"}, {"goods_type", "0"},
                                      {"goods_index", "0"}, {"goods_value", "30"}, {"clear_time", "40"},
                                      {"db_idx", "1"}}),
            "0|1");
  EXPECT_EQ(post("offline_mode_set_req", {{"stage_idx", "1"}, {"db_idx", "1"}}), "0|1|1");
  EXPECT_EQ(basic_list(OFFLINE_MODE), "1|0");
  EXPECT_EQ(post("offline_mode_reward_take_req", claim), "0|0") << "away under five minutes";
  EXPECT_EQ(violations_text(),
            "offline_mode_reward_take_req: refused: no stage held for a stay\n"
            "offline_mode_set_req: refused: stage 1 at level 1, under 11\n"
            "offline_mode_reward_take_req: refused: away 0 s, under 300\n");
  stop();
  pragma(data_dir_ + "/devserver.sqlite", "UPDATE offline_mode SET set_ms = set_ms - 3600000");
  start();
  EXPECT_EQ(basic_list(OFFLINE_MODE), "1|3600");
  const std::string gold = post("goods_each_get2_req", {{"type", "0"}, {"index", "0"}, {"db_idx", "1"}});
  EXPECT_EQ(post("offline_mode_reward_take_req", claim), "0|1");
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "0"}, {"index", "0"}, {"db_idx", "1"}}), "0|1|0|0|0|15930|end")
      << "from " << gold;
  EXPECT_EQ(basic_list(HEROES).substr(0, 9), "31|170|1|") << "120 and 50";
  EXPECT_EQ(basic_list(SOLDIERS).substr(0, 9), "0|0|130|1") << "120 and 10";
  EXPECT_EQ(basic_list(OFFLINE_MODE), "1|0");
  EXPECT_EQ(post("offline_mode_reward_take_req", claim), "0|0") << "claimed already";
  EXPECT_EQ(violations_text(), "offline_mode_reward_take_req: refused: away 0 s, under 300\n");
}

// The stay's seconds passed, set through the control endpoint, count only
// for a stay held then: the returning player's stage 0 (level 12) held, an
// hour more away pays the claim; held anew, the time away starts at 0.
TEST_F(player_db_http, the_stay_seconds_passed_count_for_the_stay_held_then) {
  const auto pass = [this](const std::string& in_seconds) {
    ASSERT_EQ(client_->Post("/__state?key=stay_seconds_passed&value=" + in_seconds)->status, 200);
  };
  const form claim = {{"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "900"}, {"db_idx", "1"}};
  pass("3600");
  EXPECT_EQ(basic_list(OFFLINE_MODE), "-1|-1") << "no stay held";
  EXPECT_EQ(post("offline_mode_set_req", {{"stage_idx", "0"}, {"db_idx", "1"}}), "0|1|0");
  EXPECT_EQ(basic_list(OFFLINE_MODE), "0|0");
  pass("3600");
  EXPECT_EQ(basic_list(OFFLINE_MODE), "0|3600");
  EXPECT_EQ(post("offline_mode_reward_take_req", claim), "0|1");
  EXPECT_EQ(basic_list(OFFLINE_MODE), "0|0");
  pass("299");
  EXPECT_EQ(post("offline_mode_reward_take_req", claim), "0|0") << "under five minutes";
  EXPECT_EQ(violations_text(), "offline_mode_reward_take_req: refused: away 299 s, under 300\n");
}

// The time away runs on between two downloads with nothing written: a
// download in a later second counts it, though the lists kept between
// writes are not selected again.
TEST_F(player_db_http, the_time_away_runs_on_between_downloads) {
  EXPECT_EQ(post("offline_mode_set_req", {{"stage_idx", "0"}, {"db_idx", "1"}}), "0|1|0");
  EXPECT_EQ(basic_list(OFFLINE_MODE), "0|0");
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_NE(basic_list(OFFLINE_MODE), "0|0");
  EXPECT_EQ(basic_list(OFFLINE_MODE).substr(0, 2), "0|");
}

// A cure takes its price and leaves the listed heroes without injury; a
// hero not owned or not injured, or a price the player cannot pay, cures none.
// The catch-up's rewards come by mail, once.
TEST_F(player_db_http, the_catch_up_mails_its_rewards_once) {
  use_data_dir();
  stop();
  pragma(data_dir_ + "/devserver.sqlite", "UPDATE catch_up SET received = 0");
  start();
  const std::string mail = post("message_box_get_req", {{"db_idx", "1"}});
  const form claim = {{"reward_list", "0|0|1500,0|1|20"}, {"db_idx", "1"}};
  EXPECT_EQ(post("stage_reward11_receive_req", claim), "0|1");
  EXPECT_EQ(basic_list(CATCH_UP), "1");
  const std::string after = post("message_box_get_req", {{"db_idx", "1"}});
  EXPECT_EQ(after.substr(0, mail.size() - 3), mail.substr(0, mail.size() - 3)) << "the letters held stay first";
  EXPECT_NE(after.find("|0|0|0|1500|"), std::string::npos) << after;
  EXPECT_NE(after.find("|0|0|1|20|end"), std::string::npos) << after;
  EXPECT_EQ(post("stage_reward11_receive_req", claim), "0|0");
  EXPECT_EQ(post("message_box_get_req", {{"db_idx", "1"}}), after);
  EXPECT_EQ(violations_text(), "stage_reward11_receive_req: refused: catch-up received already\n");
}

TEST_F(player_db_http, an_injury_cure_is_paid_for_and_kept) {
  use_data_dir();
  stop();
  pragma(data_dir_ + "/devserver.sqlite", "UPDATE hero SET injury = 900 WHERE idx IN (31, 3)");
  start();
  const auto cure = [&](const char* in_price, const char* in_heroes) {
    return post("injury_cure_req", {{"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", in_price},
                                    {"db_idx", "1"}, {"hero_list", in_heroes}});
  };
  const std::string injured = basic_list(HEROES);
  EXPECT_EQ(cure("25", "31,0"), "0|0");
  EXPECT_EQ(cure("25", "9"), "0|0");
  EXPECT_EQ(cure("1501", "31"), "0|0");
  EXPECT_EQ(basic_list(HEROES), injured);
  EXPECT_EQ(cure("50", "31,3"), "0|1");
  EXPECT_EQ(basic_list(HEROES).substr(0, 36), "31|120|1|0|0|0|0|-1|0|3|40|2|0|0|0|0");
  EXPECT_NE(basic_list(HEROES).find("3|40|2|0|0|0|0|-1|1"), std::string::npos) << basic_list(HEROES);
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "0"}, {"index", "1"}, {"db_idx", "1"}}), "0|1|0|0|1|1450|end");
  EXPECT_EQ(violations_text(),
            "injury_cure_req: refused: hero 0 not injured\n"
            "injury_cure_req: refused: hero 9 not owned\n"
            "injury_cure_req: refused: goods 0/1: holds 1500, needs 1501\n");
}

// A trophy bought for its price or received for nothing, then a level more
// for its cost: each kept and paid for, a repeat or a skipped level refused.
TEST_F(player_db_http, trophies_are_kept_and_paid_for) {
  stop();
  start(false);
  EXPECT_EQ(post("trophy_get_req"), "0|1|end");
  const form no_price = {{"goods_type", "-1"}, {"goods_index", "-1"}, {"goods_value", "-1"}};
  const auto with = [](form in_fields, const form& in_more) {
    in_fields.insert(in_fields.end(), in_more.begin(), in_more.end());
    return in_fields;
  };
  const std::vector<list_step> steps = {
      {"trophy_add_req", {{"idx", "2"}, {"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "1000"}}, "0|1|0|0",
       GOODS, "0|0|14000|0|1|1500|0|3|120|0|4|5|12|2|3|21|0|1"},
      {"trophy_add_req", with({{"idx", "5"}}, no_price), "0|1|-1|-1", TROPHIES, "2|1|5|1"},
      {"trophy_add_req", with({{"idx", "5"}}, no_price), "0|0", TROPHIES, "2|1|5|1"},
      {"trophy_lv_add_req", {{"idx", "2"}, {"lv", "2"}, {"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "1500"}},
       "0|1|2|2|0|0", GOODS, "0|0|12500|0|1|1500|0|3|120|0|4|5|12|2|3|21|0|1"},
      {"trophy_lv_add_req", with({{"idx", "2"}, {"lv", "4"}}, no_price), "0|0", TROPHIES, "2|2|5|1"},
  };
  for (const list_step& step : steps) {
    EXPECT_EQ(post(step.name, step.fields), step.answer) << step.name;
    EXPECT_EQ(basic_list(step.list), step.rows) << step.name;
  }
  EXPECT_EQ(post("trophy_get_req"), "0|1|2|2|5|1|end");
  EXPECT_EQ(violations_text(),
            "trophy_add_req: refused: trophy 5 owned already\n"
            "trophy_lv_add_req: refused: trophy 2 at level 2, not 3\n");
}

// Reward boxes opened when their wait ran out or at once for their keys,
// cleaned away, added with their grade's wait and slots bought: each kept
// and paid for; a box opened before its wait ran out is refused.
TEST_F(player_db_http, reward_boxes_wait_open_and_are_kept) {
  use_data_dir();
  const auto with_db = [](form in_fields) {
    in_fields.push_back({"db_idx", "1"});
    return in_fields;
  };
  const auto open = [](const char* in_slot, const char* in_direct, const char* in_key) {
    return form{{"inven", in_slot}, {"is_direct", in_direct}, {"goods_type", "12"}, {"goods_index", in_key},
                {"goods_value", "1"}};
  };
  const auto add = [](const char* in_slot, const char* in_grade, const char* in_minutes) {
    return form{{"inven", in_slot}, {"idx", in_grade}, {"min", in_minutes}, {"is_force", "0"}};
  };
  EXPECT_EQ(post("reward_box_get_req", with_db({})), "0|1|0|0|1800|0|1|1|0|0|2|2|0|1|end");
  const std::vector<list_step> steps = {
      {"reward_box_receive3_req", open("0", "0", "0"), "0|0", BOXES, "0|0|1800|0|1|1|0|0|2|2|0|1"},
      {"reward_box_receive3_req", open("1", "0", "1"), "0|1|1|0", BOXES, "0|0|1800|0|1|1|0|1|2|2|0|1"},
      {"reward_box_clean_req", {}, "0|1", BOXES, "0|0|1800|0"},
      {"reward_box_add2_req", add("1", "3", "720"), "0|1|1|43200", BOXES, "0|0|1800|0|1|3|43200|0"},
      {"reward_box_add2_req", add("2", "5", "-1"), "0|1|2|999999", BOXES, "0|0|1800|0|1|3|43200|0|2|5|999999|0"},
      {"reward_box_receive3_req", open("2", "0", "2"), "0|0", BOXES, "0|0|1800|0|1|3|43200|0|2|5|999999|0"},
      // A key of grade 2 (three held) opens it at once.
      {"reward_box_receive3_req", open("2", "1", "2"), "0|1|2|1", GOODS, "0|0|15000|0|1|1500|0|3|120|0|4|5|12|2|2|21|0|1"},
      {"reward_box_inventory_add_req", {}, "0|1|24", GOODS, "0|0|15000|0|1|1200|0|3|120|0|4|5|12|2|2|21|0|1"},
  };
  for (const list_step& step : steps) {
    EXPECT_EQ(post(step.name, with_db(step.fields)), step.answer) << step.name;
    EXPECT_EQ(basic_list(step.list), step.rows) << step.name;
  }
  EXPECT_EQ(basic_list(BOX_SLOTS), "24");
  EXPECT_EQ(violations_text(),
            "reward_box_receive3_req: refused: reward box 0 waits 1800 s\n"
            "reward_box_receive3_req: refused: reward box 2 waits for keys\n");
  // Half an hour later, box 0 has waited its 1800 s and box 1 has 41400 s to go.
  stop();
  pragma(data_dir_ + "/" + PLAYER_DB_FILE, "UPDATE reward_box SET added_at = added_at - 1800");
  start();
  EXPECT_EQ(post("reward_box_get_req", with_db({})), "0|1|0|0|0|0|1|3|41400|0|2|5|999999|1|end");
  EXPECT_EQ(post("reward_box_receive3_req", with_db(open("0", "0", "0"))), "0|1|0|0");
  EXPECT_EQ(violations_text(), "");
}

// Each watch pays by mail the reward the table names for its number in the
// day, after the cooldown of the watch before; the table's last row ends
// the day's watches, and a new UTC day starts from none.
TEST_F(player_db_http, advertisement_watches_are_counted_paid_by_mail_and_cooled_down) {
  use_data_dir();
  const std::string file = data_dir_ + "/" + PLAYER_DB_FILE;
  const form plain = {{"db_idx", "1"}};
  const auto cooled = [&] { pragma(file, "UPDATE meta SET value = '0' WHERE key = 'ad_ready_at'"); };
  EXPECT_EQ(post("ad_refresh_req", plain).substr(0, 8), "0|1|2|0|") << "the fixtures' two watches, no cooldown";
  EXPECT_EQ(post("ad_watch3_req", plain), "0|1|3|90");
  EXPECT_EQ(post("ad_refresh_req", plain).substr(0, 6), "0|1|3|");
  EXPECT_EQ(post("ad_watch3_req", plain), "0|0") << "within the cooldown";
  ASSERT_EQ(server_->violations().size(), 1u);
  EXPECT_EQ(server_->violations()[0].problem.rfind("refused: advertisement cooldown: ", 0), 0u)
      << server_->violations()[0].problem;
  for (const char* watched : {"0|1|4|90", "0|1|5|90", "0|0"}) {
    cooled();
    EXPECT_EQ(post("ad_watch3_req", plain), watched);
  }
  EXPECT_EQ(server_->violations().back().problem, "refused: advertisement watches used up today");
  // Watch 3 a free hero pick, 4 gold 2000, 5 twenty star stones.
  const std::string mail = post("message_box_get_req", plain);
  EXPECT_NE(mail.find("|14|0|2|0|1|15|0|0|0|2000|16|0|0|1|20|end"), std::string::npos) << mail;
  pragma(file, "UPDATE meta SET value = value - 1 WHERE key = 'ad_day'");
  EXPECT_EQ(post("ad_refresh_req", plain).substr(0, 8), "0|1|0|0|") << "a new day";
  EXPECT_EQ(post("ad_watch3_req", plain), "0|1|1|90");
}

// A review is the player's under his nickname; his likes move its counts
// and the average score is the reviews'.
TEST_F(player_db_http, reviews_likes_and_the_score_are_kept) {
  const auto page = [&] { return post("hero_review_get_req", {{"idx", "31"}, {"str_time", "9999-12-31"}, {"limit", "20"}}); };
  const auto fields = [](const std::string& in_answer) { return split_text(in_answer, '|'); };
  EXPECT_EQ(post("hero_review_set_req", {{"idx", "31"}, {"score", "4"}, {"str", "Holds the line"}}), "0|1");
  // The player's own review first (the newest), then the fixture's three, then the likes.
  std::vector<std::string> review = fields(page());
  ASSERT_EQ(review.size(), 35u) << page();
  EXPECT_EQ(std::vector<std::string>(review.begin(), review.begin() + 9),
            (std::vector<std::string>{"0", "1", "31", PLAYER, "tester", "4", "0", "0", "Holds the line"}));
  EXPECT_EQ(post("hero_review_like_set_req", {{"review_uid", PLAYER}, {"idx", "31"}, {"type", "1"}}), "0|1");
  EXPECT_EQ(post("hero_review_like_set_req", {{"review_uid", PLAYER}, {"idx", "31"}, {"type", "2"}}), "0|1");
  review = fields(page());
  EXPECT_EQ(review[6] + "/" + review[7], "0/1") << "the like turned into an unlike";
  EXPECT_EQ(std::vector<std::string>(review.end() - 3, review.end()), (std::vector<std::string>{PLAYER, "2", "end"}));
  EXPECT_EQ(review[9].size(), std::string("2027-01-01 12:00:00").size()) << review[9];
  const std::string oldest = review[std::find(review.begin(), review.end(), "end") - review.begin() - 1];
  EXPECT_EQ(fields(post("hero_review_get_req", {{"idx", "31"}, {"str_time", oldest}, {"limit", "20"}})).size(), 9u)
      << "nothing older than the last listed: no review, the two likes";
  // The score request names no player.
  httplib::MultipartFormDataItems score = {{"idx", "31", "", ""}};
  auto res = client_->Post("/game1/handler/hero_review_score_get_req.php", score);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "0|1|31|3.75") << "the average of 4 and the fixture's 5, 4 and 2";
  EXPECT_EQ(violations_text(), "");
}

TEST_F(player_db_http, each_effect_is_kept_and_answered_by_the_gets) {
  // Downloaded first, so each list below is one the download kept and must select again.
  ASSERT_NE(basic_list(STATS).find("3|1|12"), std::string::npos) << basic_list(STATS);
  // Sell the shield D (inventory 3) for 250 gold.
  EXPECT_EQ(post("equipment_sell_req", {{"inven_list", "3"}, {"goods_type", "0"}, {"goods_index", "0"},
                                        {"goods_value", "250"}, {"db_idx", "1"}}),
            "0|1|0|0");
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "0"}, {"index", "0"}, {"db_idx", "1"}}), "0|1|0|0|0|15250|end");
  EXPECT_EQ(basic_list(EQUIPMENT).find("3|3|"), std::string::npos) << basic_list(EQUIPMENT);
  EXPECT_EQ(basic_list(STATS).find("3|1|12"), std::string::npos) << "its stats go with it";
  // Unlock the set ring (1), then wear it on hero 31's ring slot of the stage scene.
  EXPECT_EQ(post("equipment_lock_set_req", {{"inven", "1"}, {"lock", "0"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(post("equipment_equip_set_req",
                 {{"dungeon", "2"}, {"hero", "31"}, {"type", "2"}, {"inven", "1"}, {"db_idx", "1"}}),
            "0|1");
  EXPECT_EQ(post("equipment_equip_get_req", {{"db_idx", "1"}}), "0|1|2|31|2|1|end");
  EXPECT_NE(basic_list(EQUIPMENT).find("1|1|0|0|0|-1|0"), std::string::npos) << basic_list(EQUIPMENT);
  // A 200-stone pick of one item costs the stones and adds the item.
  EXPECT_EQ(post("equipment_pick3_req", {{"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "200"},
                                         {"equipment_list", "7|5|-1"}, {"db_idx", "1"}, {"stat_list", "7|5|0|40"}}),
            "0|1|0|1");
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "0"}, {"index", "1"}, {"db_idx", "1"}}), "0|1|0|0|1|1300|end");
  EXPECT_NE(basic_list(EQUIPMENT).find("7|5|0|0|0|-1|1"), std::string::npos);
  // Disassemble it into two equipment materials of grade D.
  EXPECT_EQ(post("equipment_disassemble2_req", {{"inven_list", "7"}, {"ingredient_list", "14|0|2"}, {"db_idx", "1"}}),
            "0|1");
  EXPECT_NE(basic_list(GOODS).find("14|0|2"), std::string::npos) << basic_list(GOODS);
  // Clear stage 1 at level 1 for 30 gold and 50 experience of hero 31; take letter 11 (100 gold).
  ASSERT_EQ(basic_list(HEROES).substr(0, 7), "31|120|");
  EXPECT_EQ(post("stage_clear3_req", {{"idx", "1"}, {"lv", "2"}, {"lv_reward", "1"}, {"goods_type", "0"},
                                      {"goods_index", "0"}, {"goods_value", "30"}, {"clear_time", "40"},
                                      {"db_idx", "1"}, {"exp_hero_list", "31|50"}}),
            "0|1");
  EXPECT_EQ(basic_list(STAGES), "0|12|11|40|1|2|1|40");
  EXPECT_EQ(basic_list(HEROES).substr(0, 7), "31|170|");
  EXPECT_EQ(post("message_box_take2_req", {{"msg_list", "11"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(post("message_box_get_req", {{"db_idx", "1"}}), "0|1|12|0|0|0|200|13|1|0|0|300|end");
  EXPECT_EQ(basic_list(MAIL_COUNT), "2");
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "0"}, {"index", "0"}, {"db_idx", "1"}}), "0|1|0|0|0|15380|end");
  // Korean, and the sound at 40 and 70.
  EXPECT_EQ(post("lang_set_req", {{"lang", "1"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(post("sound_set_req", {{"bgm", "40"}, {"fx", "70"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(basic_list(SETTINGS), "1|1|0|1|150|2|125|40|70|1|-1|0|1");
  EXPECT_EQ(violations_text(), "");
}

constexpr size_t DUNGEONS = 6;

// A dungeon refresh answer with its clock-driven seconds apart.
struct dungeon_refresh {
  std::string keys, entries;  // "scene|keys|..." and "count|max"
  int64_t passed = -1, to_key_reset = -1;
};
dungeon_refresh read_dungeon_refresh(const std::string& in_answer) {
  const answer_lists answer = split_answer(in_answer, 2);
  if (answer.head != std::vector<std::string>{"0", "1"} || answer.lists.size() != 3 ||
      answer.lists[1].size() != 3 || answer.lists[2].size() != 1)
    return {in_answer, "<malformed>"};
  std::string keys;
  for (const std::string& field : answer.lists[0]) keys += (keys.empty() ? "" : "|") + field;
  return {keys, answer.lists[1][0] + "|" + answer.lists[1][1], *parse_number(answer.lists[1][2]),
          *parse_number(answer.lists[2][0])};
}

// The dark eye period of an info answer: its stage, best seconds and taken
// flag, and apart the seconds the period runs and to its reset.
struct dark_eye_period {
  std::string state;
  int64_t runs = -1, to_reset = -1;
};
dark_eye_period read_dark_eye_period(const std::string& in_answer) {
  const std::vector<std::string> fields = split_text(in_answer, '|');
  if (fields.size() != 8 || fields[0] != "0" || fields[1] != "1" || fields[7] != "end") return {in_answer};
  return {fields[2] + "|" + fields[3] + "|" + fields[4], *parse_number(fields[5]), *parse_number(fields[6])};
}

// An account made and registered here plays a game of its own, seeded as a
// new player's: nothing of the returning player's is his, and what he does
// is not the returning player's. A reset forgets the account and its game.
TEST_F(player_db_http, an_account_made_here_plays_a_new_game_of_its_own) {
  const std::string NEWCOMER = "7";
  const std::string returning = post("basic_info_get15_req", {{"db_idx", "1"}});
  const auto make_account = [&] {
    post_as(NEWCOMER, "account_register_req");
    post_as(NEWCOMER, "register4_req", {{"version", "1.0.0"}, {"server_type", "0"}});
  };
  make_account();
  EXPECT_EQ(post_as(NEWCOMER, "basic_info_get15_req", {{"db_idx", "1"}}),
            *load_fixture(default_fixtures_dir(), "basic_info_get15_req_new_player"));
  EXPECT_EQ(post_as(NEWCOMER, "goods_add2_req",
                    {{"type", "0"}, {"idx", "0"}, {"value", "500"}, {"detail", "x"}, {"access_token", "t"},
                     {"db_idx", "1"}}),
            "0|1|500|0|0");
  EXPECT_EQ(post_as(NEWCOMER, "equipment_lock_set_req", {{"inven", "0"}, {"lock", "1"}, {"db_idx", "1"}}), "0|0")
      << "the returning player's shield is not his";
  // His dungeon entries and dark eye period are his own too.
  EXPECT_EQ(post_as(NEWCOMER, "dungeon_key_sub_req", {{"dungeon_index", "6"}, {"db_idx", "1"}}), "0|0");
  EXPECT_EQ(post_as(NEWCOMER, "dungeon_cooltime_sub_req", {{"dungeon_index", "6"}, {"db_idx", "1"}}), "0|1");
  EXPECT_EQ(read_dungeon_refresh(post_as(NEWCOMER, "dungeon_refresh_req", {{"dungeon_list", "6"}, {"db_idx", "1"}}))
                .entries,
            "4|5");
  EXPECT_EQ(post_as(NEWCOMER, "dark_eye_result_req", {{"idx", "22"}, {"clear_sec", "30"}, {"db_idx", "1"}}),
            "0|1|22|30|end");
  EXPECT_EQ(basic_list(GOODS, NEWCOMER), "0|0|500");
  EXPECT_EQ(basic_list(EQUIPMENT, NEWCOMER), "");
  EXPECT_TRUE(same_but_the_clock(post("basic_info_get15_req", {{"db_idx", "1"}}), returning));
  EXPECT_EQ(read_dungeon_refresh(post("dungeon_refresh_req", {{"dungeon_list", "6"}, {"db_idx", "1"}})).entries, "3|5");
  EXPECT_EQ(read_dark_eye_period(post("dark_eye_info_get_req", {{"db_idx", "1"}})).state, "-1|-1|0");
  EXPECT_EQ(violations_text(),
            "equipment_lock_set_req: refused: equipment 0 not held\n"
            "dungeon_key_sub_req: refused: dungeon 6 has no free key\n");

  ASSERT_TRUE(client_->Post("/__reset"));
  make_account();
  EXPECT_EQ(basic_list(GOODS, NEWCOMER), "") << "a new account starts afresh";
  EXPECT_EQ(violations_text(), "");
}

// Without the protocol check, so the database's own checks meet the bad input.
TEST_F(player_db_http, a_refused_request_answers_its_failure_writes_nothing_and_is_listed) {
  use_data_dir();
  without_seeded_jobs(false);
  std::vector<refusal_case> cases = {
      {"equipment_sell_req",
       {{"inven_list", "3,9"}, {"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "9"}},
       "equipment 9 not held"},
      {"equipment_sell_req",
       {{"inven_list", "1"}, {"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "9"}},
       "equipment 1 locked"},
      {"equipment_lock_set_req", {{"inven", "0"}, {"lock", "2"}}, "field \"lock\" out of range: 2"},
      {"equipment_lock_set_req", {{"lock", "1"}}, "missing field \"inven\""},
      {"equipment_equip_set_req", {{"dungeon", "2"}, {"hero", "31"}, {"type", "0"}, {"inven", "12"}},
       "equipment 12 not held"},
      {"equipment_equip_set_req", {{"dungeon", "2"}, {"hero", "31"}, {"type", "4"}, {"inven", "0"}},
       "field \"type\" out of range: 4"},
      {"equipment_pick3_req",
       {{"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "1501"}, {"equipment_list", "7|5|-1"}},
       "goods 0/1: holds 1500, needs 1501"},
      {"equipment_add2_req", {{"equipment_list", "0|5|-1"}, {"is_force", "0"}}, "equipment 0 already held"},
      {"equipment_disassemble2_req", {{"inven_list", "3"}, {"ingredient_list", "14|0"}},
       "field \"ingredient_list\" malformed: 14|0"},
      {"goods_sub_req", {{"type", "0"}, {"idx", "0"}, {"value", "15001"}, {"detail", "x"}},
       "goods 0/0: holds 15000, needs 15001"},
      {"goods_add2_req", {{"type", "0"}, {"idx", "0"}, {"value", "0"}}, "field \"value\" out of range: 0"},
      {"message_box_take2_req", {{"msg_list", "11,99"}}, "letter 99 not held"},
      {"stage_reward_receive2_req",
       {{"idx", "5"}, {"list_idx", "0"}, {"stage_lv", "1"}, {"reward_type", "0"}, {"reward_idx", "0"},
        {"reward_value", "10"}, {"appear_type", "0"}, {"is_received", "1"}},
       "stage 5 not played"},
      {"lang_set_req", {{"lang", "x"}}, "field \"lang\" out of range: x"},
      {"hero_star_add_req", {{"idx", "5"}, {"goods_list", "0|0|10,16|0|0"}}, "hero 5 not owned"},
      {"hero_awakening_add_req", {{"idx", "31"}, {"need_card", "1"}, {"goods_list", "0|1|10,16|1|0"}},
       "hero 31: holds 0 cards, needs 1"},
      {"hero_transcedence_add_req", {{"idx", "31"}, {"need_card", "0"}, {"goods_list", "0|3|121,16|2|0"}},
       "goods 0/3: holds 120, needs 121"},
      {"hero_pick2_req", {{"goods_type", "2"}, {"goods_index", "0"}, {"goods_value", "1"}, {"hero_list", "9"}},
       "goods 2/0: holds 0, needs 1"},
      {"hero_sync2_req",
       {{"idx", "31"}, {"exp", "0"}, {"star", "6"}, {"awake", "0"}, {"trans", "0"}, {"g_awake", "0"}, {"card", "0"}},
       "field \"star\" out of range: 6"},
      {"hero_compose_req", {{"goods_type", "0"}, {"goods_index", "3"}, {"goods_value", "100"}, {"card_list", "3|50"}},
       "hero 3: holds 0 cards, needs 50"},
      {"hero_review_like_set_req", {{"review_uid", "x"}, {"idx", "31"}, {"type", "1"}},
       "review of hero 31 by x not found"},
      {"soldier_lock_set_req", {{"inven", "9"}, {"lock", "1"}}, "soldier 9 not held"},
      {"tuto_add_req", {{"idx", "-1"}}, "field \"idx\" out of range: -1"},
      {"party_set3_req", {{"dungeon", "2"}, {"set", "0"}, {"is_guild", "0"}, {"party_list", "0|9"}}, "hero 9 not owned"},
      {"party_set_auto_req", {{"dungeon", "2"}, {"set", "0"}}, "missing field \"party_list\""},
      {"soldier_equip_set_req", {{"dungeon", "2"}, {"hero", "31"}, {"slot", "0"}, {"inven", "9"}, {"pos", "2"}},
       "soldier 9 not held"},
      {"soldier_sell_req", {{"inven_list", "0,9"}, {"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "6"}},
       "soldier 9 not held"},
      {"soldier_transcedence_add_req", {{"inven", "0"}, {"goods_list", "0|3|121,16|2|0"}},
       "goods 0/3: holds 120, needs 121"},
      {"soldier_equip_set_auto_req", {{"dungeon", "2"}, {"slot_list", "31|0|0"}}, "field \"slot_list\" malformed: 31|0|0"},
      {"card_lock_set_req", {{"inven", "9"}, {"lock", "1"}}, "card 9 not held"},
      {"card_disassemble3_req", {{"inven_list", "0,1"}, {"goods_list", "15|0|1"}}, "card 1 locked"},
      {"card_add2_req", {{"card_list", "0|5"}, {"is_force", "1"}}, "card 0 already held"},
      {"card_add2_req", {{"is_force", "1"}}, "missing field \"card_list\""},
      {"card_pick3_req", {{"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "1501"}, {"card_list", "3|5"}},
       "goods 0/1: holds 1500, needs 1501"},
      {"card_pick3_req",
       {{"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "1"}, {"card_list", "3|5"},
        {"ability_list", "3|5|0|12|x|1|0|0"}},
       "field \"ability_list\" malformed: 3|5|0|12|x|1|0|0"},
      {"card_update_req", {{"ability_list", "1|5|0|0|0.3|1|3|10"}}, "card 1 is of card 2, not 5"},
      {"card_reinforcement_req", {{"inven", "0"}, {"succ", "1"}, {"goods_list", "0|0|15001"}},
       "goods 0/0: holds 15000, needs 15001"},
      {"card_equip_set2_req", {{"dungeon", "2"}, {"set", "0"}, {"is_guild", "0"}, {"equip_list", "5|0"}},
       "deck slot 5 out of range"},
      {"card_equip_set2_req", {{"dungeon", "2"}, {"set", "0"}, {"is_guild", "0"}, {"equip_list", "0|9"}},
       "card 9 not held"},
      {"card_equip_set_set_req", {{"dungeon", "7"}, {"set", "2"}}, "field \"set\" out of range: 2"},
      {"card_equip_set_auto_req", {{"dungeon", "9"}, {"set", "0"}, {"slot_list", "0|0"}}, "scene 9 has no decks"},
      {"stage_fail_req",
       {{"idx", "1"}, {"lv", "1"}, {"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "10"},
        {"exp_hero_list", "31|5,99|5"}},
       "hero 99 not owned"},
      {"party_load3_req", {{"scene", "16"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "0"}},
       "missing field \"party_list\""},
      {"party_load3_req",
       {{"scene", "16"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "0"}, {"party_list", "0|31"},
        {"equipment_list", "31|0|12"}},
       "equipment 12 not held"},
      {"party_load3_req",
       {{"scene", "16"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "0"}, {"party_list", "0|31"},
        {"soldier_list", "31|0|0|2,3|1|0|2"}},
       "soldier 0 listed twice"},
      {"party_load3_req",
       {{"scene", "9"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "1"}, {"party_list", "0|31"},
        {"card_list", "0|0"}},
       "scene 9 has no deck set 0"},
      {"party_load3_req",
       {{"scene", "16"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "1"}, {"party_list", "0|31"},
        {"card_list", "5|0"}},
       "deck slot 5 out of range"},
      {"party_load3_req",
       {{"scene", "7"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "0"}, {"party_list", "0|31"},
        {"soldier_list", "31|0|9|2"}},
       "soldier 9 not held"},
      {"party_load3_req",
       {{"scene", "7"}, {"set", "0"}, {"scene_from", "2"}, {"is_card_load", "0"}, {"party_list", "0|31"},
        {"equipment_list", "31|2"}},
       "field \"equipment_list\" malformed: 31|2"},
      {"tactics_set_req", {{"dungeon", "1"}, {"hero", "31"}, {"action", "0"}, {"order", "0"}, {"type", "3"}},
       "scene 1 is not a battle scene"},
      {"tactics_set_req", {{"dungeon", "2"}, {"hero", "9"}, {"action", "0"}, {"order", "0"}, {"type", "3"}},
       "hero 9 not owned"},
      {"tactics_set_req", {{"dungeon", "2"}, {"hero", "31"}, {"action", "7"}, {"order", "0"}, {"type", "3"}},
       "field \"action\" out of range: 7"},
      {"tactics_set_req", {{"dungeon", "2"}, {"hero", "31"}, {"action", "0"}, {"order", "5"}, {"type", "3"}},
       "field \"order\" out of range: 5"},
      {"tactics_set_req", {{"dungeon", "2"}, {"hero", "31"}, {"action", "0"}, {"order", "0"}, {"type", "52"}},
       "field \"type\" out of range: 52"},
      {"tactics_set_req", {{"dungeon", "2"}, {"hero", "31"}, {"action", "0"}, {"order", "0"}}, "missing field \"type\""},
      {"obj_make_equipment_set_req", {{"idx", "5"}, {"slot", "0"}, {"equipment_inven", "3"}}, "recipe 5 not held"},
      {"obj_make_new_set_req", {{"idx", "-1"}}, "field \"idx\" out of range: -1"},
      {"offline_mode_set_req", {{"stage_idx", "x"}}, "field \"stage_idx\" out of range: x"},
      {"offline_mode_reward_take_req", {{"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "0"}},
       "field \"goods_value\" out of range: 0"},
      {"injury_cure_req", {{"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "1"}},
       "missing field \"hero_list\""},
      {"purchase_gold_req", {{"index", "3"}}, "goods 0/1: holds 1500, needs 3000"},
      {"purchase_gold_req", {{"index", "11"}}, "shop row 11 sells no gold"},
      {"purchase_gold_req", {{"index", "99"}}, "shop row 99 not found"},
      {"purchase_gold_req", {}, "missing field \"index\""},
      {"purchase_free_req", {{"product_id", "daily1"}}, "product daily1 bought in this period already"},
      {"purchase_free_req", {{"product_id", "daily2"}}, "product daily2 not free"},
      {"trophy_add_req", {{"idx", "4"}, {"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "1501"}},
       "goods 0/1: holds 1500, needs 1501"},
      {"trophy_add_req", {{"idx", "4"}, {"goods_type", "-1"}, {"goods_index", "0"}, {"goods_value", "5"}},
       "price 5 of goods -1/0"},
      {"trophy_lv_add_req", {{"idx", "9"}, {"lv", "2"}, {"goods_type", "-1"}, {"goods_index", "-1"}, {"goods_value", "-1"}},
       "trophy 9 not owned"},
      {"trophy_lv_add_req", {{"idx", "9"}, {"lv", "1"}, {"goods_type", "-1"}, {"goods_index", "-1"}, {"goods_value", "-1"}},
       "field \"lv\" out of range: 1"},
      {"reward_box_receive3_req",
       {{"inven", "9"}, {"is_direct", "0"}, {"goods_type", "12"}, {"goods_index", "0"}, {"goods_value", "1"}},
       "reward box 9 not held"},
      {"reward_box_receive3_req",
       {{"inven", "2"}, {"is_direct", "0"}, {"goods_type", "12"}, {"goods_index", "2"}, {"goods_value", "1"}},
       "reward box 2 not held"},
      {"reward_box_receive3_req",
       {{"inven", "1"}, {"is_direct", "1"}, {"goods_type", "12"}, {"goods_index", "0"}, {"goods_value", "1"}},
       "goods 12/0: holds 0, needs 1"},
      {"reward_box_receive3_req",
       {{"inven", "1"}, {"is_direct", "1"}, {"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "1"}},
       "reward box 1 opened with goods 0"},
      {"reward_box_add2_req", {{"inven", "0"}, {"idx", "0"}, {"min", "60"}, {"is_force", "1"}}, "reward box slot 0 held"},
  };
  // Recipe 0 held (three makes, two made already) and recipe 1 (no maximum).
  const std::vector<std::pair<const char*, form>> crafting = {
      {"obj_make_add_req", {{"idx", "0"}, {"count_max", "3"}, {"hour", "72"}}},
      {"obj_make_add_req", {{"idx", "1"}, {"count_max", "-1"}, {"hour", "24"}}},
      {"obj_make_reward_take2_req",
       {{"idx", "0"}, {"reward_type", "0"}, {"reward_idx", "7"}, {"reward_value", "1"}, {"make_count", "2"}}},
      {"obj_make_equipment_set_req", {{"idx", "1"}, {"slot", "0"}, {"equipment_inven", "3"}}},
  };
  for (const auto& [name, fields] : crafting) ASSERT_NE(post(name, fields), "0|0") << name << violations_text();
  const std::vector<refusal_case> crafting_cases = {
      {"obj_make_add_req", {{"idx", "0"}, {"count_max", "3"}, {"hour", "72"}}, "recipe 0 already held"},
      {"obj_make_equipment_set_req", {{"idx", "0"}, {"slot", "0"}, {"equipment_inven", "4"}}, "equipment 4 not held"},
      {"obj_make_reward_take2_req",
       {{"idx", "0"}, {"reward_type", "0"}, {"reward_idx", "0"}, {"reward_value", "1"}, {"make_count", "2"}},
       "recipe 0: made 2 of 3, 2 more asked"},
      {"obj_make_reward_take2_req",
       {{"idx", "1"}, {"reward_type", "0"}, {"reward_idx", "1"}, {"reward_value", "1"}, {"make_count", "2"}},
       "recipe 1: equipment makes once"},
      {"obj_make_reward_take2_req",
       {{"idx", "1"}, {"reward_type", "0"}, {"reward_idx", "1"}, {"reward_value", "1"}, {"make_count", "1"},
        {"goods_list", "0|0|15001"}},
       "goods 0/0: holds 15000, needs 15001"},
      {"obj_make_reward_take2_req",
       {{"idx", "1"}, {"reward_type", "0"}, {"reward_idx", "1"}, {"reward_value", "1"}, {"make_count", "0"}},
       "field \"make_count\" out of range: 0"},
  };
  cases.insert(cases.end(), crafting_cases.begin(), crafting_cases.end());
  const std::string before = post("basic_info_get15_req", {{"db_idx", "1"}});
  expect_refusals(cases);
  EXPECT_TRUE(same_but_the_clock(post("basic_info_get15_req", {{"db_idx", "1"}}), before));
  EXPECT_EQ(post("message_box_count_get_req", {{"db_idx", "1"}}), "0|1|3|end") << "letter 11 stays";
}

TEST_F(player_db_http, progress_survives_a_restart_and_reset_returns_to_the_seed) {
  use_data_dir();
  const std::string seed = post("basic_info_get15_req", {{"db_idx", "1"}});
  ASSERT_EQ(post("equipment_lock_set_req", {{"inven", "0"}, {"lock", "1"}, {"db_idx", "1"}}), "0|1");
  ASSERT_EQ(post("nickname_set_req", {{"nickname", "Aria"}}), "0|1|Aria");
  stop();
  start();
  EXPECT_NE(basic_list(EQUIPMENT).find("0|0|3|0|1|-1|0"), std::string::npos) << basic_list(EQUIPMENT);
  EXPECT_EQ(server_->state("nickname"), "Aria");
  ASSERT_TRUE(client_->Post("/__reset"));
  EXPECT_TRUE(same_but_the_clock(post("basic_info_get15_req", {{"db_idx", "1"}}), seed));
  EXPECT_EQ(server_->state("nickname"), "tester");
}

// A database an earlier server made, without the card and tactics tables
// and the making experience: it keeps its game and gains the fixtures'
// cards, decks, tactics and experience.
TEST_F(player_db_http, an_older_database_gains_the_lists_it_did_not_keep) {
  use_data_dir();
  const std::string seeded_cards = basic_list(CARDS), seeded_decks = basic_list(DECKS);
  ASSERT_EQ(post("equipment_lock_set_req", {{"inven", "0"}, {"lock", "1"}, {"db_idx", "1"}}), "0|1");
  stop();
  pragma(data_dir_ + "/devserver.sqlite",
         "DROP TABLE card_deck; DROP TABLE card_deck_current; DROP TABLE card_summoner; DROP TABLE card_ability; "
         "DROP TABLE card; DROP TABLE card_inventory; DROP TABLE tactics; DELETE FROM meta WHERE key = "
         "'equipment_make_exp';");
  start();
  EXPECT_EQ(basic_list(CARDS), seeded_cards);
  EXPECT_EQ(basic_list(DECKS), seeded_decks);
  EXPECT_EQ(basic_list(CARD_SLOTS), "120");
  EXPECT_EQ(basic_list(TACTICS), "2|31|0|0|18|2|31|5|0|26|7|5|2|1|9");
  EXPECT_EQ(post("equipment_make_exp_get_req", {{"db_idx", "1"}}), "0|1|120");
  EXPECT_NE(basic_list(EQUIPMENT).find("0|0|3|0|1|-1|0"), std::string::npos) << "the lock kept";
}

// A database made before the shop, trophies and reward boxes were kept:
// it gains the fixtures' buy counts, period days (not moved on by its first
// refresh) and boxes.
TEST_F(player_db_http, an_older_database_gains_the_shop_and_the_boxes) {
  use_data_dir();
  const std::string seeded_boxes = basic_list(BOXES);
  stop();
  pragma(data_dir_ + "/devserver.sqlite",
         "DROP TABLE purchase; DROP TABLE goods_period; DROP TABLE trophy; DROP TABLE reward_box; "
         "DROP TABLE reward_box_inventory; DELETE FROM meta WHERE key = 'period_turned_on';");
  start();
  const answer_lists counts = split_answer(post("purchase_info_get_req", {{"db_idx", "1"}}), 2);
  ASSERT_EQ(counts.lists.size(), 2u);
  EXPECT_EQ(counts.lists[1], (std::vector<std::string>{"daily1", "1"}));
  const std::string periods = post("goods_period_refresh_req", {{"db_idx", "1"}});
  EXPECT_EQ(periods.substr(0, periods.rfind('|', periods.size() - 5)), "0|1|1|0|1|30|end|2|0|3|30|end");
  EXPECT_EQ(basic_list(BOXES), seeded_boxes);
  EXPECT_EQ(basic_list(BOX_SLOTS), "18");
  EXPECT_EQ(basic_list(TROPHIES), "");
}

std::string pragma(const std::string& in_file, const char* in_sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open(in_file.c_str(), &db) == SQLITE_OK) {
    sqlite3_exec(
        db, in_sql,
        [](void* in_out, int, char** in_values, char**) {
          *static_cast<std::string*>(in_out) += in_values[0] ? in_values[0] : "";
          return 0;
        },
        &out, nullptr);
  }
  sqlite3_close(db);
  return out;
}

// A free key and the entries spent, clears and fails with their experience:
// each kept in the download, the refresh and the hero and soldier lists.
TEST_F(player_db_http, dungeon_keys_entries_and_clears_are_kept) {
  stop();
  start(false);
  const dungeon_refresh seeded = read_dungeon_refresh(post("dungeon_refresh_req", {{"dungeon_list", "6,16"}}));
  EXPECT_EQ(seeded.keys, "6|1");
  EXPECT_EQ(seeded.entries, "3|5");
  EXPECT_GE(seeded.passed, 1200);
  EXPECT_LE(seeded.passed, 1202);
  EXPECT_GE(seeded.to_key_reset, 7198);
  EXPECT_LE(seeded.to_key_reset, 7200);
  EXPECT_EQ(basic_list(DUNGEONS), "6|2|2|3|16|1|1|0|20|1|1|0|21|1|1|0");
  const std::vector<list_step> steps = {
      {"dungeon_key_sub_req", {{"dungeon_index", "6"}}, "0|1|6|0", DUNGEONS, "6|2|2|3|16|1|1|0|20|1|1|0|21|1|1|0"},
      // The reached level cleared with the key's entry: the next level opens, no clear counted.
      {"dungeon_clear3_req",
       {{"idx", "6"}, {"lv", "2"}, {"add_clear_count", "0"}, {"exp_hero_list", "31|40,3|5"}, {"exp_soldier_list", "0|12"}},
       "0|1|6|3", DUNGEONS, "6|3|3|3|16|1|1|0|20|1|1|0|21|1|1|0"},
      {"dungeon_cooltime_sub_req", {{"dungeon_index", "16"}}, "0|1", DUNGEONS, "6|3|3|3|16|1|1|0|20|1|1|0|21|1|1|0"},
      // A level below the reached one: counted, the reached level stays.
      {"dungeon_clear3_req", {{"idx", "6"}, {"lv", "1"}, {"add_clear_count", "1"}}, "0|1|6|4", DUNGEONS,
       "6|3|1|4|16|1|1|0|20|1|1|0|21|1|1|0"},
      {"dungeon_clear3_req", {{"idx", "16"}, {"lv", "1"}, {"add_clear_count", "1"}}, "0|1|16|1", DUNGEONS,
       "6|3|1|4|16|2|2|1|20|1|1|0|21|1|1|0"},
      {"dungeon_fail_req", {{"idx", "20"}, {"lv", "1"}, {"exp_hero_list", "3|5"}}, "0|1", DUNGEONS,
       "6|3|1|4|16|2|2|1|20|1|1|0|21|1|1|0"},
  };
  for (const list_step& step : steps) {
    EXPECT_EQ(post(step.name, step.fields), step.answer) << step.name;
    EXPECT_EQ(basic_list(step.list), step.rows) << step.name;
  }
  const std::string heroes = "31|160|1|0|0|0|0|0|0|3|50|2|", soldier = "0|0|132|";
  EXPECT_EQ(basic_list(HEROES).substr(0, heroes.size()), heroes) << "the party's experience";
  EXPECT_EQ(basic_list(SOLDIERS).substr(0, soldier.size()), soldier);
  const dungeon_refresh spent = read_dungeon_refresh(post("dungeon_refresh_req", {{"dungeon_list", "6"}}));
  EXPECT_EQ(spent.keys, "") << "the key is spent";
  EXPECT_EQ(spent.entries, "2|5");
  EXPECT_GE(spent.passed, 1200) << "the refill runs on";
  EXPECT_EQ(violations_text(), "");
}

// Bad dungeon requests write nothing: an experience list with one hero not
// owned keeps no experience of the others; the last entry spent, none is left.
TEST_F(player_db_http, a_refused_dungeon_request_writes_nothing) {
  stop();
  start(false);
  const std::vector<refusal_case> cases = {
      {"dungeon_clear3_req", {{"idx", "6"}, {"lv", "3"}, {"add_clear_count", "1"}}, "dungeon 6 level 3 not open"},
      {"dungeon_clear3_req", {{"idx", "7"}, {"lv", "1"}, {"add_clear_count", "1"}}, "scene 7 is no dungeon"},
      {"dungeon_clear3_req", {{"idx", "6"}, {"lv", "11"}, {"add_clear_count", "1"}}, "field \"lv\" out of range: 11"},
      {"dungeon_clear3_req", {{"idx", "6"}, {"lv", "1"}, {"add_clear_count", "1"}, {"exp_hero_list", "31|40,99|5"}},
       "hero 99 not owned"},
      {"dungeon_fail_req", {{"idx", "6"}, {"lv", "1"}, {"exp_hero_list", "31|40"}, {"exp_soldier_list", "9|3"}},
       "soldier 9 not held"},
      {"dungeon_fail_req", {{"idx", "6"}, {"lv", "1"}, {"exp_hero_list", "31"}}, "field \"exp_hero_list\" malformed: 31"},
      {"dungeon_key_sub_req", {{"dungeon_index", "16"}}, "dungeon 16 has no free key"},
      {"dungeon_cooltime_sub_req", {{"dungeon_index", "5"}}, "scene 5 is no dungeon"},
      {"dungeon_refresh_req", {{"dungeon_list", "6,7"}}, "scene 7 is no dungeon"},
  };
  const std::string before = post("basic_info_get15_req", {{"db_idx", "1"}});
  expect_refusals(cases);
  EXPECT_TRUE(same_but_the_clock(post("basic_info_get15_req", {{"db_idx", "1"}}), before));
  for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(post("dungeon_cooltime_sub_req", {{"dungeon_index", "20"}}), "0|1");
  EXPECT_EQ(post("dungeon_cooltime_sub_req", {{"dungeon_index", "20"}}), "0|0");
  EXPECT_EQ(server_->violations().back().problem, "refused: no dungeon entry left");
  const dungeon_refresh after = read_dungeon_refresh(post("dungeon_refresh_req", {{"dungeon_list", "6"}}));
  EXPECT_EQ(after.keys, "6|1");
  EXPECT_EQ(after.entries, "0|5");
}

// The clock refills an entry an hour, up to the maximum, and gives the free
// keys back at their reset; both survive a restart.
TEST_F(player_db_http, dungeon_entries_refill_and_keys_reset_with_the_clock) {
  use_data_dir();
  ASSERT_EQ(post("dungeon_key_sub_req", {{"dungeon_index", "6"}, {"db_idx", "1"}}), "0|1|6|0");
  ASSERT_EQ(post("dungeon_cooltime_sub_req", {{"dungeon_index", "6"}, {"db_idx", "1"}}), "0|1");
  ASSERT_EQ(post("dungeon_cooltime_sub_req", {{"dungeon_index", "6"}, {"db_idx", "1"}}), "0|1");
  stop();
  start();
  EXPECT_EQ(read_dungeon_refresh(post("dungeon_refresh_req", {{"dungeon_list", "6"}, {"db_idx", "1"}})).entries,
            "1|5");
  stop();
  // Two hours and a day pass.
  pragma(data_dir_ + "/devserver.sqlite",
         "UPDATE dungeon_entry SET refilled_at = refilled_at - 7200, keys_reset_at = keys_reset_at - 86400");
  start();
  const dungeon_refresh later = read_dungeon_refresh(post("dungeon_refresh_req", {{"dungeon_list", "6"}, {"db_idx", "1"}}));
  EXPECT_EQ(later.keys, "6|1");
  EXPECT_EQ(later.entries, "3|5");
  EXPECT_GE(later.passed, 1200);
  EXPECT_LE(later.passed, 1205);
  EXPECT_GE(later.to_key_reset, 7190) << "the next reset a day after the last";
  EXPECT_LE(later.to_key_reset, 7200);
  stop();
  pragma(data_dir_ + "/devserver.sqlite", "UPDATE dungeon_entry SET refilled_at = refilled_at - 36000");
  start();
  const dungeon_refresh full = read_dungeon_refresh(post("dungeon_refresh_req", {{"dungeon_list", "6"}, {"db_idx", "1"}}));
  EXPECT_EQ(full.entries, "5|5") << "never past the maximum";
  EXPECT_EQ(full.passed, 0) << "a full count runs no refill";
  EXPECT_EQ(violations_text(), "");
}

struct period_step {
  const char* name;
  form fields;
  const char* answer;
  const char* state;  // the period's stage, best seconds and taken flag after it
};

// The first report fixes the period's stage, the best time only falls, and
// the reward is taken once, one level up after a best time of 40 s or less.
TEST_F(player_db_http, the_dark_eye_period_keeps_its_stage_its_best_time_and_its_reward) {
  stop();
  start(false);
  const dark_eye_period seeded = read_dark_eye_period(post("dark_eye_info_get_req"));
  EXPECT_EQ(seeded.state, "-1|-1|0");
  EXPECT_GE(seeded.runs, 3598);
  EXPECT_LE(seeded.runs, 3600);
  EXPECT_GE(seeded.to_reset, 86398);
  EXPECT_LE(seeded.to_reset, 86400);
  EXPECT_EQ(post("dark_eye_get_req"), *load_fixture(default_fixtures_dir(), "dark_eye_get_req"));
  const std::vector<period_step> steps = {
      {"dark_eye_result_req", {{"idx", "24"}, {"clear_sec", "-1"}}, "0|1|24|-1|end", "24|-1|0"},
      {"dark_eye_result_req", {{"idx", "24"}, {"clear_sec", "55"}}, "0|1|24|55|end", "24|55|0"},
      {"dark_eye_result_req", {{"idx", "24"}, {"clear_sec", "60"}}, "0|1|24|55|end", "24|55|0"},
      {"dark_eye_result_req", {{"idx", "24"}, {"clear_sec", "-1"}}, "0|1|24|55|end", "24|55|0"},
      {"dark_eye_result_req", {{"idx", "24"}, {"clear_sec", "38"}}, "0|1|24|38|end", "24|38|0"},
      {"dark_eye_reward_take_req",
       {{"idx", "24"}, {"lv", "2"}, {"reward_type", "0"}, {"reward_index", "1"}, {"reward_value", "200"}}, "0|1",
       "24|38|1"},
  };
  for (const period_step& step : steps) {
    EXPECT_EQ(post(step.name, step.fields), step.answer) << step.name;
    EXPECT_EQ(read_dark_eye_period(post("dark_eye_info_get_req")).state, step.state) << step.name;
  }
  EXPECT_EQ(post("dark_eye_get_req"), "0|1|22|1|23|1|24|2|25|1|end");
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "0"}, {"index", "1"}}), "0|1|0|0|1|1700|end");
  EXPECT_EQ(violations_text(), "");
}

// Bad dark eye requests write nothing, in each state of the period.
TEST_F(player_db_http, a_refused_dark_eye_request_writes_nothing) {
  stop();
  start(false);
  const form take_24 = {{"idx", "24"}, {"lv", "1"}, {"reward_type", "0"}, {"reward_index", "1"}, {"reward_value", "20"}};
  expect_refusals({{"dark_eye_reward_take_req", take_24, "no dark eye played this period"},
                   {"dark_eye_result_req", {{"idx", "21"}, {"clear_sec", "30"}}, "field \"idx\" out of range: 21"}});
  ASSERT_EQ(post("dark_eye_result_req", {{"idx", "24"}, {"clear_sec", "55"}}), "0|1|24|55|end");
  const std::vector<refusal_case> played = {
      {"dark_eye_result_req", {{"idx", "23"}, {"clear_sec", "30"}}, "dark eye 23 is not the period's stage 24"},
      {"dark_eye_reward_take_req",
       {{"idx", "24"}, {"lv", "2"}, {"reward_type", "0"}, {"reward_index", "1"}, {"reward_value", "20"}},
       "dark eye 24 level 2, due 1"},
      {"dark_eye_reward_take_req",
       {{"idx", "23"}, {"lv", "1"}, {"reward_type", "24"}, {"reward_index", "0"}, {"reward_value", "5"}},
       "dark eye 23 is not the period's stage 24"},
      {"dark_eye_reward_take_req",
       {{"idx", "24"}, {"lv", "1"}, {"reward_type", "0"}, {"reward_index", "1"}, {"reward_value", "0"}},
       "field \"reward_value\" out of range: 0"},
  };
  expect_refusals(played);
  EXPECT_EQ(read_dark_eye_period(post("dark_eye_info_get_req")).state, "24|55|0");
  ASSERT_EQ(post("dark_eye_reward_take_req", take_24), "0|1");
  const std::string goods = post("goods_get2_req");
  expect_refusals({{"dark_eye_result_req", {{"idx", "24"}, {"clear_sec", "30"}}, "dark eye reward taken already"},
                   {"dark_eye_reward_take_req", take_24, "dark eye reward taken already"}});
  EXPECT_EQ(read_dark_eye_period(post("dark_eye_info_get_req")).state, "24|55|1");
  EXPECT_EQ(post("goods_get2_req"), goods) << "paid once";
  EXPECT_EQ(post("dark_eye_get_req"), *load_fixture(default_fixtures_dir(), "dark_eye_get_req")) << "no level up";
}

// The period's end stops the reports; its reset starts a new period with
// nothing played and keeps the levels; both across a restart.
TEST_F(player_db_http, the_dark_eye_period_ends_and_resets_with_the_clock) {
  use_data_dir();
  ASSERT_EQ(post("dark_eye_result_req", {{"idx", "25"}, {"clear_sec", "12"}, {"db_idx", "1"}}), "0|1|25|12|end");
  ASSERT_EQ(post("dark_eye_reward_take_req", {{"idx", "25"}, {"lv", "2"}, {"reward_type", "0"}, {"reward_index", "3"},
                                              {"reward_value", "12"}, {"db_idx", "1"}}),
            "0|1");
  stop();
  pragma(data_dir_ + "/devserver.sqlite", "UPDATE dark_eye_period SET taken = 0, period_ends_at = period_ends_at - 3600");
  start(false);
  EXPECT_EQ(read_dark_eye_period(post("dark_eye_info_get_req")).runs, 0);
  EXPECT_EQ(post("dark_eye_result_req", {{"idx", "25"}, {"clear_sec", "10"}}), "0|0");
  EXPECT_EQ(violations_text(), "dark_eye_result_req: refused: dark eye period over\n");
  stop();
  pragma(data_dir_ + "/devserver.sqlite", "UPDATE dark_eye_period SET resets_at = resets_at - 86400");
  start();
  const dark_eye_period fresh = read_dark_eye_period(post("dark_eye_info_get_req", {{"db_idx", "1"}}));
  EXPECT_EQ(fresh.state, "-1|-1|0");
  EXPECT_GE(fresh.runs, 3590);
  EXPECT_LE(fresh.runs, 3600);
  EXPECT_GE(fresh.to_reset, 86390);
  EXPECT_LE(fresh.to_reset, 86400);
  EXPECT_EQ(post("dark_eye_get_req", {{"db_idx", "1"}}), "0|1|22|1|23|1|24|1|25|2|end");
  EXPECT_EQ(post("dark_eye_result_req", {{"idx", "22"}, {"clear_sec", "99"}, {"db_idx", "1"}}), "0|1|22|99|end");
  EXPECT_EQ(violations_text(), "");
}

// A tower return's form: from floor `in_floor` down to `in_to` for 600 soul
// stones, paid with `in_stones` star stones (0: the free return).
form tower_return(int in_floor, int in_to, int in_stones) {
  const bool paid = in_stones > 0;
  form out = {{"lv", std::to_string(in_floor)}, {"new_lv", std::to_string(in_to)}, {"goods_type", "24"},
              {"goods_index", "3"}, {"goods_value", "600"}, {"direct_type", paid ? "0" : "-1"},
              {"direct_index", paid ? "1" : "-1"}, {"direct_value", std::to_string(in_stones)},
              {"is_best", "0"}};
  for (int slot = 1; slot <= 7; ++slot) out.emplace_back("slot" + std::to_string(slot), slot <= 2 ? (slot == 1 ? "31" : "3") : "-1");
  return out;
}

// The tower's floors without the seconds to the next free return.
std::string tower_floors(const std::string& in_answer) { return in_answer.substr(0, in_answer.rfind('|')); }

struct tower_step {
  const char* name;
  form fields;
  const char* answer;
  const char* floors;  // current, best and returns after it
};

// Clears climb one floor (two after a stage pass), returns go down for soul
// stones, free once the cooldown is over and paid in star stones before;
// the floor a return leaves is the best one with its party, ranked against
// the fixtures' ranking.
TEST_F(player_db_http, the_tower_keeps_its_floors_its_returns_and_the_best_record) {
  use_data_dir();
  stop();
  start(false);
  EXPECT_EQ(post("infinity_tower_get_req"), *load_fixture(default_fixtures_dir(), "infinity_tower_get_req"));
  const std::string record = "0|1|" + PLAYER + "|150|2|tester|1|31|3|-1|-1|-1|-1|-1|end";
  EXPECT_EQ(post("infinity_tower_record_get_req"), record);
  const std::vector<tower_step> steps = {
      {"infinity_tower_clear_req", {{"lv", "121"}, {"exp_hero_list", "31|10"}}, "0|1|121", "0|1|121|150|2"},
      {"infinity_tower_clear_req", {{"lv", "123"}}, "0|1|123", "0|1|123|150|2"},
      {"infinity_tower_return_req", tower_return(123, 12, 0), "0|1|12", "0|1|12|150|3"},
      {"infinity_tower_clear_req", {{"lv", "13"}}, "0|1|13", "0|1|13|150|3"},
      // In the cooldown: paid.
      {"infinity_tower_return_req", tower_return(13, 2, 400), "0|1|2", "0|1|2|150|4"},
      {"infinity_tower_ranking_party_show_set_req", {{"is_show", "0"}}, "0|1", "0|1|2|150|4"},
  };
  for (const tower_step& step : steps) {
    EXPECT_EQ(post(step.name, step.fields), step.answer) << step.name;
    EXPECT_EQ(tower_floors(post("infinity_tower_get_req")), step.floors) << step.name;
  }
  const std::string state = post("infinity_tower_get_req");
  const int64_t cooldown = *parse_number(state.substr(state.rfind('|') + 1));
  EXPECT_GE(cooldown, 6 * 3600 - 5);
  EXPECT_LE(cooldown, 6 * 3600);
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "24"}, {"index", "3"}}), "0|1|0|24|3|1200|end");
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "0"}, {"index", "1"}}), "0|1|0|0|1|1100|end");
  EXPECT_NE(basic_list(HEROES).find("31|130|"), std::string::npos) << "the clear's experience";
  EXPECT_EQ(post("infinity_tower_record_get_req"), "0|1|" + PLAYER + "|150|2|tester|0|31|3|-1|-1|-1|-1|-1|end");
  // Past the cooldown on floor 400, a free return leaves the new best floor, first in the ranking.
  stop();
  pragma(data_dir_ + "/devserver.sqlite", "UPDATE tower SET current = 400, return_ready_at = 0");
  start(false);
  EXPECT_EQ(post("infinity_tower_return_req", tower_return(400, 40, 0)), "0|1|40");
  EXPECT_EQ(tower_floors(post("infinity_tower_get_req")), "0|1|40|400|5");
  EXPECT_EQ(post("infinity_tower_record_get_req"), "0|1|" + PLAYER + "|400|1|tester|0|31|3|-1|-1|-1|-1|-1|end");
  EXPECT_EQ(violations_text(), "");
}

// Bad tower requests write nothing.
TEST_F(player_db_http, a_refused_tower_request_writes_nothing) {
  stop();
  start(false);
  const form bad_exp = {{"lv", "121"}, {"exp_hero_list", "31|10,99|1"}};
  const std::string heroes = basic_list(HEROES), goods = basic_list(GOODS);
  expect_refusals({
      {"infinity_tower_clear_req", {{"lv", "123"}}, "tower floor 123 cleared from floor 120"},
      {"infinity_tower_clear_req", {{"lv", "1"}}, "field \"lv\" out of range: 1"},
      {"infinity_tower_clear_req", bad_exp, "hero 99 not owned"},
      {"infinity_tower_return_req", tower_return(119, 12, 0), "tower return from floor 119, the player is on 120"},
      {"infinity_tower_return_req", tower_return(120, 120, 0), "tower return up to floor 120"},
      {"infinity_tower_return_req", tower_return(120, 12, 2000), "goods 0/1: holds 1500, needs 2000"},
      {"infinity_tower_enable_req", {{"type", "3"}}, "field \"type\" out of range: 3"},
      {"infinity_tower_ranking_party_show_set_req", {{"is_show", "2"}}, "field \"is_show\" out of range: 2"},
  });
  EXPECT_EQ(post("infinity_tower_get_req"), *load_fixture(default_fixtures_dir(), "infinity_tower_get_req"));
  EXPECT_EQ(post("infinity_tower_record_get_req"), "0|1|" + PLAYER + "|150|2|tester|1|31|3|-1|-1|-1|-1|-1|end");
  EXPECT_EQ(basic_list(HEROES), heroes);
  EXPECT_EQ(basic_list(GOODS), goods);
  ASSERT_EQ(post("infinity_tower_return_req", tower_return(120, 12, 0)), "0|1|12");
  expect_refusals({{"infinity_tower_return_req", tower_return(12, 2, 0), "tower return cooling down"}});
  EXPECT_EQ(tower_floors(post("infinity_tower_get_req")), "0|1|12|150|3");
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "24"}, {"index", "3"}}), "0|1|0|24|3|600|end") << "one return paid";
}

// Two servers on one data folder (two connections) and two clients on each,
// all adding gold at once: every add counts and the file stays whole.
TEST_F(player_db_http, concurrent_writers_on_one_file_lose_nothing) {
  use_data_dir();
  options second_opts;
  second_opts.fixtures_dir = default_fixtures_dir();
  second_opts.port = 0;
  second_opts.data_dir = data_dir_;
  server second(second_opts);
  ASSERT_TRUE(second.start());
  constexpr int ADDS = 40;
  std::vector<std::thread> writers;
  for (int port : {server_->port(), second.port(), server_->port(), second.port()})
    writers.emplace_back([this, port] {
      httplib::Client client("127.0.0.1", port);
      for (int i = 0; i < ADDS; ++i)
        post("goods_add2_req",
             {{"type", "0"}, {"idx", "0"}, {"value", "1"}, {"detail", "x"}, {"access_token", "t"}, {"db_idx", "1"}},
             &client);
    });
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(post("goods_each_get2_req", {{"type", "0"}, {"index", "0"}, {"db_idx", "1"}}),
            "0|1|0|0|0|" + std::to_string(15000 + 4 * ADDS) + "|end");
  // A download kept by this server shows the other's next commit.
  EXPECT_EQ(basic_list(GOODS).substr(0, 10), "0|0|" + std::to_string(15000 + 4 * ADDS) + "|");
  httplib::Client other("127.0.0.1", second.port());
  post("goods_add2_req", {{"type", "0"}, {"idx", "0"}, {"value", "1"}, {"detail", "x"}, {"access_token", "t"}, {"db_idx", "1"}},
       &other);
  EXPECT_EQ(basic_list(GOODS).substr(0, 10), "0|0|" + std::to_string(15000 + 4 * ADDS + 1) + "|");
  const std::string file = data_dir_ + "/" + PLAYER_DB_FILE;
  EXPECT_EQ(pragma(file, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(pragma(file, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(violations_text(), "");
}

// The first refresh of a new day grants the next day's reward by mail;
// the rest of that day only tell the day reached.
TEST_F(player_db_http, attendance_grants_one_day_a_day_by_mail) {
  stop();
  const std::filesystem::path fixtures =
      std::filesystem::temp_directory_path() / ("devserver_fixtures_" + std::to_string(::getpid()));
  std::filesystem::remove_all(fixtures);
  std::filesystem::copy(default_fixtures_dir(), fixtures);
  answer_lists basic = split_answer(*load_fixture(fixtures.string(), "basic_info_get15_req"), 2);
  basic.lists[38] = {"1", "0", "1", "100", "2", "0", "0", "1000"};  // day 1: 100 stones, day 2: 1000 gold
  std::string text = basic.head[0] + "|" + basic.head[1];
  for (const auto& list : basic.lists) {
    for (const std::string& field : list) text += "|" + field;
    text += "|end";
  }
  std::ofstream(fixtures / "basic_info_get15_req.txt") << text;
  data_dir_ = (fixtures / "data").string();
  options opts;
  opts.fixtures_dir = fixtures.string();
  opts.port = 0;
  opts.data_dir = data_dir_;
  server_ = std::make_unique<server>(opts);
  ASSERT_TRUE(server_->start());
  client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  const auto day_part = [](const std::string& in_answer) { return in_answer.substr(0, in_answer.rfind('|')); };

  EXPECT_EQ(day_part(post("attendance_refresh2_req", {{"db_idx", "1"}})), "0|2|1|0|1|100") << "granted today";
  EXPECT_EQ(pragma(data_dir_ + "/" + PLAYER_DB_FILE, "UPDATE meta SET value = '0' WHERE key = 'attendance_granted_on'"),
            "");  // as if the last grant were long ago
  EXPECT_EQ(day_part(post("attendance_refresh2_req", {{"db_idx", "1"}})), "0|1|2|0|0|1000");
  EXPECT_EQ(day_part(post("attendance_refresh2_req", {{"db_idx", "1"}})), "0|2|2|0|0|1000");
  EXPECT_EQ(post("message_box_count_get_req", {{"db_idx", "1"}}), "0|1|4|end");
  EXPECT_NE(post("message_box_get_req", {{"db_idx", "1"}}).find("|14|0|0|0|1000|"), std::string::npos);
  EXPECT_EQ(violations_text(), "");
  stop();
  std::filesystem::remove_all(fixtures);
  data_dir_.clear();
}

// The devserver executable beside this test program, on the folder and a free port.
pid_t spawn_devserver(const std::string& in_data_dir, int in_port) {
  const std::string exe = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "devserver").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string port = std::to_string(in_port);
    ::execl(exe.c_str(), exe.c_str(), "--port", port.c_str(), "--data", in_data_dir.c_str(), nullptr);
    ::_exit(127);
  }
  return pid;
}

// A port nothing listens on: bound to port 0, read, closed.
int free_port() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
                     ::getsockname(s, reinterpret_cast<sockaddr*>(&at), &size) == 0;
  ::close(s);
  return bound ? ntohs(at.sin_port) : 0;
}

// Answered means kept: a server killed outright right after its answer
// still holds the sale when it comes back.
TEST_F(player_db_http, a_killed_server_keeps_every_request_it_answered) {
  use_data_dir();
  stop();
  const int port = free_port();
  auto answered = [&](const std::string& in_name, const form& in_fields) {
    httplib::Client client("127.0.0.1", port);
    for (int tries = 0; tries < 200; ++tries) {
      const std::string body = post(in_name, in_fields, &client);
      if (body != "<no answer>") return body;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::string("<no answer>");
  };
  pid_t pid = spawn_devserver(data_dir_, port);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(answered("equipment_sell_req", {{"inven_list", "3"}, {"goods_type", "0"}, {"goods_index", "0"},
                                            {"goods_value", "250"}, {"db_idx", "1"}}),
            "0|1|0|0");
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  pid = spawn_devserver(data_dir_, port);
  ASSERT_GT(pid, 0);
  const std::string equipment = answered("equipment_get4_req", {{"db_idx", "1"}});
  EXPECT_EQ(equipment.find("|3|3|"), std::string::npos) << equipment;
  EXPECT_EQ(answered("goods_each_get2_req", {{"type", "0"}, {"index", "0"}, {"db_idx", "1"}}), "0|1|0|0|0|15250|end");
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// The shop: gold for the row's star stones, a free package once in its
// period with its rewards by mail, and the period packages one day on for
// each new UTC day; all kept across a restart.
TEST_F(player_db_http, shop_purchases_are_paid_counted_in_their_period_and_kept) {
  use_data_dir();
  const std::string file = data_dir_ + "/" + PLAYER_DB_FILE;
  const auto counts = [&] {
    const answer_lists answer = split_answer(post("purchase_info_get_req", {{"db_idx", "1"}}), 2);
    return answer.lists.size() == 2 ? answer.lists : std::vector<std::vector<std::string>>{};
  };
  const auto period_part = [](const std::string& in_answer) {
    return in_answer.substr(0, in_answer.rfind('|', in_answer.size() - 5));
  };
  const std::vector<std::vector<std::string>> seeded = counts();
  ASSERT_EQ(seeded.size(), 2u);
  EXPECT_EQ(seeded[1], (std::vector<std::string>{"daily1", "1"}));
  // The seconds to the next day, Monday and month, each no nearer than the one before.
  ASSERT_EQ(seeded[0].size(), 3u);
  const int64_t day = *parse_number(seeded[0][0]), week = *parse_number(seeded[0][1]),
                month = *parse_number(seeded[0][2]);
  EXPECT_TRUE(day > 0 && day <= 86400 && week >= day && week <= 7 * 86400 && month >= day && month <= 31 * 86400)
      << day << " " << week << " " << month;
  EXPECT_EQ(period_part(post("goods_period_refresh_req", {{"db_idx", "1"}})), "0|1|1|0|1|30|end|2|0|3|30|end");

  EXPECT_EQ(post("purchase_gold_req", {{"index", "1"}, {"db_idx", "1"}}), "0|1|1");
  EXPECT_EQ(post("purchase_free_req", {{"product_id", "weekly1"}, {"db_idx", "1"}}), "0|1|weekly1");
  stop();
  start();
  EXPECT_EQ(basic_list(GOODS), "0|0|70000|0|1|1000|0|3|120|0|4|5|12|2|3|21|0|1") << "500 stones for 55,000 gold";
  EXPECT_EQ(counts()[1], (std::vector<std::string>{"daily1", "1", "weekly1", "1"}));
  const std::string mail = post("message_box_get_req", {{"db_idx", "1"}});
  EXPECT_NE(mail.find("|14|0|0|1|50|15|0|0|3|5|16|0|10|0|1|end"), std::string::npos) << mail;

  // A day later: the daily count no longer stands, the period packages move on.
  pragma(file, "UPDATE purchase SET bought_on = bought_on - 1; UPDATE meta SET value = value - 1 WHERE key = "
               "'period_turned_on'");
  const std::vector<std::string> next_day = counts()[1];
  EXPECT_EQ(std::find(next_day.begin(), next_day.end(), "daily1"), next_day.end());
  EXPECT_EQ(period_part(post("goods_period_refresh_req", {{"db_idx", "1"}})), "0|1|1|1|2|30|end|2|1|4|30|end");
  EXPECT_EQ(period_part(post("goods_period_refresh_req", {{"db_idx", "1"}})), "0|1|1|0|2|30|end|2|0|4|30|end");
  EXPECT_EQ(post("message_box_count_get_req", {{"db_idx", "1"}}), "0|1|10|end") << "3 + 3 + 2 days of 2 rewards";
  EXPECT_EQ(post("purchase_free_req", {{"product_id", "daily1"}, {"db_idx", "1"}}), "0|1|daily1");
  EXPECT_EQ(violations_text(), "");
}

// The server prices gold by its own copy of the shop table: it must be the
// client's, or the gold tab would show one price and the server take another.
TEST(shop_rows, the_servers_shop_table_is_the_clients) {
  const char* content = std::getenv("CLIENT_CONTENT_DIR");
  ASSERT_NE(content, nullptr);
  std::ifstream json(std::string(content) + "/data/shop.json");
  const std::string text((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
  std::string rows;
  const std::regex record(R"(\{"i":(-?\d+),"cg":(-?\d+),"g_t":(-?\d+),"c":(-?\d+),"v":(-?\d+)\})");
  for (std::sregex_iterator it(text.begin(), text.end(), record), end; it != end; ++it)
    for (size_t group = 1; group <= 5; ++group) rows += (*it)[group].str() + "|";
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(load_fixture(default_fixtures_dir(), "shop_rows"), "0|1|" + rows + "end");
}

// The same answer, but that a countdown (a number of 1000 or more) may have run a second meanwhile.
::testing::AssertionResult same_but_the_clock(const std::string& in_db, const std::string& in_fixture) {
  const std::vector<std::string> got = split_text(in_db, '|'), want = split_text(in_fixture, '|');
  bool same = got.size() == want.size();
  for (size_t at = 0; same && at < got.size(); ++at) {
    const std::optional<int64_t> a = parse_number(got[at]), b = parse_number(want[at]);
    same = got[at] == want[at] || (a && b && *b >= 1000 && std::abs(*a - *b) <= 1);
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "database " << in_db << "\n fixture " << in_fixture;
}

// The first answer from the database is what the fixture answered for the same seed.
TEST_F(player_db_http, the_first_answers_from_the_database_are_the_fixtures) {
  struct request_case {
    std::string uid;  // "" for a request that names no player
    const char* name;
    form fields;
  };
  const std::vector<request_case> cases = {
      {PLAYER, "infinity_tower_record_get_req", {}},
      {"", "guild_stage_get2_req", {{"grade", "0"}}},
      {PLAYER, "guild_stage_reward_take2_req", {{"grade", "0"}, {"reward_list", "0|1|0|0|167"}, {"db_idx", "1"}}},
      {PLAYER, "coupon_use_req", {{"coupon", "WELCOME100000001"}, {"db_idx", "1"}}},
  };
  // The one-region answer fills in the grade asked (before the region's reward is taken below).
  std::string region = fixture("guild_stage_each_get2_req_stage0");
  region.replace(region.find("{field.grade}"), 13, "0");
  region.replace(region.find("{field.uid}"), 11, PLAYER);
  EXPECT_TRUE(same_but_the_clock(
      post("guild_stage_each_get2_req", {{"grade", "0"}, {"stage", "0"}}), region));
  for (const request_case& c : cases)
    EXPECT_TRUE(same_but_the_clock(post_as(c.uid, c.name, c.fields), fixture(c.name))) << c.name;
  // The ranking's own row is the record's, which seeds the tower: the party
  // shown (the ranking fixture hides it).
  std::string ranking = fixture("infinity_tower_ranking_get_req");
  const std::string hidden = "|" + PLAYER + "|150|2|tester|0|-1|-1|";
  ASSERT_NE(ranking.find(hidden), std::string::npos) << ranking;
  ranking.replace(ranking.find(hidden), hidden.size(), "|" + PLAYER + "|150|2|tester|1|31|3|");
  EXPECT_EQ(post_as("", "infinity_tower_ranking_get_req", {{"start_rank", "1"}, {"count", "50"}}), ranking);
  // The making jobs are the fixture's; item 10 in recipe 0's slot is not the player's, so the slot stays empty.
  std::string jobs = fixture("obj_make_get2_req");
  jobs.replace(jobs.rfind("|0|0|10|end"), 11, "|end");
  EXPECT_TRUE(same_but_the_clock(post("obj_make_get2_req", {{"db_idx", "1"}}), jobs));
  EXPECT_EQ(violations_text(), "");
}

// The change takes the server's 500 star stones (whatever the request says
// it paid), answers the typed name and keeps both across a restart; a name
// another account holds, or stones short of the price, change nothing.
TEST_F(player_db_http, a_nickname_change_is_paid_kept_and_refused_when_taken_or_short) {
  use_data_dir();
  const form change = {{"nickname", "Probe1"}, {"goods_type", "0"}, {"goods_index", "1"}, {"goods_value", "1"},
                       {"db_idx", "1"}};
  EXPECT_EQ(post("nickname_change_req", change), "0|1|Probe1");
  EXPECT_EQ(goods("0", "1"), "0|1|0|0|1|1000|end");
  restart();
  EXPECT_EQ(split_text(post("login2_req"), '|').at(3), "Probe1");
  EXPECT_EQ(goods("0", "1"), "0|1|0|0|1|1000|end");

  post_as(NEW_UID, "account_register_req");
  post_as(NEW_UID, "register4_req", {{"version", "1.0.0"}, {"server_type", "0"}});
  ASSERT_EQ(post_as(NEW_UID, "nickname_set_req", {{"nickname", "Taken"}}), "0|1|Taken");
  form to_taken = change;
  to_taken[0].second = "Taken";
  EXPECT_EQ(post("nickname_change_req", to_taken), "0|0|-1");
  ASSERT_EQ(post("goods_sub_req", {{"type", "0"}, {"idx", "1"}, {"value", "600"}, {"detail", "x"}, {"db_idx", "1"}}),
            "0|1|400|0|1");
  form short_of_stones = change;
  short_of_stones[0].second = "Probe2";
  EXPECT_EQ(post("nickname_change_req", short_of_stones), "0|0|-1");
  EXPECT_EQ(split_text(post("login2_req"), '|').at(3), "Probe1");
  EXPECT_EQ(goods("0", "1"), "0|1|0|0|1|400|end");
  EXPECT_EQ(violations_text(),
            "nickname_change_req: refused: nickname Taken taken\n"
            "nickname_change_req: refused: goods 0/1: holds 400, needs 500\n");
}

// Region 0 gathered one period at the seed: its take pays the server's 4000
// gold / 24 once (the value the request names is not paid), and the region
// starts gathering again; a region of another team pays nothing.
TEST_F(player_db_http, a_region_reward_is_paid_once_by_the_servers_table) {
  use_data_dir();
  EXPECT_EQ(post("guild_stage_reward_take2_req", {{"grade", "0"}, {"reward_list", "0|1|0|0|99999"}, {"db_idx", "1"}}),
            "0|1");
  EXPECT_EQ(goods("0", "0"), "0|1|0|0|0|15167|end");
  EXPECT_EQ(post("guild_stage_reward_take2_req", {{"grade", "0"}, {"reward_list", "0|1|0|0|167"}, {"db_idx", "1"}}),
            "0|0");
  EXPECT_EQ(post("guild_stage_reward_take2_req", {{"grade", "0"}, {"reward_list", "4|1|0|0|167"}, {"db_idx", "1"}}),
            "0|0");
  EXPECT_EQ(violations_text(),
            "guild_stage_reward_take2_req: refused: guild region 0 has gathered nothing yet\n"
            "guild_stage_reward_take2_req: refused: guild region 4 not held\n");
  restart();
  EXPECT_EQ(goods("0", "0"), "0|1|0|0|0|15167|end");
  const std::vector<std::string> regions = split_text(post_as("", "guild_stage_get2_req", {{"grade", "0"}}), '|');
  ASSERT_GT(regions.size(), 7u);
  EXPECT_NEAR(std::stoll(regions[7]), 43200, 1) << "region 0 gathers afresh";
}

// A coupon is used once and mails each reward of its type; a second coupon
// of a type usable once, an unknown code and a repeat answer their codes.
TEST_F(player_db_http, a_coupon_mails_its_rewards_once) {
  use_data_dir();
  const auto use = [&](const char* in_code) { return post("coupon_use_req", {{"coupon", in_code}, {"db_idx", "1"}}); };
  EXPECT_EQ(use("WELCOME100000001"), "0|1");
  EXPECT_EQ(mail_count(), "0|1|5|end") << "three letters and the coupon's two";
  const std::string letters = post("message_box_get_req", {{"db_idx", "1"}});
  EXPECT_NE(letters.find("|14|0|0|0|500|15|0|1|3|1|end"), std::string::npos) << letters;
  EXPECT_EQ(use("WELCOME100000001"), "0|5");
  EXPECT_EQ(use("WELCOME100000002"), "0|6");
  EXPECT_EQ(use("NOSUCHCOUPON0000"), "0|2");
  EXPECT_EQ(use("EVENT20000000001"), "0|1");
  EXPECT_EQ(use("EVENT20000000002"), "0|1") << "an event coupon's type may be used again";
  restart();
  EXPECT_EQ(use("WELCOME100000001"), "0|5");
  EXPECT_EQ(mail_count(), "0|1|7|end");
}

// Goods are held to 2^31-1: a change past it is refused and writes nothing,
// a letter that would pass it stays in the mail box, and a sale pays gold only.
TEST_F(player_db_http, goods_are_held_to_their_range) {
  EXPECT_EQ(add_gold(2147483647 - 15000), "0|1|2147483647|0|0");
  EXPECT_EQ(add_gold(1), "0|0");
  EXPECT_EQ(post("message_box_take2_req", {{"msg_list", "11"}, {"db_idx", "1"}}), "0|0") << "letter 11 is gold";
  EXPECT_EQ(mail_count(), "0|1|3|end");
  EXPECT_EQ(goods("0", "0"), "0|1|0|0|0|2147483647|end");
  EXPECT_EQ(post("equipment_sell_req", {{"inven_list", "3"}, {"goods_type", "0"}, {"goods_index", "1"},
                                        {"goods_value", "250"}, {"db_idx", "1"}}),
            "0|0");
  const std::string problems = violations_text();
  EXPECT_NE(problems.find("goods_add2_req: refused: goods 0/0: holds 2147483647, 1 more would pass 2147483647"),
            std::string::npos)
      << problems;
  EXPECT_NE(problems.find("equipment_sell_req: refused: a sale pays gold, not goods 0/1"), std::string::npos)
      << problems;
}

// An account made here keeps its nickname and its game across a restart;
// a reset forgets both.
TEST_F(player_db_http, an_account_made_here_outlives_the_server) {
  use_data_dir();
  post_as(NEW_UID, "account_register_req");
  post_as(NEW_UID, "register4_req", {{"version", "1.0.0"}, {"server_type", "0"}});
  ASSERT_EQ(post_as(NEW_UID, "nickname_set_req", {{"nickname", "Aria"}}), "0|1|Aria");
  ASSERT_EQ(post_as(NEW_UID, "goods_add2_req",
                    {{"type", "0"}, {"idx", "0"}, {"value", "500"}, {"detail", "x"}, {"access_token", "t"},
                     {"db_idx", "1"}}),
            "0|1|500|0|0");
  ASSERT_EQ(post_as(NEW_UID, "tuto_add_req", {{"idx", "21"}, {"db_idx", "1"}}), "0|1");
  restart();
  const std::vector<std::string> login = split_text(post_as(NEW_UID, "login2_req"), '|');
  ASSERT_GT(login.size(), 5u);
  EXPECT_EQ(login[1], "1");
  EXPECT_EQ(login[3], "Aria");
  EXPECT_EQ(login[5], "1.0.0");
  EXPECT_EQ(goods("0", "0", NEW_UID), "0|1|0|0|0|500|end");
  EXPECT_EQ(post_as(NEW_UID, "tuto_get_req", {{"db_idx", "1"}}), "0|1|21|end");
  ASSERT_TRUE(client_->Post("/__reset"));
  EXPECT_EQ(split_text(post_as(NEW_UID, "login2_req"), '|').at(1), "0") << "forgotten";
  restart();
  EXPECT_EQ(split_text(post_as(NEW_UID, "login2_req"), '|').at(1), "0") << "and not back after a restart";
  EXPECT_EQ(violations_text(), "");
}

// The server's region table is the client's stage table's guild rewards.
TEST(guild_region_rows, the_servers_region_table_is_the_clients) {
  const char* content = std::getenv("CLIENT_CONTENT_DIR");
  ASSERT_NE(content, nullptr);
  std::ifstream json(std::string(content) + "/data_src/stage.json");
  const std::string text((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
  const std::regex part(R"re(\{"index": (\d+),|"guild": \{"reward": \[(-?\d+), (-?\d+), (-?\d+)\])re");
  std::string rows, stage;
  for (std::sregex_iterator it(text.begin(), text.end(), part), end; it != end; ++it) {
    if ((*it)[1].matched) stage = (*it)[1].str();
    else rows += stage + "|" + (*it)[2].str() + "|" + (*it)[3].str() + "|" + (*it)[4].str() + "|";
  }
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(load_fixture(default_fixtures_dir(), "guild_region_rows"), "0|1|" + rows + "end");
}

}  // namespace
}  // namespace devserver
