// The devserver's returning player, as its fixtures give it, reaches by taps
// the screens a small player cannot fill: the party tab of its full set 2
// draws the chemistry lines and slot scores its seven heroes make, and the
// stage select's party button the badge of its bad slot; a hero's review
// page lists other players' reviews, whose like and unlike move the counts
// and tell the server (the like taken back when tapped again); the attendance tab draws a cell for each day of the
// login's attendance rows, the day reached marked. On a new day the map's
// arrival grants the next day's reward by mail: the single result says so,
// and the mail box lists the letter. Its analysed ring draws its grade and
// stat values where the unanalysed ring of the same base draws question
// marks and offers the analysis.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "devserver/sqlite_db.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "hero_screens/review/hero_review.h"
#include "hero_screens/review/review_list.h"
#include "equipment_taps.h"
#include "hero_screens_fixture.h"
#include "parties/party_manage.h"
#include "services/message_box_info_mgr.h"
#include "support/offscreen_painter.h"
#include "ui/dropdown_list.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using field = devserver::form_field;

class returning_player_screens : public e2e_support::equipment_taps<e2e_support::hero_screens_test> {
 protected:
  // What the frame draws for the text components under the object, line by line, in tree order.
  std::vector<std::string> drawn_texts(const engine::game_object& in_root) {
    const engine::window::frame_record& frame = painter_.paint(app_);
    std::vector<std::string> out;
    for (const engine::text* text : in_root.get_components_in_children<engine::text>(false))
      for (const engine::window::drawn* each : frame.of(text)) out.push_back(each->content);
    return out;
  }
  // The same lines joined by blanks: a text as it reads, wherever it wraps.
  std::string drawn_text(const engine::game_object& in_root) {
    std::string out;
    for (const std::string& line : drawn_texts(in_root)) out += (out.empty() ? "" : " ") + line;
    return out;
  }
  static std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  static std::string with_number(const char* in_key, const std::string& in_number) {
    std::string text = text_of(in_key);
    const size_t at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, in_number);
  }

  test_support::offscreen_painter painter_;
};

TEST_F(returning_player_screens, the_full_sets_chemistry_is_drawn_on_the_party_tab_and_its_bad_slot_on_the_party_button) {
  ASSERT_TRUE(painter_.ready());
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(tap_until("btn_party", [] { return is_show(index::PARTY_MANAGE); }, 120));
  settle(30);
  auto* popup = dynamic_cast<ns_party::party_manage*>(ns_popup::popup_mgr::instance().get_item(index::PARTY_MANAGE));
  ASSERT_NE(popup, nullptr);
  engine::game_object* sets = popup->set_chooser()->owner();
  ASSERT_TRUE(tap(*sets));
  settle(2);
  const auto& rows = sets->get_component<ns_ui::dropdown_list>()->rows();
  ASSERT_GE(rows.size(), 2u);
  ASSERT_TRUE(tap(*rows[1]));
  settle(10);
  ASSERT_EQ(popup->edit_set_index(), 1);

  // Seven lines join the neighbours of 31, 3, 0, 1, 2, 4 and 7 (slots 0 to 7
  // without the centre): four of a home and two kinds, two plain, and 31
  // beside 3, one kind from two homes.
  engine::game_object* grid = popup->owner()->find_child("contents/party/overview_list");
  ASSERT_NE(grid, nullptr);
  std::vector<std::string> lines = drawn_texts(*grid->find_child("scores"));
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"+100", "+100", "+100", "+100", "+50", "+50", "-100"}));
  // Hero 3's slot sums its lines to -50: a bad slot, scored 0.
  const engine::game_object* bad_slot = grid->find_child("slots/item1");
  ASSERT_NE(bad_slot, nullptr);
  EXPECT_EQ(drawn_texts(*bad_slot->find_child("txt_score")),
            (std::vector<std::string>{text_of("CHEMISTRY") + " -50", text_of("CHEMISTRY_TEAM") + " 0"}));
  const std::vector<std::string> team = drawn_texts(*popup->owner()->find_child("contents/party/chemistry_overview"));
  EXPECT_TRUE(std::any_of(team.begin(), team.end(), [](const std::string& in_text) {
    return in_text.find(text_of("CHEMISTRY_TEAM") + " 110/140") == 0;
  })) << "no team score of 110";
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::PARTY_MANAGE); }, 60, index::PARTY_MANAGE));

  // The stage select's formation shows set 1, without chemistry; its tab of set 2 the badge.
  ASSERT_TRUE(tap_until("btn_single_mode", [this] { return app_.scene_name() == "map"; }));
  run_until([] { return false; }, 300, 5);
  ASSERT_TRUE(tap_away_arrival_results());
  ASSERT_TRUE(tap_node(1));
  ASSERT_TRUE(shown_and_settled(index::STAGE_SELECT));
  ASSERT_TRUE(tap(index::STAGE_SELECT, "item_party"));
  settle(30);
  engine::game_object* badge = shown_root(index::STAGE_SELECT)->find_child("contents/party/party_set/btn_party/chemi_warning");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(drawn_texts(*badge).empty()) << "set 1 is not full";
  ASSERT_TRUE(tap(index::STAGE_SELECT, "item_set2"));
  settle(10);
  EXPECT_EQ(drawn_text(*badge), with_number("CHEMI_WARNING", "1"));
  // On its own face, clear of the button's caption, which reads whole.
  const engine::window::frame_record& frame = painter_.paint(app_);
  const auto caption = frame.of(badge->parent()->find_child("txt")->get_component<engine::text>());
  const auto face = frame.of(badge->get_component<engine::image>());
  ASSERT_EQ(caption.size(), 1u);
  EXPECT_EQ(caption[0]->content, text_of("PARTY"));
  ASSERT_EQ(face.size(), 1u) << "the badge has a face of its own";
  const auto apart = [](const SDL_FRect& a, const SDL_FRect& b) {
    return a.x + a.w <= b.x + 1.0f || b.x + b.w <= a.x + 1.0f || a.y + a.h <= b.y + 1.0f || b.y + b.h <= a.y + 1.0f;
  };
  EXPECT_TRUE(apart(face[0]->box, caption[0]->box)) << "the badge lies over the caption";
  for (const engine::window::drawn* run : frame.of(badge->find_child("txt_chemi_warning")->get_component<engine::text>()))
    EXPECT_TRUE(apart(run->box, caption[0]->box)) << "\"" << run->content << "\" over the caption";
}

