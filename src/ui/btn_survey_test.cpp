/*
 * Tests the survey button with the real event hub and survey flag, while the server link is
 * replaced by a counter and the opened pages are read from the local app services. One test
 * follows a click through all its effects, the other drives several buttons through the flag
 * alone.
 */
#include "ui/btn_survey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/app_services.h"
#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/logic_enums.h"

namespace {

// The flag and the link live in singletons that outlast a test, so both are set before each test
// and put back after it.
class btn_survey_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    game_info_mgr::instance().set_did_survey(false);
    btn_survey_links::instance().survey_set = [this] {
      ++survey_sets_;
      return true;
    };
  }
  void TearDown() override {
    // The stored lambda captures this fixture, so it has to go before the fixture does.
    btn_survey_links::instance() = {};
    game_info_mgr::instance().set_did_survey(false);
  }

  // A button object with its reward mark child, awake at once.
  btn_survey* make_button(engine::game_object*& out_reward) {
    engine::game_object* obj = engine::create_object("btn_survey");
    out_reward = engine::create_object("obj_reward", obj);
    out_reward->set_active(false);  // the layout's state must not matter
    // The mark is passed to the constructor because adding the component wakes it at once, and
    // awake already refreshes the mark.
    return obj->add_component<btn_survey>(out_reward);
  }
  const std::vector<std::string>& opened() {
    // A cast to a reference throws if the services are of another kind, so a wrong setup fails the
    // test.
    return dynamic_cast<engine::local_app_services&>(app_.services()).opened_urls();
  }

  engine::app app_;
  int survey_sets_ = 0;
};

TEST_F(btn_survey_fixture, a_click_opens_the_form_hides_the_mark_and_asks_the_server_once) {
  engine::game_object* reward = nullptr;
  btn_survey* btn = make_button(reward);
  EXPECT_TRUE(reward->active_self());  // not answered yet

  btn->onClick();
  EXPECT_EQ(opened(), (std::vector<std::string>{logic::enums::URL_SURVERY()}));
  EXPECT_FALSE(reward->active_self());
  EXPECT_EQ(survey_sets_, 1);

  // Without a server link nothing is sent, the rest still happens.
  btn_survey_links::instance().survey_set = nullptr;
  // Shown again by hand, so the check below proves that the second click hid it.
  reward->set_active(true);
  btn->onClick();
  EXPECT_EQ(opened().size(), 2u);
  EXPECT_FALSE(reward->active_self());
}

TEST_F(btn_survey_fixture, every_button_follows_the_survey_flag_until_destroyed) {
  engine::game_object* first_reward = nullptr;
  engine::game_object* second_reward = nullptr;
  make_button(first_reward);
  btn_survey* second = make_button(second_reward);

  game_info_mgr::instance().set_did_survey(true);  // the server's answer
  EXPECT_FALSE(first_reward->active_self());
  EXPECT_FALSE(second_reward->active_self());

  game_info_mgr::instance().set_did_survey(false);
  EXPECT_TRUE(first_reward->active_self());

  // Compared as a difference, so other listeners on the shared hub do not matter.
  const int listeners = game_event_mgr::instance().event_survey_refresh.count();
  engine::destroy(second->owner());
  app_.step(1.0f / 60.0f);
  EXPECT_EQ(game_event_mgr::instance().event_survey_refresh.count(), listeners - 1);

  auto* bare = engine::create_object("bare")->add_component<btn_survey>();
  EXPECT_FALSE(bare->refresh());
  bare->onClick();  // no mark: the rest still happens
  // The one request comes from the bare button; the other two were never clicked.
  EXPECT_EQ(survey_sets_, 1);
}

}  // namespace
