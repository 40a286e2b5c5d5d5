// The making screen, the recipe overview and the result as the player reads
// them off the object trees.
#include <gtest/gtest.h>

#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "items/obj_make_manage.h"
#include "items/obj_make_overview.h"
#include "items/obj_make_result.h"
#include "items/obj_make_test_fixture.h"
#include "ui/btn_labels.h"
#include "ui/pic_enums.h"

namespace {

using namespace ns_obj_make;
using popup_test::index;
constexpr int32_t GOODS = ns_reward::reward_enum::GOODS;

// Opens the popups through the facade and reads their parts by child path, so renaming a child in
// a template breaks these tests.
class obj_make_screens : public obj_make_test::fixture {
 protected:
  obj_make_manage* open_manage(int32_t in_index) {
    facade().show_manage(in_index);
    return shown<obj_make_manage>(index::OBJ_MAKE_MANAGE);
  }
  static engine::game_object* part(const ns_popup::popup* in_popup, const char* in_path) {
    return in_popup->owner()->find_child(in_path);
  }
  static std::string text_of(const ns_popup::popup* in_popup, const char* in_path) {
    return part(in_popup, in_path)->get_component<engine::text>()->get_text();
  }
  // A table of `in_count` recipes in place of the fixture's.
  void load_recipes(int in_count) {
    // Builds recipes 0 to `in_count` - 1, one make each. Their condition table is not loaded
    // again, so they carry no conditions.
    std::string rows;
    for (int i = 0; i < in_count; ++i)
      rows += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"p":1,"c":1,"r_t":0,"r_i":1,"r_v":1})";
    content_.write("data/obj_make", R"({"infos":[)" + rows + "]}");
    // The old rows are disposed of first, so the table holds the new recipes alone and paging
    // wraps at `in_count`.
    local_data::instance().dispose();
    local_data::instance().load_data();
  }
};

TEST_F(obj_make_screens, a_recipe_not_held_shows_with_the_take_off_no_time_and_counts_from_0) {
  obj_make_manage* screen = open_manage(0);
  ASSERT_NE(screen, nullptr);
  // With no job in the store the maximum comes from the recipe's table row.
  EXPECT_EQ(text_of(screen, "txt_count"), "0 of 3");
  EXPECT_EQ(text_of(screen, "txt_help"), "Help");
  EXPECT_FALSE(part(screen, "reward/txt_time")->active_self());
  // The take button is dimmed to 0.7 while a take is not possible; the next test reads 1.0 for a
  // job that can be taken.
  EXPECT_FLOAT_EQ(part(screen, "reward/btn_take")->get_component<engine::image>()->get_color().a, 0.7f);
  // An equipment condition hides the selector, which keeps its count of 1.
  EXPECT_FALSE(part(screen, "make_count")->active_self());
  EXPECT_EQ(screen->obj_make_count(), 1);
  // Recipe 0's count condition asks for one item, which gives the one slot; its stat average
  // condition adds none.
  EXPECT_EQ(screen->owner()->find_child("ingredient/list")->child_count(), 1);  // one equipment slot
}

TEST_F(obj_make_screens, a_typed_count_above_the_maximum_is_taken_and_fails_its_goods_condition) {
  held(1, 0, 600);
  // At 50 a make, 150 pays for three makes, the maximum the selector shows below.
  ASSERT_TRUE(ns_goods::goods_mgr::instance().set_goods(GOODS, 3, 150));
  obj_make_manage* screen = open_manage(1);
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(jobs().get_item(1)->is_new());  // opening the job marks it seen
  EXPECT_TRUE(part(screen, "make_count")->active_self());
  EXPECT_EQ(part(screen, "make_count")->get_component<make_count>()->max_count(), 3);
  EXPECT_FLOAT_EQ(part(screen, "reward/btn_take")->get_component<engine::image>()->get_color().a, 1.0f);
  // Typing is not clamped to 3: 50 makes would cost 2500 against the 150 held, and that only shows
  // once the take is confirmed.
  part(screen, "make_count/input")->get_component<engine::input_field>()->set_text("50");
  EXPECT_EQ(screen->obj_make_count(), 50);
  part(screen, "make_count/input")->get_component<engine::input_field>()->set_text("0");
  EXPECT_EQ(screen->obj_make_count(), 50);  // below 1: the count stands
  screen->onTakeClick();
  step(3);
  EXPECT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  // Called directly in place of a press on the confirm popup's button; this is where the goods
  // condition fails.
  screen->onTakeConfirm(nullptr);
  EXPECT_NE(shown_text(index::COMMON_POPUP, "txt_desc").find("Not met"), std::string::npos);
  // The refused take leaves the screen free for another try instead of waiting for an answer.
  EXPECT_FALSE(screen->is_waiting());
}

TEST_F(obj_make_screens, the_last_allowed_make_closes_the_screen_and_an_earlier_one_refreshes_it) {
  // Starts at 1 of 3 makes, so the first success below is not yet the last one allowed.
  const auto job = held(0, 1, 600);
  obj_make_manage* screen = open_manage(0);
  ASSERT_NE(screen, nullptr);
  // The count is set and the event sent by hand, as a server answer would do it; the count comes
  // first because the screen reads it when the event arrives.
  job->set_count(2);
  facade().dispatch_reward_take_succ(0);
  step(3);
  EXPECT_EQ(text_of(screen, "txt_count"), "2 of 3");
  job->set_count(3);
  facade().dispatch_reward_take_succ(0);
  // More steps than after the first success, so that the closing popup has time to go.
  step(60);
  EXPECT_FALSE(mgr().is_show(index::OBJ_MAKE_MANAGE));
}

TEST_F(obj_make_screens, the_overview_pages_round_the_table_and_hides_its_arrows_for_one_recipe) {
  load_recipes(5);
  facade().show_overview(0);
  auto* overview = shown<obj_make_overview>(index::OBJ_MAKE_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  // Left of position 0 wraps to position 4, the last of five.
  overview->onLeftClick();
  EXPECT_EQ(overview->obj_make_index(), 4);
  // The labels show the neighbours' positions counted from 1: from position 4, left leads to 3,
  // labelled "4", and right wraps to 0, labelled "1".
  EXPECT_EQ(part(overview, "btn_arrow_left")->get_component<btn_arrow>()->text(), "4");
  EXPECT_EQ(part(overview, "btn_arrow_right")->get_component<btn_arrow>()->text(), "1");
  EXPECT_FALSE(part(overview, "take_info")->active_self());  // no stage drops it
  // Closed before the table is swapped, so the next show starts afresh on the single recipe.
  mgr().hide(index::OBJ_MAKE_OVERVIEW, false);
  step(3);
  load_recipes(1);
  facade().show_overview(0);
  overview = shown<obj_make_overview>(index::OBJ_MAKE_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  // With one recipe both arrows would lead back to it.
  EXPECT_FALSE(part(overview, "btn_arrow_left")->active_self());
  EXPECT_FALSE(part(overview, "btn_arrow_right")->active_self());
  // A held recipe opens its making screen instead.
  held(0, 0, 600);
  facade().show_overview(0);
  EXPECT_NE(shown<obj_make_manage>(index::OBJ_MAKE_MANAGE), nullptr);
}

}  // namespace
