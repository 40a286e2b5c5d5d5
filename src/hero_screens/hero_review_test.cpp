// The hero review popup over the small hero table of the hero fixture
// (heroes 0-7 and 31) and the devserver on loopback: the first page and the
// average, paging by the last review's time until an empty page, the like
// and unlike toggle, the posting checks and a post, and the hero switch.
#include "hero_screens/review/hero_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui_dropdown.h"
#include "frame/lang_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/hero_screens_test_fixture.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "support/request_session.h"
#include "ui/outside_text.h"

namespace {

namespace rv = ns_hero_ui::review;
using idx = popup_test::index;
using ns_unit::hero::hero_enum;
using like = rv::like_type;
using sent_fields = std::vector<std::pair<std::string, std::string>>;

// The time of review n of a page: descending, as the server lists them.
std::string time_of(int in_n) { return "2026-01-" + std::to_string(40 - in_n); }

// A page of the hero's reviews: n rows, the player having liked the first.
std::string page_of(int32_t in_hero, int in_count, const std::string& in_first_name = "Ann") {
  // The body is the hero, then seven fields for each review (uid, name, score, likes, unlikes,
  // text, time) up to "end", then the player's own choices as uid and type up to a second "end".
  // Review 1 reads u1|Ann|2|1|0|Text 1 and its time: the score is 1 + 1 % 5 = 2 and the like count
  // equals n.
  std::string body = "0|1|" + std::to_string(in_hero);
  for (int n = 1; n <= in_count; ++n)
    body += "|u" + std::to_string(n) + "|" + (n == 1 ? in_first_name : "P" + std::to_string(n)) + "|" +
            std::to_string(1 + n % 5) + "|" + std::to_string(n) + "|0|Text " + std::to_string(n) + "|" + time_of(n);
  body += "|end";
  // Type 1 is a like. An empty page has no u1 to refer to, so its list of choices stays empty too.
  if (in_count > 0) body += "|u1|1";
  return body + "|end";
}

// Adds a small language table and a link to the scripted server to the hero fixture. A test
// scripts its answers before open, because open already drains the first requests; after that it
// reads the forms sent, the review data and the labels.
class hero_review_popup : public hero_screens_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // NAME_WITH_JOB holds only "{1}", so the name label is the bare hero name. The other texts are
    // short and distinct, which lets a toast show which check stopped a post.
    content_.write("lang/lang_eng",
                   R"({"infos":[{"i":"HERO_NAME_3","s":"Matilda"},{"i":"HERO_NAME_7","s":"Rose"},)"
                   R"({"i":"NAME_WITH_JOB","s":"{1}"},{"i":"ERROR_NONE","s":"Error"},)"
                   R"({"i":"REVIEW_SCORE_AVG","s":"Avg {0}"},{"i":"REVIEW_SCORE","s":"Score"},)"
                   R"({"i":"HERO_REVIEW_NOT_HAVE","s":"Not yours"},{"i":"CHAT_INPUT_HELP","s":"Type"},)"
                   R"({"i":"REVIEW_COMPLETE","s":"Thanks"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    table().dispose();  // the rows take their names when loaded
    ASSERT_EQ(table().load_data(), 1);
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    // The link was opened on app_, so it closes before the fixture is torn down.
    link_.close();
    fixture::TearDown();
  }
  void script_page(int32_t in_hero, int in_count, const std::string& in_first_name = "Ann") {
    devserver::scripted_answer a;
    a.body = page_of(in_hero, in_count, in_first_name);
    link_.server->script("hero_review_get_req", a);
  }
  // Opened as the hero manager opens it, answers in.
  rv::hero_review* open(int32_t in_hero) {
    // show_review takes a raw pointer, so the info made for a hero not owned has to outlive this
    // call; the static keeps it until the next such open.
    static std::shared_ptr<ns_unit::hero::hero_info> not_owned;
    ns_unit::hero::hero_info* info = ns_hero_ui::owned_hero(in_hero);
    if (!info) {
      not_owned = std::make_shared<ns_unit::hero::hero_info>(static_cast<hero_enum::index>(in_hero),
                                                              ns_team::team_enum::MY_TEAM);
      info = not_owned.get();
    }
    EXPECT_TRUE(heroes().show_review(info));
    // The steps let the popup come up, then drain brings in the answers. The cast gives null when
    // the popup is not there, which callers check with ASSERT_NE.
    step(20);
    drain();
    return dynamic_cast<rv::hero_review*>(mgr().get_item(idx::HERO_REVIEW));
  }
  void drain() {
    // Answers come first, then two steps so that the widgets can take them up.
    link_.drain(app_, 0.05f);
    step(2);
  }
  // Compared as a list of pairs, so an extra field or a changed order fails a test as well as a
  // wrong value.
  static sent_fields fields(const test_support::sent_form& in_form) { return {in_form.begin(), in_form.end()}; }
  static rv::item* row(rv::hero_review* in_popup, int in_at) { return in_popup->reviews()->GetItemType(in_at); }
  // The data behind a row, where row gives the cell that draws it. The like test checks both,
  // since a vote has to reach the count and its label.
  static const ns_unit::hero::hero_review_data& review(rv::hero_review* in_popup, int in_at) {
    return in_popup->reviews()->GetDataType(in_at)->review_data();
  }
  static std::string row_label(rv::hero_review* in_popup, int in_at, const char* in_child) {
    return label(row(in_popup, in_at)->owner(), in_child);
  }

