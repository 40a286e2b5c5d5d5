// The whole start-up from the real scene registration against the devserver
// on loopback: a returning player signed in with a platform account, a new
// player, an unknown account (creation, registration, nickname), a taken
// nickname, a slow basic-info answer, a login result of 2 and the
// account's recorded version against the client's. Each asserts the requests
// in the order the devserver got them, with their form fields.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform_sign_in.h"
#include "engine/ui_input_field.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/login_enums.h"
#include "goods/goods_mgr.h"
#include "goods/reward_box_info_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "frame/scene_login.h"
#include "network/nickname_make_popup.h"
#include "scene_registration.h"
#include "ui/tutorial_mgr.h"
#include "session_fixture.h"

namespace {

namespace login = ns_scene_login::enums;
using field = devserver::form_field;
using fields = std::vector<field>;
using index = ns_popup::popup_enum::index;

constexpr const char* KNOWN_UID = "1000000000000001";  // the devserver's player
constexpr const char* PLATFORM_ID = "G-PLAYER-7";

class login_startup : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    engine::local_sign_in().reset();
    game_info_mgr::instance().reset_user_info();
    // The session outlives a test: start from a player who never logged in.
    net().set_login_count(-1);
    net().set_access_token("");
    net().set_is_new_user_from_guest(false);
    game_event_mgr& hub = game_event_mgr::instance();
    on_state_ = hub.event_debug.connect([this](const std::string& in_name) {
      if (const int type = login::state_type_of(in_name); type != login::NONE) states_.push_back(type);
    });
    app_->add_scene_listener([this](const std::string& in_name) { scenes_.push_back(in_name); });
    client::register_scenes(*app_);
  }
  void TearDown() override {
    // A new account starts on the world map, whose first tutorial would stay running.
    ns_tutorial::tutorial_mgr::instance().reset_for_test();
    game_info_mgr::instance().reset_user_info();
    engine::local_sign_in().reset();
    fixture::TearDown();
  }

  void start() { ASSERT_EQ(app_->load_scene(client::FIRST_SCENE), 1); }
  bool reached_scene(const std::string& in_name, int in_max_frames = 1200) {
    return run_until([&] { return app_->scene_name() == in_name; }, in_max_frames);
  }
  int current_state() const {
    engine::game_object* root = engine::find("scene_login");
    auto* scene = root ? root->get_component<ns_scene_login::scene_login>() : nullptr;
    return scene && scene->login_brain() ? scene->login_brain()->current_state_type() : login::NONE;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& r : server_->requests()) out.push_back(r.name);
    return out;
  }
  fields lang_field() const { return {{"lang_type", std::to_string(game_info_mgr::instance().lang_type())}}; }

  static ns_network::nickname_make_popup* nickname_popup() {
    return popup_of<ns_network::nickname_make_popup>(index::NICKNAME_MAKE);
  }
  // The player's typing: a tap gives the field the focus, Backspace empties it, then the name key by key.
  void type_nickname(const std::string& in_text) {
    engine::game_object* input = nickname_popup()->owner()->find_child("input_nickname");
    ASSERT_TRUE(tap(index::NICKNAME_MAKE, "input_nickname"));
    ASSERT_TRUE(retype(input->get_component<engine::input_field>()->text(), in_text));
  }

  subscription on_state_;
  std::vector<int> states_;
  std::vector<std::string> scenes_;
};