TEST_F(returning_player_screens, a_reviews_like_and_unlike_move_its_counts_and_tell_the_server) {
  ASSERT_TRUE(painter_.ready());
  ASSERT_TRUE(to_the_map());
  ASSERT_NE(open_hero_manage(31), nullptr);
  settle(30);
  ASSERT_TRUE(tap_until("btn_review", [] { return is_show(index::HERO_REVIEW); }, 120, index::HERO_MANAGE));
  auto* popup = dynamic_cast<ns_hero_ui::review::hero_review*>(ns_popup::popup_mgr::instance().get_item(index::HERO_REVIEW));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(run_until([&] { return popup->reviews()->data_count() == 3; }, 300, 1));
  settle(30);
  EXPECT_EQ(server_->requests_named("hero_review_get_req").size(), 1u) << "three reviews ask no further page";

  // The first review (12 likes, 1 unlike) is one the player liked: like
  // again takes the like back, unlike then adds one, like moves it back.
  struct vote {
    const char* button;
    std::string like, unlike, sent;
  };
  const std::vector<vote> votes = {{"btn_like", "11", "1", "0"}, {"btn_unlike", "11", "2", "2"}, {"btn_like", "12", "1", "1"}};
  engine::game_object* row = popup->reviews()->GetItemType(0)->owner();
  for (const vote& each : votes) {
    SCOPED_TRACE(std::string(each.button) + " to " + each.sent);
    const size_t sent = server_->requests_named("hero_review_like_set_req").size();
    ASSERT_TRUE(tap(each.button, row));
    ASSERT_TRUE(run_until([&] { return server_->requests_named("hero_review_like_set_req").size() == sent + 1; }, 120, 1));
    EXPECT_EQ(drawn_text(*row->find_child("btn_like")), each.like);
    EXPECT_EQ(drawn_text(*row->find_child("btn_unlike")), each.unlike);
    const std::vector<field> form = server_->requests_named("hero_review_like_set_req").back().fields;
    EXPECT_NE(std::find(form.begin(), form.end(), field{"idx", "31"}), form.end());
    EXPECT_NE(std::find(form.begin(), form.end(), field{"type", each.sent}), form.end());
  }
}

TEST_F(returning_player_screens, the_attendance_tab_draws_a_cell_for_each_day_with_the_day_reached_marked) {
  ASSERT_TRUE(painter_.ready());
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_until("btn_event", [] { return is_show(index::ATTENDANCE); }));
  ASSERT_TRUE(shown_and_settled(index::ATTENDANCE));
  ASSERT_TRUE(tap(index::ATTENDANCE, "item_inven"));
  settle(30);
  engine::game_object* list = shown_root(index::ATTENDANCE)->find_child("contents/inven/list");
  ASSERT_NE(list, nullptr);
  const engine::window::frame_record& frame = painter_.paint(app_);
  std::vector<std::string> days;
  int marked = 0;
  for (const engine::text* day : list->get_components_in_children<engine::text>(false)) {
    if (day->owner()->name() != "txt_day") continue;
    for (const engine::window::drawn* each : frame.of(day)) days.push_back(each->content);
    const engine::game_object* mark = day->owner()->parent()->find_child("img_complete");
    if (mark && !frame.of(mark->get_component<engine::image>()).empty()) ++marked;
  }
  EXPECT_EQ(days, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(marked, 1) << "day 1 reached";
}

