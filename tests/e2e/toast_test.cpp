// A toast in the composed client, read from the frame the window's painter
// draws: it stands clear of the map filter's caption and of the goods
// counters, and a tap on it closes it long before its time is up, leaving
// the popup under it open; over a centred popup it leaves the popup's close
// button free.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app_services.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/save_data_enum.h"
#include "frame/save_data_mgr.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "support/offscreen_painter.h"
#include "ui/notice_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;

class toast : public e2e_support::hero_screens_test {
 protected:
  const engine::window::frame_record& paint() {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    return painter_->paint(app_);
  }
  static bool apart(const test_support::screen_box& a, const test_support::screen_box& b) {
    return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
  }

  std::unique_ptr<test_support::offscreen_painter> painter_;
};

TEST_F(toast, stands_clear_of_the_filter_and_the_goods_and_closes_on_a_tap) {
  ASSERT_TRUE(to_the_map());
  const auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_FALSE(owned.index_list().empty());
  // A hero's management shows the goods bar, over the map and its filter.
  ASSERT_NE(open_hero_manage(static_cast<int32_t>(owned.index_list().front())), nullptr);

  ASSERT_TRUE(ns_notice::notice_mgr::instance().show_notice("A toast"));
  ns_popup::popup* notice = settled(index::NOTICE);
  ASSERT_NE(notice, nullptr);
  const engine::graphic* band = notice->owner()->get_component<engine::graphic>();
  ASSERT_FALSE(paint().of(band).empty()) << "the toast shows";
  test_support::screen_box toast_box, other;
  ASSERT_TRUE(test_support::screen_box_of(*notice->owner(), toast_box));
  for (const char* name : {"map_filter", "goods_gold", "goods_starstone", "goods_ruby"}) {
    const engine::game_object* obj = engine::find(name);
    ASSERT_TRUE(obj != nullptr && obj->active_in_hierarchy()) << name;
    ASSERT_TRUE(test_support::screen_box_of(*obj, other));
    EXPECT_TRUE(apart(toast_box, other)) << "the toast at " << test_support::box_text(toast_box) << " lies over "
                                         << name << " at " << test_support::box_text(other);
  }

  // A tap at its centre closes it within its fade, well before its 2 s.
  ASSERT_TRUE(tap(*notice->owner()));
  ASSERT_TRUE(run_until([] { return !ns_popup::popup_mgr::instance().is_show(index::NOTICE); }, 30, 1));
  settle(2);
  EXPECT_TRUE(paint().texts_with("A toast").empty()) << "the toast is gone";
  EXPECT_NE(shown(index::HERO_MANAGE), nullptr) << "the tap closed only the toast";
}