TEST_F(login_startup, a_returning_platform_player_walks_every_state_into_the_lobby) {
  game_info_mgr::instance().set_uid(KNOWN_UID);
  engine::local_sign_in().set_mode(engine::local_platform_sign_in::mode::fixed_id);
  engine::local_sign_in().set_user_id(PLATFORM_ID);
  start();
  ASSERT_TRUE(reached_scene("lobby"));

  EXPECT_EQ(states_, (std::vector<int>{login::SAVE_DATA_LOAD, login::SOUND_LOAD, login::DATA_LOAD,
                                       login::SAVE_DATA_LOAD_OFFLINE, login::IP_GET, login::VERSION_GET,
                                       login::MAINTENANCE_CHECK, login::RESOURCE_LOAD, login::PLATFORM_LOGIN,
                                       login::SERVICE_TERMS_CHECK, login::LOGIN, login::BASIC_INFO_GET,
                                       login::ENTER_GAME}));
  const auto all = server_->requests();
  const std::vector<std::pair<std::string, fields>> expected{
      {ip_name(), {}},
      {"version_play_store_req", {}},
      {"maintenance_get_req", lang_field()},
      {"uid_get_req", {{"type", "1"}, {"platform_id", PLATFORM_ID}}},
      // The server knows no account for the platform id: the player's own
      // account is linked to it after login.
      {"platform_common_id_get_req", {{"uid", KNOWN_UID}}},
      {"service_terms_get_req", {{"uid", KNOWN_UID}}},
      {"login2_req", {{"uid", KNOWN_UID}}},
      // The server recorded an older client version for the player.
      {"version_set_req", {{"uid", KNOWN_UID}, {"version", conf::CLIENT_VERSION()}}},
      {"platform_add_req", {{"type", "1"}, {"platform_id", PLATFORM_ID}, {"uid", KNOWN_UID}}},
      {"basic_info_get15_req", {{"uid", KNOWN_UID}, {"db_idx", "1"}}},
      {"reward_box_clean_req", {{"uid", KNOWN_UID}, {"db_idx", "1"}}},
  };
  ASSERT_GE(all.size(), expected.size()) << ::testing::PrintToString(names());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(all[i].name, expected[i].first) << i;
    EXPECT_EQ(all[i].fields, expected[i].second) << all[i].name;
  }
  game_info_mgr& info = game_info_mgr::instance();
  EXPECT_EQ(info.platform_id(), PLATFORM_ID);
  EXPECT_EQ(info.nickname(), "tester");
  EXPECT_EQ(net().db_index(), 1);
  EXPECT_EQ(net().access_token(), "devtoken");
  EXPECT_FALSE(net().is_new_user_from_guest());
  // The basic-info answer's goods rows are in the wallet and the stores.
  const ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  using reward = ns_reward::reward_enum;
  EXPECT_EQ(goods.get_value(reward::GOODS, ns_goods::goods_enum::GOLD), 15000);
  EXPECT_EQ(goods.get_value(reward::GOODS, ns_goods::goods_enum::STAR_STONE), 1500);
  EXPECT_EQ(goods.get_value(reward::GOODS, ns_goods::goods_enum::RUBY), 120);
  EXPECT_EQ(goods.get_value(reward::REWARD_BOX_KEY, ns_reward_box_key::reward_box_key_enum::B), 3);
  EXPECT_EQ(goods.get_value(reward::REWARD_GACHA_ONE_MORE, 0), 1);
  // Its box blocks: the size, a waiting and a finished box; the received one is skipped.
  const ns_reward_box::reward_box_info_mgr& boxes = ns_reward_box::reward_box_info_mgr::instance();
  EXPECT_EQ(boxes.inventory_count(), 18);
  EXPECT_EQ(boxes.index_list(), (std::vector<int32_t>{0, 1}));
  EXPECT_GE(boxes.get_item(0)->remain_cooltime_sec(), 1790);  // its countdown may have begun
  EXPECT_EQ(boxes.get_item(1)->state(), ns_reward_box::reward_box_enum::COMPLETE);
  // Its card blocks: the slots, two normal cards with their abilities, a
  // monster card with its ratios, all within the tables (no repair sent),
  // and a deck of the stage battle.
  const ns_card::card_info_mgr& cards = ns_card::card_info_mgr_my::instance();
  EXPECT_EQ(cards.inventory_count(), 120);
  ASSERT_EQ(cards.index_list(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_FLOAT_EQ(cards.get_item(0)->ability()->ratio(), 0.15f);
  EXPECT_EQ(cards.get_item(1)->ability()->index(), 0);  // the slow of Weak Spot
  EXPECT_FLOAT_EQ(cards.get_item(2)->stat_summoner()->hp_ratio(), 0.6f);
  const std::vector<std::string> sent = names();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "card_update_req"), 0);
  const auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  EXPECT_EQ(decks.get_inventory_index(ns_scene::scene_enum::GAME, 0, 1), 1);
  EXPECT_EQ(decks.get_inventory_index(ns_scene::scene_enum::GAME, 0, 4), 2);
}

