// The hero review popup in the composed client against the devserver: on
// the world map the review button of an owned hero's growth tab shows
// HERO_REVIEW, which asks the first page and the average; a tap on another
// hero of its hero list switches the popup to that hero and asks its first
// page; the score tapped in its chooser is sent with the typed review, which
// its field shows as it is typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "hero_screens/hero_manage/hero_list.h"
#include "hero_screens/review/hero_review.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info_mgr.h"
#include "support/offscreen_painter.h"
#include "ui/dropdown_list.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using field = devserver::form_field;
using fields = std::vector<field>;
namespace rv = ns_hero_ui::review;

class hero_review_screen : public e2e_support::hero_screens_test {
 protected:
  static rv::hero_review* shown_review() {
    auto& popups = ns_popup::popup_mgr::instance();
    return popups.is_show(index::HERO_REVIEW) ? dynamic_cast<rv::hero_review*>(popups.get_item(index::HERO_REVIEW))
                                              : nullptr;
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // As a player gets there: the map menu's hero button, the hero's cell, the
  // review button of its growth tab; then until the popup asked the first
  // page and the score (the growth tab's review button asks the score
  // itself, the popup again).
  void open_review(int32_t in_hero) {
    ASSERT_NE(open_hero_manage(in_hero), nullptr);
    run_until([] { return false; }, 30, 5);
    const size_t scores = count_of("hero_review_score_get_req");
    const size_t pages = count_of("hero_review_get_req");
    ASSERT_TRUE(tap_until("btn_review", [] { return is_show(index::HERO_REVIEW); }, 120, index::HERO_MANAGE));
    ASSERT_TRUE(run_until([&] {
      return shown_review() && count_of("hero_review_get_req") == pages + 1 &&
             count_of("hero_review_score_get_req") == scores + 1;
    }, 300, 1));
  }
  size_t count_of(const std::string& in_name) const { return server_->requests_named(in_name).size(); }
  fields last_of(const std::string& in_name) const { return server_->requests_named(in_name).back().fields; }
};

TEST_F(hero_review_screen, the_review_opener_asks_the_first_page_and_the_hero_list_switches_heroes) {
  ASSERT_TRUE(to_the_map());
  auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_GE(owned.index_list().size(), 2u);
  const auto first = owned.index_list().front();
  ASSERT_NO_FATAL_FAILURE(open_review(static_cast<int32_t>(first)));
  rv::hero_review* popup = shown_review();
  EXPECT_EQ(popup->hero_index(), static_cast<int32_t>(first));
  EXPECT_EQ(last_of("hero_review_get_req"), (fields{{"uid", KNOWN_UID},
                                                    {"idx", std::to_string(first)},
                                                    {"str_time", "9999-12-31"},
                                                    {"limit", "20"}}));
  EXPECT_EQ(last_of("hero_review_score_get_req"), (fields{{"idx", std::to_string(first)}}));
  // The devserver's average for hero 31, of its three reviews 3.67, is drawn at the score label to one decimal.
  ASSERT_EQ(static_cast<int32_t>(first), 31);
  run_until([] { return false; }, 10, 1);
  test_support::offscreen_painter painter;
  const auto* label = popup->owner()->find_child("txt_score")->get_component<engine::text>();
  const std::vector<const engine::window::drawn*> score = painter.paint(app_).of(label);
  ASSERT_EQ(score.size(), 1u) << "the score is not drawn";
  std::string average = lang_mgr::instance().get_text("REVIEW_SCORE_AVG");
  ASSERT_NE(average.find("{0}"), std::string::npos) << "no average text";
  EXPECT_EQ(score[0]->content, average.replace(average.find("{0}"), 3, "3.7"));

  auto* heroes = popup->owner()->find_child("hero_list")->get_component<ns_hero_ui::manage::hero_list::hero_list>();
  ASSERT_TRUE(run_until([&] { return heroes->rows()->selected_hero_index() == static_cast<int32_t>(first); }, 120, 1));
  const int32_t other = heroes->get_hero_index(heroes->get_list_index(static_cast<int32_t>(first)) == 0 ? 1 : 0);
  ASSERT_GE(other, 0);
  auto* row = heroes->rows()->get_item(other);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(tap(*row->owner()));
  ASSERT_TRUE(run_until([this] { return count_of("hero_review_get_req") == 2; }, 120, 1));
  EXPECT_EQ(popup->hero_index(), other);
  EXPECT_EQ(heroes->rows()->selected_hero_index(), other);
  EXPECT_EQ(last_of("hero_review_get_req").at(1), (field{"idx", std::to_string(other)}));
}

TEST_F(hero_review_screen, the_score_tapped_in_the_chooser_is_sent_with_the_typed_review) {
  ASSERT_TRUE(to_the_map());
  auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_FALSE(owned.index_list().empty());
  ASSERT_NO_FATAL_FAILURE(open_review(static_cast<int32_t>(owned.index_list().front())));
  settle(10);
  engine::game_object* root = shown_review()->owner();
  engine::game_object* chooser = root->find_child("drop_score");
  ASSERT_TRUE(tap(*chooser));
  settle(2);
  const auto& scores = chooser->get_component<ns_ui::dropdown_list>()->rows();
  ASSERT_EQ(scores.size(), 5u);  // 5 down to 1
  ASSERT_TRUE(tap(*scores[2]));
  settle(2);
  EXPECT_TRUE(chooser->get_component<ns_ui::dropdown_list>()->rows().empty());
  ASSERT_TRUE(tap("input_review", root));
  ASSERT_TRUE(type_text("Sturdy"));
  // The field shows the review as it is typed, the caret after it.
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const auto* typed = root->find_child("input_review/txt")->get_component<engine::text>();
  const std::vector<const engine::window::drawn*> shown = painter.paint(app_).of(typed);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->content, "Sturdy" + std::string(engine::input_field::CARET));
  ASSERT_TRUE(tap("btn_send", root));
  ASSERT_TRUE(run_until([this] { return count_of("hero_review_set_req") == 1; }, 120, 1));
  const fields sent = last_of("hero_review_set_req");
  EXPECT_NE(std::find(sent.begin(), sent.end(), field{"score", "3"}), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), field{"str", "Sturdy"}), sent.end());
}

}  // namespace