  test_support::request_session link_;
};

TEST_F(hero_review_popup, opens_on_the_first_page_and_pages_by_the_last_time_until_an_empty_page) {
  own(hero_enum::MATILDA, 10, 1);
  script_page(3, 20, "<color=#FF0000>Ann");
  devserver::scripted_answer average;
  // 4.25 lies halfway between two one-decimal values and is expected as 4.2, so rounding half up
  // to 4.3 would fail.
  average.body = "0|1|3|4.25";
  link_.server->script("hero_review_score_get_req", average);
  rv::hero_review* popup = open(3);
  ASSERT_NE(popup, nullptr);
  // The first request starts from a far-future time, so that the page begins with the newest
  // review, and its limit of 20 matches the scripted page.
  const auto pages = link_.sent("hero_review_get_req");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(fields(pages[0]), (sent_fields{{"uid", test_support::request_session::UID},
                                           {"idx", "3"},
                                           {"str_time", "9999-12-31"},
                                           {"limit", "20"}}));
  ASSERT_EQ(link_.sent("hero_review_score_get_req").size(), 1u);
  EXPECT_EQ(fields(link_.sent("hero_review_score_get_req")[0]), (sent_fields{{"idx", "3"}}));

  EXPECT_EQ(label(popup->owner(), "txt_name"), "Matilda");
  // The fixture's average 4.25 is kept to one decimal.
  EXPECT_EQ(label(popup->owner(), "txt_score"), "Avg 4.2");
  EXPECT_TRUE(shown(popup->owner(), "txt_score"));
  ASSERT_EQ(popup->reviews()->data_count(), 20);
  // Another player's name cannot open a tag.
  EXPECT_EQ(row_label(popup, 0, "txt_name"),
            "<" + std::string(ns_ui::k_tag_breaker) + "color=#FF0000>Ann(Score 2)");
  EXPECT_EQ(row_label(popup, 0, "txt_date"), time_of(1));
  EXPECT_EQ(row_label(popup, 0, "txt_desc"), "Text 1");

  // Near the end of the twenty the next page starts at the twentieth's time;
  // an empty page ends the paging.
  script_page(3, 0);
  // Rows count from 0, so 19 is the last of the twenty.
  popup->reviews()->ScrollTo(19);
  step(2);
  drain();
  ASSERT_EQ(link_.sent("hero_review_get_req").size(), 2u);
  EXPECT_EQ(link_.value(link_.sent("hero_review_get_req")[1], "str_time"), time_of(20));
  // Tries to set off paging again, by a direct call of the handler and by scrolling away and back.
  // The request count has to stay at 2.
  popup->onListFirstItemChanged(10, 20);
  popup->reviews()->ScrollTo(0);
  popup->reviews()->ScrollTo(19);
  step(2);
  drain();
  EXPECT_EQ(link_.sent("hero_review_get_req").size(), 2u);

  // An average below 1 hides the label.
  heroes().dispatch_review_score_refresh(hero_enum::MATILDA, 0.5f);
  EXPECT_FALSE(shown(popup->owner(), "txt_score"));
}