TEST_F(login_startup, a_new_player_goes_from_the_atlases_straight_to_the_intro_story) {
  start();
  ASSERT_TRUE(reached_scene("story_cinema_intro"));
  EXPECT_EQ(states_, (std::vector<int>{login::SAVE_DATA_LOAD, login::SOUND_LOAD, login::DATA_LOAD,
                                       login::SAVE_DATA_LOAD_OFFLINE, login::IP_GET, login::VERSION_GET,
                                       login::MAINTENANCE_CHECK, login::RESOURCE_LOAD, login::ENTER_GAME}));
  EXPECT_EQ(names(), (std::vector<std::string>{ip_name(), "version_play_store_req", "maintenance_get_req"}));
  EXPECT_TRUE(game_info_mgr::instance().uid().empty());
}

// A uid the server does not know: creation with a fresh uid, registration,
// the nickname popup, then the download.
TEST_F(login_startup, an_unknown_account_is_created_registered_and_named) {
  const std::string stale = "2000000000000002";
  game_info_mgr::instance().set_uid(stale);
  start();
  ASSERT_TRUE(run_until([&] { return nickname_popup() != nullptr && current_state() == login::NICKNAME_MAKE; }, 1200));
  settle();
  type_nickname("Aria");
  settle(20);  // 1 s: the availability check goes out once
  ASSERT_TRUE(tap(index::NICKNAME_MAKE, "btn_confirm"));
  // The new account has done nothing yet: the world map, not the lobby.
  ASSERT_TRUE(reached_scene("map"));

  EXPECT_EQ(std::vector<int>(states_.begin() + 8, states_.end()),
            (std::vector<int>{login::PLATFORM_LOGIN, login::SERVICE_TERMS_CHECK, login::LOGIN, login::ACCOUNT_MAKE,
                              login::REGISTER, login::NICKNAME_MAKE, login::BASIC_INFO_GET, login::ENTER_GAME}));
  const std::string uid = game_info_mgr::instance().uid();
  EXPECT_TRUE(std::regex_match(uid, std::regex("[0-9]{16}"))) << uid;
  EXPECT_NE(uid, stale);
  const auto all = server_->requests();
  const std::vector<std::pair<std::string, fields>> expected{
      {"service_terms_get_req", {{"uid", stale}}},
      {"login2_req", {{"uid", stale}}},
      {"account_register_req", {{"uid", uid}}},
      {"register4_req", {{"uid", uid}, {"version", conf::CLIENT_VERSION()}, {"server_type", std::to_string(
                                                                                   game_mgr::instance().server_type())}}},
      {"nickname_exist_req", {{"nickname", "Aria"}}},
      {"nickname_set_req", {{"uid", uid}, {"nickname", "Aria"}}},
      {"basic_info_get15_req", {{"uid", uid}, {"db_idx", "1"}}},
      {"reward_box_clean_req", {{"uid", uid}, {"db_idx", "1"}}},
  };
  ASSERT_GE(all.size(), 3 + expected.size()) << ::testing::PrintToString(names());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(all[3 + i].name, expected[i].first) << i;
    EXPECT_EQ(all[3 + i].fields, expected[i].second) << all[3 + i].name;
  }
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Aria");
  EXPECT_FALSE(is_show(index::NICKNAME_MAKE));
}

