// The options popup in the composed client, reached from the lobby's options
// button as a person does: its switches and their settings requests, the
// language change with its relogin, the window sizes and the support mail.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "account_join_fixture.h"
#include "engine/game_object.h"
#include "engine/text_resource.h"
#include "engine/ui_screen.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/sound_mgr.h"
#include "network/session.h"
#include "support/offscreen_painter.h"
#include "ui/lang_select.h"

namespace {

using index = ns_popup::popup_enum::index;
using fields = std::vector<devserver::form_field>;

// Runs the options popup and the popups it opens inside the whole client, checking each choice in
// the game's own state, in what the screen shows and in the requests the devserver received. SetUp
// signs in and leaves the options popup open, so each test starts from there and goes on to the
// language, window size or developer popup as needed. Language, content directory and screen size
// are shared by the whole process, which is why TearDown puts them back.
class options : public e2e_support::account_join {
 protected:
  void SetUp() override {
    account_join::SetUp();
    ASSERT_TRUE(open_options());
    ASSERT_TRUE(shown_and_settled(index::OPTION));
  }
  void TearDown() override {
    // Comes before the language load, which reads its texts from the content directory; a test
    // that stopped halfway may have left another directory set.
    engine::set_content_dir(engine::built_content_dir());
    // The next test starts in English, at the window's size.
    game_info_mgr::instance().load_lang_type(lang_enum::ENG, true, false);
    engine::set_screen_size({1360.0f, 768.0f});
    account_join::TearDown();
  }
  // Whether the switch shows its "off" picture.
  static bool shows_off(const char* in_switch) {
    // Needs the options popup to be up, which SetUp has made sure of. An active img_off means the
    // switch is off.
    return shown_root(index::OPTION)->find_child(std::string(in_switch) + "/img_off")->active_self();
  }
  // The language list's item of that language.
  static const engine::game_object* lang_item(lang_enum::lang_type in_lang) {
    const engine::game_object* root = shown_root(index::LANG_SELECT);
    // With the language popup closed the root is null, and the null list then ends the search with
    // no item.
    auto* list = root ? root->find_child("menu")->get_component<ns_lang_select::menu>() : nullptr;
    if (!list) return nullptr;
    for (const auto& it : list->items())
      if (it.get() && it.get()->lang_type() == in_lang) return it.get()->owner();
    return nullptr;
  }
  ::testing::AssertionResult tap_lang_item(lang_enum::lang_type in_lang) {
    const engine::game_object* item = lang_item(in_lang);
    if (item == nullptr) return ::testing::AssertionFailure() << "the language list has no item " << in_lang;
    ::testing::AssertionResult tapped = tap(*item);
    // The tap's result is kept first, then frames run so that the toast or confirm popup it causes
    // can appear before the caller looks.
    settle(3);
    return tapped;
  }
  // The options' button, then the popup it opens, taking taps.
  ::testing::AssertionResult open_from_options(const char* in_button, index in_popup) {
    // A failed tap is returned as it is, so the failure names the button and not the popup that
    // never came.
    if (::testing::AssertionResult tapped = tap(index::OPTION, in_button); !tapped) return tapped;
    if (!shown_and_settled(in_popup)) return ::testing::AssertionFailure() << "popup " << static_cast<int>(in_popup) << " does not show";
    return ::testing::AssertionSuccess();
  }
  // Read from the session at each call, so the expected value is the index the login gave.
  std::string db_idx() const { return std::to_string(ns_network::session::instance().db_index()); }
};

TEST_F(options, switches_change_at_once_and_report_to_the_server) {
  // All on, as the player set them elsewhere (the devserver's player has the music off).
  game_info_mgr& info = game_info_mgr::instance();
  // The second argument false keeps these setters from sending a request, so the first
  // sound_set_req recorded below belongs to the music tap.
  for (bool (game_info_mgr::*set)(bool, bool) :
       {&game_info_mgr::use_sound_bgm_set, &game_info_mgr::use_sound_effect_set, &game_info_mgr::use_effect_set})
    (info.*set)(true, false);
  // The effects' volume, in hundredths, as the player set it.
  const std::string fx = std::to_string(std::lround(ns_sound::sound_mgr::instance()->volume_effect() * 100.0f));
  // The popup was opened before the setters ran, so this also shows that it follows them while
  // open.
  EXPECT_FALSE(shows_off("btn_bgm"));
  ASSERT_TRUE(tap_and_settle(index::OPTION, "btn_bgm"));
  EXPECT_FALSE(game_info_mgr::instance().use_sound_bgm());
  EXPECT_TRUE(shows_off("btn_bgm"));
  // One request carries both sound values: the music is now 0 while fx keeps its volume, so a
  // volume of 0.5 would be sent as "50".
  EXPECT_EQ(fields_of("sound_set_req"), (fields{{"uid", KNOWN_UID}, {"bgm", "0"}, {"fx", fx}, {"db_idx", db_idx()}}));

  ASSERT_TRUE(tap_and_settle(index::OPTION, "btn_effect"));
  EXPECT_FALSE(game_info_mgr::instance().use_sound_effect());
  EXPECT_TRUE(shows_off("btn_effect"));
  // The second sound request. Switching the effects off sends fx as 0 in place of the volume, and
  // bgm stays 0 from the tap before.
  EXPECT_EQ(fields_of("sound_set_req", 1), (fields{{"uid", KNOWN_UID}, {"bgm", "0"}, {"fx", "0"}, {"db_idx", db_idx()}}));

  ASSERT_TRUE(tap_and_settle(index::OPTION, "btn_damage"));
  EXPECT_FALSE(game_info_mgr::instance().use_effect());
  EXPECT_TRUE(shows_off("btn_damage"));
  EXPECT_EQ(fields_of("effect_set_req"), (fields{{"uid", KNOWN_UID}, {"value", "0"}, {"db_idx", db_idx()}}));

  // A change made elsewhere shows on the open popup.
  game_info_mgr::instance().use_effect_set(true, false);
  game_info_mgr::instance().use_sound_bgm_set(true, false);
  game_info_mgr::instance().use_sound_effect_set(true, false);
  // Checked before any frame runs: the pictures change within the setter calls, through the
  // refresh events.
  EXPECT_FALSE(shows_off("btn_damage"));
  EXPECT_FALSE(shows_off("btn_bgm"));
  settle(3);
  // After a few frames the counts are still those of the taps, one for btn_damage and two for the
  // sound switches, so the three setters sent nothing.
  EXPECT_EQ(count_of("effect_set_req"), 1u);
  EXPECT_EQ(count_of("sound_set_req"), 2u);
}

TEST_F(options, reopening_leaves_no_handler_behind) {
  const auto shows = [] { return is_show(index::OPTION); };
  ASSERT_TRUE(tap_until("btn_close", [&] { return !shows(); }, 120, index::OPTION));
  // The baseline is taken with the popup closed, so its own handlers are not in it. A handler left
  // behind at each closing would make the count three higher after the loop.
  const int bgm = ns_sound::sound_mgr::instance()->event_bgm_refresh.count();
  const int effect = game_event_mgr::instance().event_use_effect_refresh.count();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(open_options());
    ASSERT_TRUE(shown_and_settled(index::OPTION));
    ASSERT_TRUE(tap_until("btn_close", [&] { return !shows(); }, 120, index::OPTION));
  }
  settle(2);
  EXPECT_EQ(ns_sound::sound_mgr::instance()->event_bgm_refresh.count(), bgm);
  EXPECT_EQ(game_event_mgr::instance().event_use_effect_refresh.count(), effect);
}