TEST_F(hero_review_popup, like_and_unlike_move_one_count_and_taking_a_choice_back_leaves_none) {
  script_page(3, 2);
  rv::hero_review* popup = open(3);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->reviews()->data_count(), 2);
  // after, likes and unlikes describe the row once all taps are answered. sent_types lists every
  // type sent since the popup opened, so it grows from case to case and the cases cannot be
  // reordered: the second one starts from the state the first left on row 0.
  struct vote_case {
    int row;
    std::vector<like> taps;
    like after;
    int likes, unlikes;
    std::vector<std::string> sent_types;
  };
  // Row 0 comes liked by the player with 1 like; row 1 unchosen with 2.
  const std::vector<vote_case> cases = {
      {0, {like::LIKE}, like::NONE, 0, 0, {"0"}},
      {0, {like::UNLIKE}, like::UNLIKE, 0, 1, {"0", "2"}},
      {1, {like::LIKE, like::LIKE}, like::NONE, 2, 0, {"0", "2", "1", "0"}},
      {1, {like::LIKE, like::UNLIKE}, like::UNLIKE, 2, 1, {"0", "2", "1", "0", "1", "2"}},
  };
  // Traced for row 1, which starts with 2 likes: LIKE gives 3 and sends 1, and LIKE again goes
  // back to 2 and sends 0. In the last case LIKE gives 3 once more, then UNLIKE moves the vote to
  // 2 likes and 1 unlike with a single request of type 2.
  for (const vote_case& c : cases) {
    // One like request is in flight at a time: each answer comes in before the next tap.
    for (like tap : c.taps) {
      EXPECT_TRUE(row(popup, c.row)->toggle_like(tap));
      drain();
    }
    const auto& data = review(popup, c.row);
    EXPECT_EQ(data.my_like_type(), c.after) << "row " << c.row;
    EXPECT_EQ(data.like_count(), c.likes) << "row " << c.row;
    EXPECT_EQ(data.unlike_count(), c.unlikes) << "row " << c.row;
    EXPECT_EQ(row_label(popup, c.row, "btn_like/txt"), std::to_string(c.likes));
    EXPECT_EQ(row_label(popup, c.row, "btn_unlike/txt"), std::to_string(c.unlikes));
    auto* unlike_btn = row(popup, c.row)->owner()->find_child("btn_unlike")->get_component<btn_common>();
    // The unlike button is dimmed to half while unlike is the player's choice and returns to full
    // alpha otherwise.
    EXPECT_FLOAT_EQ(unlike_btn->alpha(), c.after == like::UNLIKE ? 0.5f : 1.0f);
    std::vector<std::string> types;
    for (const auto& form : link_.sent("hero_review_like_set_req")) types.push_back(link_.value(form, "type"));
    EXPECT_EQ(types, c.sent_types);
  }
  // The last vote was on row 1, the second review of the page, hence u2.
  const auto last = link_.sent("hero_review_like_set_req").back();
  EXPECT_EQ(fields(last), (sent_fields{{"uid", test_support::request_session::UID},
                                       {"review_uid", "u2"},
                                       {"idx", "3"},
                                       {"type", "2"}}));
}

