/*
 * Sets up what a services test runs on: sound, texts, tables, templates, loading object and a
 * server link, on top of the popup fixture. SetUp opens the link last, and TearDown drains it
 * before closing. The stores are singletons that outlive a test, so they are reset at both ends.
 */
#pragma once
// Tests only: the popups, the timers and the sound service in an app, the
// packaged mission tables and texts, the services' popup templates, and the
// devserver on loopback in protocol mode with the session on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/loading_obj_mgr.h"
#include "frame/sound_loader.h"
#include "frame/sound_mgr.h"
#include "goods/reward_templates.h"
#include "services/message_box_connect_mgr.h"
#include "services/message_box_info_mgr.h"
#include "services/mission_daily_data.h"
#include "services/mission_daily_info_mgr.h"
#include "services/mission_daily_reset_time_mgr.h"
#include "services/mission_data.h"
#include "services/mission_info_mgr.h"
#include "services/services_templates.h"
#include "support/request_session.h"
#include "ui/popup_test_support.h"
#include "units/monster_local_data.h"

namespace services_test {

using fields = test_support::sent_form;
using popup_test::index;

// Tests derive from this, prepare answers with script(), step with drain(), then check sent(),
// toast() or the stores.
class services_fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    engine::game_object* sound = engine::create_object("sound_mgr");
    audio_ = sound->add_component<engine::audio_source>();
    sound->add_component<ns_sound::sound_mgr>();
    sound->add_component<ns_sound::sound_loader>()->set_items_from_content();
    // A failed ASSERT leaves SetUp at once; gtest then skips the test body but still runs
    // TearDown.
    ASSERT_EQ(ns_sound::sound_loader::instance()->load(), 1);
    lang_mgr::instance().init(true);
    ASSERT_EQ(ns_unit::monster::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_mission::daily::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_mission::mission::local_data::instance().load_data(), 1);
    ns_mission::mission::local_level_data::instance().load_data();
    ns_reward::register_reward_pic_templates();
    ns_reward::register_reward_popup_templates();
    ns_services::register_services_popup_templates();
    loading_obj_mgr::make_object();
    // Clears what an earlier test in the same process may have left, before the session can bring
    // new answers.
    reset_stores();
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    // Answers still under way are handled while the popups and stores exist.
    drain();
    link_.close();
    reset_stores();
    popup_fixture::TearDown();
  }
  static void reset_stores() {
    ns_mission::mission::mission_info_mgr::instance().reset();
    ns_mission::daily::mission_daily_info_mgr::instance().reset();
    // The reset timer is stopped too, or it could run on into the next test.
    ns_mission::daily::mission_daily_reset_time_mgr::instance().stop_timer();
    ns_message_box::message_box_info_mgr::instance().reset();
    // The alarm count is set on its own, after reset(), so each test starts from -1.
    ns_message_box::message_box_info_mgr::instance().set_alarm_count(-1);
    ns_message_box::message_box_text_info_mgr::instance().reset();
  }

  void drain() {
    // Once the link is drained, three more frames let the popups react to the answers.
    link_.drain(app_, popup_test::FRAME);
    step(3);
  }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }
  static std::string value(const fields& in_fields, const std::string& in_key) {
    return test_support::request_session::value(in_fields, in_key);
  }
  void script(const std::string& in_name, const std::string& in_body) {
    // Sets the body the server gives for this request name; call it before the request is sent.
    link_.server->script(in_name, devserver::scripted_answer{.body = in_body});
  }
  // The LEVEL_UP effects played so far.
  int level_ups() const {
    int count = 0;
    // The source is made anew in SetUp, so plays of earlier tests don't count.
    for (const engine::audio_play& play : audio_->history())
      if (play.path == "sound/effect/level_up") ++count;
    return count;
  }
  // The toast's text ("" without one).
  std::string toast() {
    // Steps three frames first, so calling this moves the app on.
    step(3);
    ns_popup::popup* notice = mgr().get_item(index::NOTICE);
    return notice ? notice->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string();
  }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  bool is_loading_visible() const { return loading_obj_mgr::instance()->indicator()->is_visible(); }

  test_support::request_session link_;
  engine::audio_source* audio_ = nullptr;
};

}  // namespace services_test
