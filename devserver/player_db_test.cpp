// The player database behind the devserver: effects kept and answered by the
// gets, refusals that write nothing, restarts, reset and two writers at once.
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

#include <filesystem>
#include <fstream>
#include <thread>

#include "devserver/answer_lists.h"
#include "devserver/answer_writer.h"
#include "devserver/devserver.h"
#include "devserver/form_reader.h"

namespace devserver {
namespace {

const std::string PLAYER = "1000000000000001";

using form = std::vector<std::pair<std::string, std::string>>;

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
    httplib::MultipartFormDataItems items = {{"uid", in_uid, "", ""}};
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
  std::string violations_text() const {
    std::string out;
    for (const violation& v : server_->violations()) out += v.name + ": " + v.problem + "\n";
    return out;
  }

  std::string data_dir_;
  std::unique_ptr<server> server_;
  std::unique_ptr<httplib::Client> client_;
};

// Runs one statement on the database file from outside; its first column's values.
std::string pragma(const std::string& in_file, const char* in_sql);

// Positions of the basic-info lists the tests read.
constexpr size_t OFFLINE_MODE = 39, TACTICS = 30, OBJ_MAKE = 25, OBJ_MAKE_SLOTS = 26, GOODS = 0, STORIES = 1, TUTORIALS = 3, STAGES = 4, PARTY = 7, PARTY_SETS = 9, HEROES = 10, SOLDIERS = 12, SOLDIER_SLOTS = 13, EQUIPMENT = 21, STATS = 22, WEAR = 24, SETTINGS = 33, MAIL_COUNT = 35, DAILY_MISSIONS = 36, MISSIONS = 37,
                 GUILD_TEAM = 31, CARD_SLOTS = 14, CARDS = 15, CARD_ABILITIES = 16, CARD_SUMMONERS = 17, DECKS = 18,
                 DECK_SETS = 19;

TEST_F(player_db_http, a_new_database_answers_the_fixtures_returning_player) {
  EXPECT_EQ(post("basic_info_get15_req", {{"db_idx", "1"}}), *load_fixture(default_fixtures_dir(), "basic_info_get15_req"));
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
struct card_step {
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
  const std::vector<card_step> steps = {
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
  for (const card_step& step : steps) {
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
  stop();
  start(false);
  EXPECT_EQ(post("obj_make_get2_req"), "0|1|end|end");
  const std::vector<card_step> steps = {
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
  for (const card_step& step : steps) {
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

// A cure takes its price and leaves the listed heroes without injury; a
// hero not owned or not injured, or a price the player cannot pay, cures none.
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
  // Clear stage 1 at level 1 for 30 gold; take letter 11 (100 gold).
  EXPECT_EQ(post("stage_clear3_req", {{"idx", "1"}, {"lv", "2"}, {"lv_reward", "1"}, {"goods_type", "0"},
                                      {"goods_index", "0"}, {"goods_value", "30"}, {"clear_time", "40"},
                                      {"db_idx", "1"}}),
            "0|1");
  EXPECT_EQ(basic_list(STAGES), "0|12|11|40|1|2|1|40");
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

// An account made and registered here plays a game of its own, seeded as a
// new player's: nothing of the returning player's is his, and what he does
// is not the returning player's. A reset forgets the account and its game.
TEST_F(player_db_http, an_account_made_here_plays_a_new_game_of_its_own) {
  const std::string NEWCOMER = "7";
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
  EXPECT_EQ(basic_list(GOODS, NEWCOMER), "0|0|500");
  EXPECT_EQ(basic_list(EQUIPMENT, NEWCOMER), "");
  EXPECT_EQ(post("basic_info_get15_req", {{"db_idx", "1"}}), *load_fixture(default_fixtures_dir(), "basic_info_get15_req"));
  EXPECT_EQ(violations_text(), "equipment_lock_set_req: refused: equipment 0 not held\n");

  ASSERT_TRUE(client_->Post("/__reset"));
  make_account();
  EXPECT_EQ(basic_list(GOODS, NEWCOMER), "") << "a new account starts afresh";
  EXPECT_EQ(violations_text(), "");
}

struct refusal_case {
  const char* name;
  form fields;
  const char* problem;
};

// Without the protocol check, so the database's own checks meet the bad input.
TEST_F(player_db_http, a_refused_request_answers_its_failure_writes_nothing_and_is_listed) {
  stop();
  start(false);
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
  for (const refusal_case& c : cases) {
    EXPECT_EQ(post(c.name, c.fields), "0|0") << c.name;
    ASSERT_FALSE(server_->violations().empty()) << c.name;
    EXPECT_EQ(server_->violations().back().problem, std::string("refused: ") + c.problem) << c.name;
  }
  EXPECT_EQ(server_->violations().size(), cases.size());
  EXPECT_EQ(post("basic_info_get15_req", {{"db_idx", "1"}}), before);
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
  EXPECT_EQ(post("basic_info_get15_req", {{"db_idx", "1"}}), seed);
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

}  // namespace
}  // namespace devserver