TEST_F(hero_review_popup, posting_checks_owner_score_and_text_then_reloads_after_a_post) {
  // Hero 4 is never given to the player here, so the post has to stop at the ownership check
  // although the text is filled in.
  rv::hero_review* popup = open(4);
  ASSERT_NE(popup, nullptr);
  auto* field = find<ns_ui::input_field>(popup->owner(), "input_review");
  auto* drop = find<engine::dropdown>(popup->owner(), "drop_score");
  ASSERT_NE(field, nullptr);
  ASSERT_NE(drop, nullptr);
  field->set_text("Strong <b>");
  popup->onSendClick();
  step(5);
  EXPECT_EQ(toast(), "Not yours");
  mgr().hide(idx::HERO_REVIEW, false);
  step(5);

  own(hero_enum::MATILDA, 10, 1);
  popup = open(3);
  // Looked up again because the earlier pointers belong to the popup that was just hidden.
  field = find<ns_ui::input_field>(popup->owner(), "input_review");
  drop = find<engine::dropdown>(popup->owner(), "drop_score");
  // With no options there is no score to read, so the post stops with the ERROR_NONE text even
  // though the hero is owned and the field is filled.
  drop->clear_options();
  field->set_text("Strong <b>");
  popup->onSendClick();
  step(5);
  EXPECT_EQ(toast(), "Error");
  drop->add_options({"5", "4", "3", "2", "1"});
  // The value is a position counted from 0, so 1 picks the option "4".
  drop->set_value(1);
  EXPECT_EQ(popup->score(), 4);
  // The hero is owned and the score valid by now, which leaves the empty text as the only reason
  // to refuse.
  field->set_text("");
  popup->onSendClick();
  step(5);
  EXPECT_EQ(toast(), "Type");
  // Drained before the check, so that a request sent by one of the refused posts would be seen.
  drain();
  EXPECT_TRUE(link_.sent("hero_review_set_req").empty());

  // The player's own text goes as typed; the field empties at once.
  field->set_text("Strong <b>");
  popup->onSendClick();
  EXPECT_EQ(field->text(), "");
  drain();
  ASSERT_EQ(link_.sent("hero_review_set_req").size(), 1u);
  EXPECT_EQ(fields(link_.sent("hero_review_set_req")[0]), (sent_fields{{"uid", test_support::request_session::UID},
                                                                       {"idx", "3"},
                                                                       {"score", "4"},
                                                                       {"str", "Strong <b>"}}));
  // One page request for each of the two opens and one for the reload after the post; the averages
  // count the same way. The reload, at position 2, starts from the newest review again instead of
  // going on from the last row.
  EXPECT_EQ(link_.sent("hero_review_get_req").size(), 3u);
  EXPECT_EQ(link_.value(link_.sent("hero_review_get_req")[2], "str_time"), "9999-12-31");
  EXPECT_EQ(link_.sent("hero_review_score_get_req").size(), 3u);
  step(5);
  EXPECT_EQ(toast(), "Thanks");
}

TEST_F(hero_review_popup, the_hero_list_switches_the_hero_and_pages_of_another_hero_are_ignored) {
  own(hero_enum::MATILDA, 10, 1);
  own(static_cast<hero_enum::index>(7), 5, 1);
  // This page answers the opening request. The later request for hero 7 is not scripted and gets
  // the fixture's own three rows.
  script_page(3, 2);
  rv::hero_review* popup = open(3);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->reviews()->data_count(), 2);
  auto* heroes_list = find<ns_hero_ui::manage::hero_list::hero_list>(popup->owner(), "hero_list");
  ASSERT_NE(heroes_list, nullptr);
  EXPECT_EQ(heroes_list->rows()->selected_hero_index(), 3);

  // A selection of NONE has to leave the shown hero alone.
  heroes().dispatch_select_root(hero_enum::NONE);
  EXPECT_EQ(popup->hero_index(), 3);
  // One dispatch from the manager moves both the popup and the selected row of its hero list to
  // hero 7.
  heroes().dispatch_select_root(static_cast<hero_enum::index>(7));
  drain();
  EXPECT_EQ(popup->hero_index(), 7);
  EXPECT_EQ(label(popup->owner(), "txt_name"), "Rose");
  EXPECT_EQ(popup->reviews()->data_count(), 3) << "the fixture's page of the hero asked";
  EXPECT_EQ(heroes_list->rows()->selected_hero_index(), 7);
  EXPECT_EQ(link_.value(link_.sent("hero_review_get_req").back(), "idx"), "7");

  // Stands for an answer for hero 3 that arrives after the switch to hero 7. Taking it in would
  // change the count of 3.
  const ns_unit::hero::hero_review_list other{{hero_enum::MATILDA, "u9", "Zed", 3, 0, 0, "Late", time_of(1)}};
  heroes().dispatch_review_refresh(hero_enum::MATILDA, &other);
  EXPECT_EQ(popup->reviews()->data_count(), 3);
}

}  // namespace