TEST_F(returning_player_screens, the_analysed_ring_draws_its_grade_and_stats_where_the_unanalysed_one_hides_them) {
  ASSERT_TRUE(painter_.ready());
  ASSERT_TRUE(to_the_map());
  struct look {
    int32_t inventory;
    const char* grade;
    bool analysed;
  };
  // Inventory 2 is the unanalysed ring; 6 the ring C an analysis made of the same base.
  for (const look& each : {look{2, "GRADE_HIDDEN", false}, look{6, "GRADE_C", true}}) {
    SCOPED_TRACE(each.inventory);
    detail_panel* detail = select("item_ring", each.inventory);
    ASSERT_NE(detail, nullptr);
    const engine::game_object& contents = *detail->owner()->find_child("contents");
    const auto part = [&](const char* in_path) { return drawn_text(*contents.find_child(in_path)); };
    const auto mark_drawn = [&](const char* in_path) {
      return !painter_.paint(app_).of(contents.find_child(in_path)->get_component<engine::image>()).empty();
    };
    EXPECT_NE(part("txt_name").find("<" + text_of(each.grade) + ">"), std::string::npos) << part("txt_name");
    EXPECT_EQ(mark_drawn("pic/img_hidden"), !each.analysed);
    EXPECT_EQ(mark_drawn("pic/img_symbol"), each.analysed);
    const std::string stats = part("stat");
    EXPECT_EQ(stats.find("???") == std::string::npos, each.analysed) << stats;
    if (each.analysed) {
      EXPECT_NE(stats.find(" 55"), std::string::npos) << "its HP: " << stats;
      EXPECT_NE(stats.find(" 3%"), std::string::npos) << "its poison resistance: " << stats;
    }
    EXPECT_EQ(part("txt_ability"), each.analysed ? "" : text_of("ABILITY_HIDDEN"));
    EXPECT_EQ(part("txt_help"), each.analysed ? "" : text_of("EQUIPMENT_ANALYZE_HELP"));
    EXPECT_EQ(part("btn_analyze").empty(), each.analysed);
    EXPECT_EQ(part("btn_reinforcement").empty(), !each.analysed);
    ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::EQUIPMENT_MANAGE); }, 60, index::EQUIPMENT_MANAGE));
  }
}

// The returning player's database as if its last attendance grant were long ago.
class returning_player_new_day : public returning_player_screens {
 protected:
  void SetUp() override {
    returning_player_screens::SetUp();
    data_dir_ = (std::filesystem::temp_directory_path() / ("returning_new_day_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(data_dir_);
    ASSERT_TRUE(restart_server_on(data_dir_));
    devserver::sqlite_db(data_dir_ + "/" + devserver::PLAYER_DB_FILE)
        .exec("UPDATE meta SET value = '0' WHERE key = 'attendance_granted_on'");
  }
  void TearDown() override {
    returning_player_screens::TearDown();
    server_.reset();
    std::filesystem::remove_all(data_dir_);
  }

  std::string data_dir_;
};

TEST_F(returning_player_new_day, the_maps_arrival_grants_the_next_day_by_mail) {
  ASSERT_TRUE(painter_.ready());
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(tap_until("btn_single_mode", [this] { return app_.scene_name() == "map"; }));
  ASSERT_TRUE(shown_and_settled(index::REWARD_TAKE_RESULT_SINGLE));
  const engine::game_object* result = shown_root(index::REWARD_TAKE_RESULT_SINGLE);
  EXPECT_EQ(drawn_text(*result->find_child("txt_help")), text_of("MESSAGE_BOX_REWARD_HELP"));
  EXPECT_EQ(drawn_text(*result->find_child("txt_count")), text_of("TAKEN") + " : 1,000") << "day 2: 1000 gold";
  EXPECT_TRUE(is_show(index::ATTENDANCE)) << "the attendance tab opens on the grant";
  run_until([] { return false; }, 300, 5);  // the map's other start-up results (the reserved box)
  ASSERT_TRUE(tap_away_arrival_results());
  ASSERT_TRUE(tap_until("btn_close", [] { return !is_show(index::ATTENDANCE); }, 600, index::ATTENDANCE));
  ASSERT_TRUE(tap_until("btn_message", [] { return is_show(index::MESSAGE_BOX); }));
  EXPECT_TRUE(run_until([] { return ns_message_box::message_box_info_mgr::instance().count() == 4; }, 600))
      << "the fixtures' three letters and the day's";
}

}  // namespace