// A settings file that cannot be written is told until it is read: the
// change to the lobby hides the map's toasts, and the lobby shows it again;
// the write that succeeds later is told too.
TEST_F(toast, a_failed_settings_write_is_told_again_after_the_scene_change_and_so_is_the_later_success) {
  ASSERT_TRUE(to_the_map());
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("toast_e2e_" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  static_cast<engine::local_app_services&>(app_.services()).set_data_path(data.string());
  const std::string path =
      ns_save_data::save_data_mgr::instance().file_utility().get_path(ns_save_data::save_data_enum::GAME);
  ASSERT_FALSE(path.empty());
  const std::string blocker = path + ".tmp";  // a folder where the new file is made fails the write
  std::filesystem::create_directories(blocker + "/x");
  const std::string failed = lang_mgr::instance().get_text("SETTINGS_SAVE_FAIL").substr(0, 14);
  const std::string saved = lang_mgr::instance().get_text("SETTINGS_SAVE_OK").substr(0, 14);
  const auto shows = [this](const std::string& in_part) { return !paint().texts_with(in_part).empty(); };

  game_info_mgr::instance().set_nickname("kept in memory");
  ASSERT_TRUE(run_until([&] { return ns_popup::popup_mgr::instance().is_show(index::NOTICE) && shows(failed); }, 300, 1));
  ASSERT_TRUE(tap_until("btn_lobby", [this] { return app_.scene_name() == "lobby"; }));
  EXPECT_TRUE(run_until([&] { return shows(failed); }, 300, 1)) << "the lobby tells it again";

  std::filesystem::remove_all(blocker);
  EXPECT_TRUE(run_until([&] { return shows(saved); }, 60 * 8, 1)) << "the retry's success is told";
  static_cast<engine::local_app_services&>(app_.services()).set_data_path("");
  std::filesystem::remove_all(data);
}

// Over a centred popup the toast covers no part of its close button: nothing
// is drawn over the button's face and caption but the button's own frame and
// caption, and a tap at the button's centre reaches it (the first raycast
// hit there is the button) while the toast still shows. The window sizes'
// close button stands in its panel's top right corner and closes the popup;
// the compare overview's left side has its own at its top.
TEST_F(toast, leaves_a_centred_popups_close_button_free) {
  ASSERT_TRUE(to_the_map());
  const auto* weapons = ns_equipment::equipment_info_mgr_my::instance().get_item(ns_equipment::equipment_enum::type::WEAPON);
  ASSERT_TRUE(weapons && !weapons->index_list().empty());
  const int32_t weapon = weapons->index_list().front();
  struct popup_case {
    index popup;
    const char* close;
    bool closes_popup;
    std::function<bool()> open;
  };
  const popup_case cases[] = {
      {index::RESOLUTION_SELECT, "btn_close", true,
       [] { return ns_popup::popup_mgr::instance().show(index::RESOLUTION_SELECT, nullptr); }},
      {index::EQUIPMENT_OVERVIEW_HAVE_COMPARE, "compare_left/contents/btn_close", false,
       [weapon] { return ns_equipment::equipment_mgr::instance().show_overview_have_compare(0, weapon, weapon); }},
  };
  const auto is_under = [](const engine::game_object* in_obj, const engine::game_object& in_root) {
    for (; in_obj; in_obj = in_obj->parent())
      if (in_obj == &in_root) return true;
    return false;
  };
  for (const popup_case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.popup));
    ASSERT_TRUE(c.open());
    ns_popup::popup* shown_popup = settled(c.popup);
    ASSERT_NE(shown_popup, nullptr);
    ASSERT_TRUE(ns_notice::notice_mgr::instance().show_notice("A toast"));
    ns_popup::popup* notice = settled(index::NOTICE);
    ASSERT_NE(notice, nullptr);
    const engine::game_object* close = shown_popup->owner()->find_child(c.close);
    ASSERT_NE(close, nullptr);

    const engine::window::frame_record& frame = paint();
    ASSERT_FALSE(frame.of(notice->owner()->get_component<engine::graphic>()).empty()) << "the toast shows";
    for (const engine::game_object* part : {close, static_cast<const engine::game_object*>(close->find_child("txt"))}) {
      const auto drawn = frame.of(part->get_component<engine::graphic>());
      ASSERT_FALSE(drawn.empty()) << test_support::path_of(part) << " is not drawn";
      for (const auto* over : frame.drawn_over(frame.index_of(drawn.back()), drawn.back()->box))
        if (over->object && !is_under(over->object, *close))
          ADD_FAILURE() << test_support::path_of(over->object) << " is drawn over " << test_support::path_of(part);
    }
    ASSERT_TRUE(tap(*close));
    if (c.closes_popup) {
      EXPECT_TRUE(run_until([&] { return !shown(c.popup); }, 30, 1)) << "the popup stays";
    }
    EXPECT_NE(shown(index::NOTICE), nullptr) << "the toast was up";
    ns_popup::popup_mgr::instance().hide_all(true);
    ns_notice::notice_mgr::instance().hide_notice();
    settle(10);
  }
}

}  // namespace