TEST_F(login_startup, a_taken_nickname_is_refused_and_the_player_tries_again) {
  game_info_mgr::instance().set_uid("2000000000000003");
  start();
  ASSERT_TRUE(run_until([&] { return nickname_popup() != nullptr && current_state() == login::NICKNAME_MAKE; }, 1200));
  settle();
  type_nickname("tester");  // the devserver's player holds it
  settle(20);
  EXPECT_EQ(text_of(index::NICKNAME_MAKE, "txt_nickname_help"), lang_mgr::instance().get_text("EMAIL_EXIST"));
  devserver::scripted_answer slow;  // the refusal, after the second tap
  slow.body = "0|0|-1";
  slow.delay_ms = 500;
  server_->script("nickname_set_req", slow, "", 1);
  ASSERT_TRUE(tap(index::NICKNAME_MAKE, "btn_confirm"));
  ASSERT_TRUE(tap(index::NICKNAME_MAKE, "btn_confirm"));  // a quick second tap sends nothing more
  ASSERT_TRUE(run_until([&] { return !nickname_popup()->is_sending(); }))
      << ::testing::PrintToString(names());
  EXPECT_EQ(current_state(), login::NICKNAME_MAKE);
  EXPECT_EQ(count_of("nickname_set_req"), 1u);

  type_nickname("Brio");
  settle(20);
  EXPECT_EQ(text_of(index::NICKNAME_MAKE, "txt_nickname_help"), lang_mgr::instance().get_text("EMAIL_NOT_EXIST"));
  ASSERT_TRUE(tap(index::NICKNAME_MAKE, "btn_confirm"));
  ASSERT_TRUE(reached_scene("map"));

  const std::string uid = game_info_mgr::instance().uid();
  EXPECT_EQ(server_->requests_named("nickname_exist_req").size(), 2u);
  EXPECT_EQ(fields_of("nickname_exist_req", 0), (fields{{"nickname", "tester"}}));
  EXPECT_EQ(fields_of("nickname_exist_req", 1), (fields{{"nickname", "Brio"}}));
  EXPECT_EQ(fields_of("nickname_set_req", 0), (fields{{"uid", uid}, {"nickname", "tester"}}));
  EXPECT_EQ(fields_of("nickname_set_req", 1), (fields{{"uid", uid}, {"nickname", "Brio"}}));
  EXPECT_EQ(game_info_mgr::instance().nickname(), "Brio");
}

// The basic-info answer is held back by the devserver while the client's
// clock runs on; only the client's time counts.
TEST_F(login_startup, a_basic_info_answer_later_than_5_s_is_reported_with_its_time) {
  game_info_mgr::instance().set_uid(KNOWN_UID);
  devserver::scripted_answer held;
  held.delay_ms = 1500;
  server_->script("basic_info_get15_req", held);
  start();
  ASSERT_TRUE(run_until([&] { return count_of("basic_info_get15_req") == 1; }, 1200));
  for (int i = 0; i < 26; ++i) app_->step(0.25f);  // 6.5 s of client time
  // Then almost no client time passes until the held answer arrives.
  for (int i = 0; i < 4000 && count_of("packet_slow_req") == 0; ++i) {
    net_->client().wait(10);
    app_->step(0.0001f);
  }
  ASSERT_TRUE(reached_scene("lobby"));
  const fields slow = fields_of("packet_slow_req");
  ASSERT_EQ(slow.size(), 3u);
  EXPECT_EQ(slow[0], (field{"uid", KNOWN_UID}));
  EXPECT_EQ(slow[1].name, "time");
  const double seconds = std::stod(slow[1].value);
  EXPECT_GT(seconds, 6.4);
  EXPECT_LT(seconds, 7.5);
  EXPECT_EQ(slow[2], (field{"db_idx", "1"}));
}

