// The options popup end to end: its switches and their settings requests,
// the language change with its relogin, the window sizes and the support mail.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/text_resource.h"
#include "engine/ui_screen.h"
#include "frame/game_event_mgr.h"
#include "frame/sound_mgr.h"
#include "network/game_connect_mgr.h"
#include "network/game_connect_startup.h"
#include "ui/lang_select.h"
#include "ui/option.h"
#include "ui/option_links.h"
#include "frame/conf.h"
#include "user_account_fixture.h"

namespace account_e2e {
namespace {

using ns_popup::popup_mgr;

class options_fixture : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    engine::game_object* obj = engine::create_object("sound");
    obj->add_component<engine::audio_source>();
    obj->add_component<ns_sound::sound_mgr>();
    ns_network::connect_game_connect();
    frame();
    option::option_links::instance() = {};
    option::option_links::instance().set_resolution = [this](int in_w, int in_h, bool in_full) {
      resolutions_.push_back({in_w, in_h, in_full});
    };
  }
  void TearDown() override {
    option::option_links::instance() = {};
    game_info_mgr::instance().set_sender(nullptr);
    ns_sound::sound_mgr::set_links({});
    engine::set_content_dir(CLIENT_CONTENT_DIR_DEFAULT);
    lang_mgr::instance().init(true);
    fixture::TearDown();
  }
  // Whether the switch shows its "off" picture.
  static bool shows_off(const char* in_switch) {
    ns_popup::popup* p = popup_mgr::instance().get_item(index::OPTION);
    return p->owner()->find_child(std::string(in_switch) + "/img_off")->active_self();
  }
  engine::button* lang_item_button(lang_enum::lang_type in_lang) {
    ns_popup::popup* p = popup_mgr::instance().get_item(index::LANG_SELECT);
    auto* list = p ? p->owner()->find_child("menu")->get_component<ns_lang_select::menu>() : nullptr;
    if (!list) return nullptr;
    for (const auto& it : list->items())
      if (it.get() && it.get()->lang_type() == in_lang) return it.get()->owner()->get_component<engine::button>();
    return nullptr;
  }

  struct resolution {
    int width, height;
    bool full_screen;
    bool operator==(const resolution&) const = default;
  };
  std::vector<resolution> resolutions_;
};

TEST_F(options_fixture, switches_change_at_once_and_report_to_the_server) {
  ASSERT_TRUE(open(index::OPTION));
  EXPECT_FALSE(shows_off("btn_bgm"));
  click_and_settle(index::OPTION, "btn_bgm");
  EXPECT_FALSE(game_info_mgr::instance().use_sound_bgm());
  EXPECT_TRUE(shows_off("btn_bgm"));
  EXPECT_EQ(form_of("sound_set_req"), (fields{{"uid", UID}, {"bgm", "0"}, {"fx", "100"}, {"db_idx", "-1"}}));

  click_and_settle(index::OPTION, "btn_effect");
  EXPECT_FALSE(game_info_mgr::instance().use_sound_effect());
  EXPECT_TRUE(shows_off("btn_effect"));
  EXPECT_EQ(form_of("sound_set_req", 1), (fields{{"uid", UID}, {"bgm", "0"}, {"fx", "0"}, {"db_idx", "-1"}}));

  click_and_settle(index::OPTION, "btn_damage");
  EXPECT_FALSE(game_info_mgr::instance().use_effect());
  EXPECT_TRUE(shows_off("btn_damage"));
  EXPECT_EQ(form_of("effect_set_req"), (fields{{"uid", UID}, {"value", "0"}, {"db_idx", "-1"}}));

  // A change made elsewhere shows on the open popup.
  game_info_mgr::instance().use_effect_set(true, false);
  game_info_mgr::instance().use_sound_bgm_set(true, false);
  EXPECT_FALSE(shows_off("btn_damage"));
  EXPECT_FALSE(shows_off("btn_bgm"));
  settle(3);
  EXPECT_EQ(count_of("effect_set_req"), 1u);
  EXPECT_EQ(count_of("sound_set_req"), 2u);
}

TEST_F(options_fixture, reopening_leaves_no_handler_behind) {
  const int bgm = ns_sound::sound_mgr::instance()->event_bgm_refresh.count();
  const int effect = game_event_mgr::instance().event_use_effect_refresh.count();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(open(index::OPTION));
    popup_mgr::instance().hide(index::OPTION, false);
    settle(2);
  }
  ASSERT_FALSE(is_show(index::OPTION));
  EXPECT_EQ(ns_sound::sound_mgr::instance()->event_bgm_refresh.count(), bgm);
  EXPECT_EQ(game_event_mgr::instance().event_use_effect_refresh.count(), effect);
}

