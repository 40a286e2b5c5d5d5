// A toast in the composed client, read from the frame the window's painter
// draws: it stands clear of the map filter's caption and of the goods
// counters, and a tap on it closes it long before its time is up, leaving
// the popup under it open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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

}  // namespace