TEST_F(login_startup, a_login_result_of_2_is_a_login) {
  game_info_mgr::instance().set_uid(KNOWN_UID);
  answer("login2_req", "0|2|5|-1|7|" + conf::CLIENT_VERSION() + "|tok");
  start();
  // No nickname: the login goes on to the first-nickname popup.
  ASSERT_TRUE(run_until([&] { return current_state() == login::NICKNAME_MAKE; }, 1200));
  EXPECT_EQ(net().db_index(), 5);
  EXPECT_EQ(net().login_count(), 7);
  EXPECT_EQ(net().access_token(), "tok");
  EXPECT_TRUE(game_info_mgr::instance().nickname().empty());
  EXPECT_EQ(count_of("version_set_req"), 0u);  // the recorded version is the client's own
  EXPECT_FALSE(net_->is_error());
  EXPECT_FALSE(is_show(index::RELOGIN));
}

// A nickname no player could have chosen (here 3,000,000 bytes) would go into
// the settings file, which its reader then refuses with the uid in it: the
// login answer is refused at the disconnect popup and nothing of it is kept.
TEST_F(login_startup, a_login_answer_with_an_oversized_nickname_is_refused_and_keeps_the_settings) {
  game_info_mgr::instance().set_uid(KNOWN_UID);
  game_info_mgr::instance().set_nickname("kept");
  answer("login2_req", "0|1|5|" + std::string(3000000, 'n') + "|7|" + conf::CLIENT_VERSION() + "|tok");
  start();
  ASSERT_TRUE(run_until([] { return is_show(index::DISCONNECT); }, 1200));
  EXPECT_EQ(text_of(index::DISCONNECT, "txt_debug"),
            "What failed: signing in to the game server. [onLoginAns. nickname 3000000 bytes, more than 16 characters]");
  EXPECT_EQ(game_info_mgr::instance().nickname(), "kept");
  EXPECT_EQ(game_info_mgr::instance().uid(), KNOWN_UID);
  EXPECT_EQ(net().db_index(), -1);
  EXPECT_EQ(count_of("basic_info_get15_req"), 0u);
}

// The version the server recorded for the account, staged apart from the
// version it publishes (left older than the client): the login compares the
// client's own against it.
struct recorded_version_case {
  const char* recorded;
  bool reports_version;  // "version_set_req" with the client's version
  bool enters_game;      // else the required-update popup stops the start-up
};

class recorded_version : public login_startup, public ::testing::WithParamInterface<recorded_version_case> {};

TEST_P(recorded_version, login_compares_the_client_with_the_account_version) {
  const recorded_version_case c = GetParam();
  services_->set_version("1.2.3");
  server_->set_state("recorded_version", c.recorded);
  game_info_mgr::instance().set_uid(KNOWN_UID);
  start();
  if (c.enters_game) {
    ASSERT_TRUE(reached_scene("lobby"));
  } else {
    ASSERT_TRUE(run_until([&] { return is_show(index::UPDATE); }, 1200));
    settle(40);
    // It names the client's version and the one asked for.
    const std::string desc = text_of(index::UPDATE, "txt_desc");
    EXPECT_NE(desc.find("1.2.3"), std::string::npos) << desc;
    EXPECT_NE(desc.find(c.recorded), std::string::npos) << desc;
    EXPECT_EQ(current_state(), login::LOGIN);
    EXPECT_EQ(count_of("basic_info_get15_req"), 0u);
  }
  EXPECT_EQ(count_of("login2_req"), 1u);
  EXPECT_EQ(count_of("version_set_req"), c.reports_version ? 1u : 0u);
  if (c.reports_version) {
    EXPECT_EQ(fields_of("version_set_req"), (fields{{"uid", KNOWN_UID}, {"version", "1.2.3"}}));
  }
}

INSTANTIATE_TEST_SUITE_P(versions, recorded_version,
                         ::testing::Values(recorded_version_case{"1.2.3", false, true},
                                           recorded_version_case{"1.2.2", true, true},
                                           recorded_version_case{"1.3.0", false, false}));

}  // namespace
