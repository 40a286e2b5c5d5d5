// The client exactly as main composes it, against the devserver: no test
// fills a link or hands the session a transport of its own. A returning
// player walks into the lobby (the map intro tutorial is done), or onto the
// world map while it is not, and has the cinema intro tutorial marked and
// reported; a disconnect during
// a tutorial ends that tutorial as skipped, which records it.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "abilities/tactics_info_mgr.h"
#include "composed_client_fixture.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/platform_sign_in.h"
#include "frame/game_info_mgr.h"
#include "frame/tag_enum.h"
#include "heroes/hero_info_mgr.h"
#include "units/unit_mgr.h"
#include "frame/lang_mgr.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "scene_registration.h"
#include "support/loopback_devserver.h"
#include "ui/popup_mgr.h"
#include "ui/tuto_type_abstract.h"
#include "ui/tuto_type_factory.h"
#include "ui/tutorial_controller.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"

namespace {

using ns_tutorial::tutorial_enum;


// A guide that waits on its first step until the player acts.
class waiting_script : public ns_tutorial::tuto_type_abstract {
 public:
  waiting_script() : tuto_type_abstract(tutorial_enum::NEXT_STAGE, true) {}
  bool set_step(int32_t in_step, const std::any&) override { return in_step == 0; }

 protected:
  bool set_end() override {
    set_step_end(1);
    return true;
  }
};

class composed_client : public e2e_support::composed_client_test {
 protected:
  std::size_t server_list_requests() const {
    return server_->requests_named("ip_get_req").size() + server_->requests_named("ip_us_get_req").size();
  }
};

TEST_F(composed_client, a_returning_player_enters_the_lobby_with_the_cinema_intro_marked) {
  ASSERT_TRUE(reached_scene("lobby"));
  run_until([&] { return !server_->requests_named("tuto_add_req").empty(); }, 120);

  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::STORY_CINEMA_INTRO_1));
  const auto adds = server_->requests_named("tuto_add_req");
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(adds[0].fields, (std::vector<devserver::form_field>{
                                {"uid", KNOWN_UID}, {"idx", "21"}, {"db_idx", "1"}}));
}

TEST_F(composed_client, a_returning_player_whose_map_intro_is_not_done_lands_on_the_world_map) {
  ASSERT_TRUE(script_basic_info("|20|25|33|", "|20|33|"));  // the map intro (25) left out
  ASSERT_TRUE(reached_scene("map"));
  // Where the map's introduction then begins.
  EXPECT_TRUE(run_until([] { return ns_tutorial::tutorial_mgr::instance().is_playing({tutorial_enum::STORY_MAP_INTRO}); }, 600));
}

TEST_F(composed_client, the_basic_info_download_fills_the_player_tactics_over_their_defaults) {
  ASSERT_TRUE(reached_scene("lobby"));
  const ns_tactics::tactics_info_mgr& tactics = ns_tactics::tactics_info_mgr_my::instance();
  // The fixture's rows: (GAME, hero 31) attack 0 and move 0, (PVP_BASIC, hero 5) heal 1.
  EXPECT_EQ(tactics.get_type(2, 31, ns_tactics::tactics_enum::ATTACK, 0), 18);
  EXPECT_EQ(tactics.get_type(2, 31, ns_tactics::tactics_enum::MOVE, 0), 26);
  EXPECT_EQ(tactics.get_type(7, 5, ns_tactics::tactics_enum::HEAL, 1), 9);
  // Orders the server does not list keep the tables' defaults.
  EXPECT_EQ(tactics.get_type(7, 5, ns_tactics::tactics_enum::HEAL, 0), 36);
}

TEST_F(composed_client, a_disconnect_during_a_tutorial_ends_it_as_skipped_and_records_it) {
  // Every try of the first server request (the server list of the region)
  // loses its connection.
  devserver::scripted_answer dropped;
  dropped.drop = true;
  for (const char* name : {"ip_get_req", "ip_us_get_req"}) server_->script(name, dropped, "", 3);
  ASSERT_TRUE(run_until([&] { return server_list_requests() == 1; }));
  // The scene's tutorial overlay parent and controller.
  engine::create_object("tutorial_canvas")->set_tag(tag_enum::TUTORIAL);
  engine::create_object("tutorial")->add_component<ns_tutorial::tutorial_controller>();
  ns_tutorial::tuto_type_factory::set_script<waiting_script>(tutorial_enum::NEXT_STAGE);
  ns_tutorial::tutorial_mgr& tutorials = ns_tutorial::tutorial_mgr::instance();
  ASSERT_TRUE(tutorials.start(tutorial_enum::NEXT_STAGE, true));
  ASSERT_TRUE(run_until([&] { return tutorials.is_playing({tutorial_enum::NEXT_STAGE}); }, 60));

  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::DISCONNECT); }));
  EXPECT_EQ(server_list_requests(), 3u);
  EXPECT_FALSE(tutorials.is_playing({tutorial_enum::NEXT_STAGE}));
  EXPECT_TRUE(ns_tutorial::tutorial_info_mgr::instance().is_exist(tutorial_enum::NEXT_STAGE));
  ns_tutorial::tuto_type_factory::clear_makers();
}

TEST_F(composed_client, the_login_fills_the_hero_store_from_its_rows) {
  ASSERT_TRUE(reached_scene("lobby"));
  const ns_unit::hero::hero_info_mgr_my& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_EQ(heroes.count(), 7);
  const auto tirn = heroes.get_item(ns_unit::hero::hero_enum::TIRN);
  ASSERT_TRUE(tirn);
  EXPECT_EQ(tirn->exp(), 120);
  EXPECT_EQ(tirn->lv(), 3);
  EXPECT_EQ(tirn->star(), 1);
  EXPECT_EQ(heroes.get_item(ns_unit::hero::hero_enum::MATILDA)->star(), 2);
  EXPECT_TRUE(server_->requests_named("hero_add_req").empty());  // TIRN is owned
  // The unit manager names hero kinds from the hero table.
  EXPECT_EQ(ns_unit::unit_mgr::instance().str_unit_name(ns_unit::unit_enum::HERO, ns_unit::hero::hero_enum::TIRN),
            lang_mgr::instance().get_text("HERO_NAME_31"));
  EXPECT_FALSE(ns_unit::unit_mgr::instance().str_unit_name(ns_unit::unit_enum::HERO, ns_unit::hero::hero_enum::TIRN).empty());
}

TEST_F(composed_client, a_login_without_tirn_gives_it_and_reports_the_gift) {
  ASSERT_TRUE(script_basic_info("31|120|1|0|0|0|0|0|0|", ""));

  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(run_until([&] { return !server_->requests_named("hero_add_req").empty(); }, 120));
  EXPECT_EQ(server_->requests_named("hero_add_req")[0].fields,
            (std::vector<devserver::form_field>{{"uid", KNOWN_UID}, {"idx", "31"}, {"db_idx", "1"}}));
  EXPECT_TRUE(ns_unit::hero::hero_info_mgr_my::instance().get_item(ns_unit::hero::hero_enum::TIRN));
}

}  // namespace