TEST_F(options_fixture, menu_follows_language_and_build) {
  ASSERT_TRUE(open(index::OPTION));
  ns_popup::popup* p = popup_mgr::instance().get_item(index::OPTION);
  EXPECT_FALSE(p->owner()->find_child("btn_cafe")->active_self());  // ENG
  EXPECT_FALSE(p->owner()->find_child("btn_push")->active_self());
  EXPECT_TRUE(p->owner()->find_child("btn_coupon")->active_self());
  EXPECT_EQ(p->owner()->find_child("btn_resolution")->active_self(), !conf::is_mobile);
  EXPECT_EQ(text_of(index::OPTION, "txt_help"), lang("CONNECT_HELP2"));
  EXPECT_EQ(text_of(index::OPTION, "txt_version"), lang("GAME_VERSION") + " : " + conf::CLIENT_VERSION());

  click_and_settle(index::OPTION, "btn_mail");
  ASSERT_FALSE(services_->opened_urls().empty());
  EXPECT_EQ(services_->opened_urls().back().rfind("mailto:", 0), 0u);
}

TEST_F(options_fixture, the_developer_popup_opens_in_every_build) {
  ASSERT_TRUE(open(index::OPTION));
  click_and_settle(index::OPTION, "btn_developer");
  EXPECT_TRUE(is_show(index::DEVELOPER));
}

TEST_F(options_fixture, language_change_stores_reports_and_relogs_in) {
  ASSERT_TRUE(open(index::OPTION));
  click_and_settle(index::OPTION, "btn_lang_select");
  ASSERT_TRUE(is_show(index::LANG_SELECT));
  ASSERT_NE(lang_item_button(lang_enum::ENG), nullptr);
  ASSERT_TRUE(tap(*lang_item_button(lang_enum::ENG)->owner()));  // the current language
  settle(3);
  EXPECT_EQ(toast(), lang("LANG_SELECT_SAME_NOTICE"));
  EXPECT_FALSE(is_show(index::COMMON_CONFIRM_POPUP));

  ASSERT_TRUE(tap(*lang_item_button(lang_enum::KR)->owner()));
  settle(3);
  ASSERT_TRUE(is_show(index::COMMON_CONFIRM_POPUP));
  click_and_settle(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_EQ(game_info_mgr::instance().lang_type(), lang_enum::KR);
  EXPECT_EQ(lang("CONFIRM"), "확인");
  EXPECT_EQ(form_of("lang_set_req"), (fields{{"uid", UID}, {"lang", "1"}, {"db_idx", "-1"}}));
  EXPECT_FALSE(is_show(index::LANG_SELECT));
  EXPECT_EQ(relogins_, 1);
}

TEST_F(options_fixture, failed_text_reload_changes_nothing) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lang_only_eng_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "lang");
  std::filesystem::copy_file(std::filesystem::path(CLIENT_CONTENT_DIR_DEFAULT) / "lang/lang_eng.json",
                             dir / "lang/lang_eng.json", std::filesystem::copy_options::overwrite_existing);
  engine::set_content_dir(dir.string());
  ASSERT_TRUE(open(index::LANG_SELECT));
  ASSERT_TRUE(tap(*lang_item_button(lang_enum::KR)->owner()));
  settle(3);
  click_and_settle(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_EQ(toast(), lang("ERROR_NONE"));
  EXPECT_EQ(game_info_mgr::instance().lang_type(), lang_enum::ENG);
  EXPECT_EQ(lang("CONFIRM"), "OK");
  EXPECT_EQ(count_of("lang_set_req"), 0u);
  EXPECT_TRUE(is_show(index::LANG_SELECT));
  EXPECT_EQ(relogins_, 0);
  std::filesystem::remove_all(dir);
}

TEST_F(options_fixture, window_sizes) {
  ASSERT_TRUE(open(index::RESOLUTION_SELECT));
  click_and_settle(index::RESOLUTION_SELECT, "btn_windowed_small");
  EXPECT_EQ(engine::screen_size().x, 952.0f);
  EXPECT_EQ(engine::screen_size().y, 538.0f);
  EXPECT_EQ(toast(), lang("RESOLUTION_SUCC_NOTICE"));
  click_and_settle(index::RESOLUTION_SELECT, "btn_windowed_big");
  click_and_settle(index::RESOLUTION_SELECT, "btn_full_screen");
  click_and_settle(index::RESOLUTION_SELECT, "btn_windowed");
  EXPECT_EQ(resolutions_, (std::vector<resolution>{
                              {952, 538, false}, {2040, 1152, false}, {1360, 768, true}, {1360, 768, false}}));
  EXPECT_TRUE(is_show(index::RESOLUTION_SELECT));
}

}  // namespace
}  // namespace account_e2e