TEST_F(options, menu_follows_language_and_build) {
  const engine::game_object* p = shown_root(index::OPTION);
  // The cafe button stays hidden while the language is English.
  EXPECT_FALSE(p->find_child("btn_cafe")->active_self());  // ENG
  EXPECT_FALSE(p->find_child("btn_push")->active_self());
  EXPECT_TRUE(p->find_child("btn_coupon")->active_self());
  // Window sizes are offered on desktop builds alone, so the expected value follows the build's
  // flag.
  EXPECT_EQ(p->find_child("btn_resolution")->active_self(), !conf::is_mobile);
  EXPECT_EQ(text_of(index::OPTION, "txt_help"), lang("CONNECT_HELP2"));
  EXPECT_EQ(text_of(index::OPTION, "txt_version"), lang("GAME_VERSION") + " : " + conf::CLIENT_VERSION());

  ASSERT_TRUE(tap_and_settle(index::OPTION, "btn_mail"));
  // Checked with ASSERT because back() on an empty list is undefined.
  ASSERT_FALSE(services().opened_urls().empty());
  // rfind with start 0 can match at the very beginning or not at all, which makes this a prefix
  // test.
  EXPECT_EQ(services().opened_urls().back().rfind("mailto:", 0), 0u);
}

TEST_F(options, the_developer_popup_opens_in_every_build) {
  ASSERT_TRUE(open_from_options("btn_developer", index::DEVELOPER));
}

TEST_F(options, language_change_stores_reports_and_relogs_in) {
  ASSERT_TRUE(open_from_options("btn_lang_select", index::LANG_SELECT));
  ASSERT_TRUE(tap_lang_item(lang_enum::ENG));  // the current language
  // Choosing the language already in use ends in a notice: no confirm popup, and so no reload or
  // request.
  EXPECT_EQ(toast(), lang("LANG_SELECT_SAME_NOTICE"));
  EXPECT_FALSE(is_show(index::COMMON_CONFIRM_POPUP));

  ASSERT_TRUE(tap_lang_item(lang_enum::KR));
  ASSERT_TRUE(shown_and_settled(index::COMMON_CONFIRM_POPUP));
  ASSERT_TRUE(tap_and_settle(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  EXPECT_EQ(game_info_mgr::instance().lang_type(), lang_enum::KR);
  // The new texts are loaded by now, before the login scene is reached.
  EXPECT_EQ(lang("CONFIRM"), "확인");
  // The request gives the language as a number, 1 for KR.
  EXPECT_EQ(fields_of("lang_set_req"), (fields{{"uid", KNOWN_UID}, {"lang", "1"}, {"db_idx", db_idx()}}));
  EXPECT_FALSE(is_show(index::LANG_SELECT));
  // The texts change everywhere by signing in again from the login scene.
  EXPECT_TRUE(reached_scene("login")) << app_.scene_name();
}

TEST_F(options, failed_text_reload_changes_nothing) {
  ASSERT_TRUE(open_from_options("btn_lang_select", index::LANG_SELECT));
  // This directory holds the English texts and no Korean ones, so the reload for KR fails. The
  // process id in its name keeps test processes running side by side apart.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lang_only_eng_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "lang");
  std::filesystem::copy_file(std::filesystem::path(engine::built_content_dir()) / "lang/lang_eng.json",
                             dir / "lang/lang_eng.json", std::filesystem::copy_options::overwrite_existing);
  engine::set_content_dir(dir.string());
  ASSERT_TRUE(tap_lang_item(lang_enum::KR));
  ASSERT_TRUE(shown_and_settled(index::COMMON_CONFIRM_POPUP));
  ASSERT_TRUE(tap_and_settle(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  // The reload has been tried by now. The built directory is set again before the temporary one is
  // deleted, so nothing later reads from a missing path.
  engine::set_content_dir(engine::built_content_dir());
  std::filesystem::remove_all(dir);
  EXPECT_EQ(toast(), lang("ERROR_NONE"));
  EXPECT_EQ(game_info_mgr::instance().lang_type(), lang_enum::ENG);
  // "OK" is the English text, so the failed load left the old table in use.
  EXPECT_EQ(lang("CONFIRM"), "OK");
  // The failure stops the change before its later steps: nothing is reported, the language popup
  // stays open for another choice and the client remains in the lobby.
  EXPECT_EQ(count_of("lang_set_req"), 0u);
  EXPECT_TRUE(is_show(index::LANG_SELECT));
  EXPECT_EQ(app_.scene_name(), "lobby");
}

TEST_F(options, window_sizes) {
  ASSERT_TRUE(open_from_options("btn_resolution", index::RESOLUTION_SELECT));
  struct size_case {
    const char* button;
    int width, height;
    bool full_screen;
  };
  // The small and big windows are 0.7 and 1.5 times 1360x768, where 768 * 0.7 = 537.6 is rounded
  // to 538. The last two cases share one size, so the full-screen flag alone tells them apart.
  constexpr size_case CASES[] = {{"btn_windowed_small", 952, 538, false},
                                 {"btn_windowed_big", 2040, 1152, false},
                                 {"btn_full_screen", 1360, 768, true},
                                 {"btn_windowed", 1360, 768, false}};
  for (const size_case& c : CASES) {
    ASSERT_TRUE(tap_and_settle(index::RESOLUTION_SELECT, c.button));
    // Two things are compared with the case: the mode asked of the platform, and the engine's
    // screen size, which the layout works with.
    const auto& asked = services().last_window_mode();
    EXPECT_EQ(asked.width, c.width) << c.button;
    EXPECT_EQ(asked.height, c.height) << c.button;
    EXPECT_EQ(asked.is_full_screen, c.full_screen) << c.button;
    EXPECT_EQ(engine::screen_size().x, static_cast<float>(c.width)) << c.button;
    EXPECT_EQ(engine::screen_size().y, static_cast<float>(c.height)) << c.button;
    EXPECT_EQ(toast(), lang("RESOLUTION_SUCC_NOTICE")) << c.button;
    // The frame at the new size shows every size's button whole on the screen, its caption on one line.
    test_support::offscreen_painter painter;
    ASSERT_TRUE(painter.ready());
    // Gives the layout frames to take up the new size before it is painted.
    settle(2);
    const engine::window::frame_record& frame = painter.paint(app_);
    // All four buttons are looked at after each change, sixteen checks in all, since a size chosen
    // from one button can push another off the screen.
    for (const size_case& shown : CASES) {
      const engine::game_object* button = shown_root(index::RESOLUTION_SELECT)->find_child(shown.button);
      ASSERT_NE(button, nullptr) << shown.button;
      const auto drawn = frame.of(button->get_component<engine::graphic>());
      // An empty list would make front() undefined, and it also means the button was not painted
      // at all.
      ASSERT_FALSE(drawn.empty()) << shown.button << " is not drawn at " << c.button;
      const SDL_FRect box = drawn.front()->box;
      // The whole box must fit: at 952x538 its right edge may reach 952 and its bottom edge 538.
      EXPECT_TRUE(box.x >= 0.0f && box.y >= 0.0f && box.x + box.w <= static_cast<float>(c.width) &&
                  box.y + box.h <= static_cast<float>(c.height))
          << shown.button << " at " << c.button;
      // Its caption on one line.
      const auto caption = frame.of(button->find_child("txt")->get_component<engine::graphic>());
      // Without this, a caption that was never drawn would pass, as the loop below would have
      // nothing to compare.
      ASSERT_FALSE(caption.empty()) << shown.button << "'s caption is not drawn at " << c.button;
      // Pieces of one line share the same top, so a wrapped caption shows up as a piece with a
      // different y.
      for (const auto* run : caption)
        EXPECT_EQ(run->box.y, caption.front()->box.y) << shown.button << "'s caption wraps at " << c.button;
    }
  }
  // Picking a size leaves the popup open, which the loop relies on to tap the next button.
  EXPECT_TRUE(is_show(index::RESOLUTION_SELECT));
}

}  // namespace
