// The hero requests against the devserver: the forms in the protocol's
// order, what the answers do (the push of the client's record and the
// refetch after a disagreement, the pick's overview and its protocol error,
// the review page's end and the stored score), damaged lists changing
// nothing, and the injury countdown's refetch.
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/templates.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "session_fixture.h"
#include "ui/popup.h"
#include "ui/popup_templates.h"
#include "ui/tutorial_info_mgr.h"
#include "ui/tutorial_mgr.h"

namespace {

using field = devserver::form_field;
using fields = std::vector<field>;
using ns_unit::hero::hero_enum;
using lib_network::packet;

constexpr const char* UID = "1000000000000001";

// The overview's screen comes with the hero screens; this stand-in takes any parameters.
class shown_popup : public ns_popup::popup {
 public:
  bool set_info(const logic::enums::obj_list& in_obj_list) override { return in_obj_list != nullptr; }

 protected:
  void init() override {}
};

class hero_requests : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    make_popup_services();
    engine::register_template("prefab/popup/hero/hero_overview", [](engine::game_object& in_root) {
      ns_popup::build_popup_root(in_root);
      in_root.add_component<shown_popup>();
    });
    net().set_db_index(7);
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    store().reset();
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      if (in_tag == ns_unit::hero::hero_connect_mgr::TAG) reports_.emplace_back(in_text);
    });
  }
  void TearDown() override {
    engine::set_diagnostic_sink({});
    store().stop_injury_timer();
    store().reset();
    net().set_db_index(-1);
    fixture::TearDown();
  }
  static ns_unit::hero::hero_info_mgr_my& store() { return ns_unit::hero::hero_info_mgr_my::instance(); }
  static ns_unit::hero::hero_connect_mgr& connect() { return ns_unit::hero::hero_connect_mgr::instance(); }
  static constexpr hero_enum::index TIRN = hero_enum::TIRN;
  // Hero 31 at star 2 with one card: the client's side of a growth step.
  static void own_tirn_at_star_2() { store().load_from_server(TIRN, 500, 2, 0, 0, 0, 1, 0, false); }

  std::vector<std::string> reports_;
};

TEST_F(hero_requests, forms_follow_the_protocol_and_bad_arguments_send_nothing) {
  own_tirn_at_star_2();
  EXPECT_TRUE(connect().star_add(TIRN, 20000, 2));
  EXPECT_TRUE(connect().review_set(TIRN, 5, "Strong <b>"));
  EXPECT_TRUE(connect().review_like_set(TIRN, "1000000000000002", 1));
  EXPECT_TRUE(connect().review_score_get(TIRN));
  EXPECT_TRUE(connect().awakening_add(TIRN, 300, 1, 5));
  // Each growth answer refetches the two kinds its step spent.
  ASSERT_TRUE(run_until([&] { return count_of("goods_each_get2_req") == 4; }));
  EXPECT_EQ(fields_of("hero_star_add_req"),
            (fields{{"uid", UID}, {"idx", "31"}, {"goods_list", "0|0|20000,16|0|2"}, {"db_idx", "7"}}));
  EXPECT_EQ(fields_of("hero_awakening_add_req"),
            (fields{{"uid", UID}, {"idx", "31"}, {"need_card", "5"}, {"goods_list", "0|1|300,16|1|1"}, {"db_idx", "7"}}));
  EXPECT_EQ(fields_of("hero_review_set_req"),
            (fields{{"uid", UID}, {"idx", "31"}, {"score", "5"}, {"str", "Strong <b>"}}));
  EXPECT_EQ(fields_of("hero_review_like_set_req"),
            (fields{{"uid", UID}, {"review_uid", "1000000000000002"}, {"idx", "31"}, {"type", "1"}}));
  EXPECT_EQ(fields_of("hero_review_score_get_req"), (fields{{"idx", "31"}}));

  // The fixture's star answer agrees with the client; its awakening answer
  // (level 1, no cards) does not, which pushes the record once. The score 4.25 is kept as 4.2.
  EXPECT_EQ(count_of("hero_sync2_req"), 1u);
  EXPECT_FLOAT_EQ(ns_unit::hero::hero_mgr::instance().get_score(TIRN), 4.2f);


  EXPECT_FALSE(connect().star_add(hero_enum::NONE, 1, 1));
  EXPECT_FALSE(connect().star_add(TIRN, 0, 1));
  EXPECT_FALSE(connect().awakening_add(TIRN, 1, 1, 0));
  EXPECT_FALSE(connect().review_set(TIRN, 0, "x"));
  EXPECT_FALSE(connect().review_set(TIRN, 3, ""));
  EXPECT_FALSE(connect().review_like_set(TIRN, "", 1));
  EXPECT_FALSE(connect().exp_add(TIRN, 0, 0, 0, 0));
  EXPECT_FALSE(connect().pick(0, 3, 0, {TIRN}, false, false, false, false));
  EXPECT_FALSE(connect().pick(0, 3, 300, {hero_enum::NONE}, false, false, false, false));
  EXPECT_FALSE(connect().compose(""));
  EXPECT_FALSE(connect().sync(nullptr));
}

TEST_F(hero_requests, a_disagreeing_star_answer_pushes_the_clients_record_then_refetches) {
  own_tirn_at_star_2();
  answer("hero_star_add_req", "0|1|31|1");
  ASSERT_TRUE(connect().star_add(TIRN, 20000, 2));
  ASSERT_TRUE(run_until([&] { return count_of("hero_get4_req") == 1; }));
  settle();
  EXPECT_EQ(fields_of("hero_sync2_req"), (fields{{"uid", UID}, {"idx", "31"}, {"exp", "500"}, {"star", "2"},
                                                 {"awake", "0"}, {"trans", "0"}, {"g_awake", "0"}, {"card", "1"},
                                                 {"db_idx", "7"}}));
  EXPECT_EQ(fields_of("hero_get4_req"), (fields{{"uid", UID}, {"db_idx", "7"}}));
  // The refetch's rows replace the store: seven heroes, 31 at 120 and 3 new.
  EXPECT_EQ(store().count(), 7);
  EXPECT_EQ(store().get_exp(TIRN), 120);
  EXPECT_TRUE(store().get_item(hero_enum::MATILDA)->is_new());
}

TEST_F(hero_requests, a_duplicate_pick_opens_the_overview_and_a_late_answer_is_a_protocol_error) {
  own_tirn_at_star_2();
  // A player who has not seen the duplicate tutorial (an earlier test's login may have marked it).
  ns_tutorial::tutorial_info_mgr::instance().reset();
  // The scene's tutorial controller is asked to make the duplicate tutorial's overlay.
  std::vector<ns_tutorial::tutorial_enum::index> started;
  auto controller = ns_tutorial::tutorial_mgr::instance().event_tutorial_ui_init.connect(
      [&](ns_tutorial::tutorial_enum::index in_index, bool) { started.push_back(in_index); });
  ASSERT_TRUE(connect().pick(0, 3, 300, {TIRN}, true, false, false, false));
  settle();
  EXPECT_EQ(fields_of("hero_pick2_req"), (fields{{"uid", UID}, {"goods_type", "0"}, {"goods_index", "3"},
                                                 {"goods_value", "300"}, {"hero_list", "31"}, {"db_idx", "7"}}));
  EXPECT_TRUE(is_show(ns_popup::popup_enum::index::HERO_OVERVIEW));
  EXPECT_EQ(started, (std::vector<ns_tutorial::tutorial_enum::index>{ns_tutorial::tutorial_enum::HERO_SAME}));
  ns_tutorial::tutorial_mgr::instance().end(false);  // nothing made its overlay
  EXPECT_EQ(count_of("goods_each_get2_req"), 1u);

  const packet late{"0", "1", "0", "3"};
  connect().onPickAns(&late);
  settle();
  const std::vector<std::string> tags = error_tags();
  ASSERT_FALSE(tags.empty());
  EXPECT_EQ(tags.back(), "hero_pick_ans. do_after. -98");
}

TEST_F(hero_requests, damaged_lists_change_nothing_and_an_empty_review_page_ends_the_paging) {
  own_tirn_at_star_2();
  const packet cut_heroes{"0", "1", "3", "40", "2", "end"};
  connect().onGetAns(&cut_heroes);
  EXPECT_EQ(store().count(), 1);
  EXPECT_EQ(store().get_exp(TIRN), 500);

  int pages = 0;
  auto sub = ns_unit::hero::hero_mgr::instance().event_review_refresh.connect(
      [&](hero_enum::index, const ns_unit::hero::hero_review_list*) { ++pages; });
  const packet cut_likes{"0", "1", "31", "u1", "Ann", "5", "2", "0", "Good", "2026-01-01", "end", "u1"};
  connect().onReviewGetAns(&cut_likes);
  EXPECT_EQ(pages, 0);
  EXPECT_EQ(reports_.size(), 2u);

  const packet page{"0", "1", "31", "u1", "Ann", "5", "2", "0", "Good", "2026-01-01",
                    "u1", "Bob", "4", "0", "1", "Fine", "2026-01-02", "end", "u1", "1", "end"};
  ns_unit::hero::hero_review_list got;
  auto keep = ns_unit::hero::hero_mgr::instance().event_review_refresh.connect(
      [&](hero_enum::index, const ns_unit::hero::hero_review_list* in_list) { got = *in_list; });
  connect().onReviewGetAns(&page);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].my_like_type(), logic::enums::LIKE_TYPE::LIKE);  // only the first review of u1
  EXPECT_EQ(got[1].my_like_type(), logic::enums::LIKE_TYPE::NONE);

  // An empty page ends the paging until a request with reset.
  answer("hero_review_get_req", "0|1|31|end|end");
  ASSERT_TRUE(connect().review_get(TIRN, true, ns_unit::hero::hero_connect_mgr::REVIEW_FIRST_PAGE));
  settle();
  EXPECT_EQ(fields_of("hero_review_get_req"),
            (fields{{"uid", UID}, {"idx", "31"}, {"str_time", "9999-12-31"}, {"limit", "20"}}));
  EXPECT_TRUE(connect().is_review_get_end());
  EXPECT_FALSE(connect().review_get(TIRN, false, "2026-01-02"));
  EXPECT_TRUE(connect().review_get(TIRN, true, "9999-12-31"));
  settle();
}

TEST_F(hero_requests, the_injury_countdown_lowers_every_injury_each_second_then_refetches) {
  store().load_from_server(hero_enum::RACHAEL, 0, 1, 0, 0, 0, 0, 0, false);
  store().load_from_server(hero_enum::MATILDA, 0, 1, 0, 0, 0, 0, 30, false);
  store().load_from_server(TIRN, 0, 1, 0, 0, 0, 0, 12, false);
  int ticks = 0;
  auto sub = ns_unit::hero::hero_mgr::instance().event_injury_cooltime_refresh.connect(
      [&](hero_enum::index in_hero) { ticks += in_hero == hero_enum::NONE ? 1 : 0; });
  ASSERT_TRUE(store().check_start_injury_timer());
  ASSERT_TRUE(run_until([&] { return ticks == 5; }, 200));
  EXPECT_EQ(store().get_item(TIRN)->injury_cooltime(), 7);
  EXPECT_EQ(store().get_item(hero_enum::MATILDA)->injury_cooltime(), 25);
  EXPECT_EQ(store().get_item(hero_enum::RACHAEL)->injury_cooltime(), 0);
  EXPECT_EQ(count_of("hero_get4_req"), 0u);
  ASSERT_TRUE(run_until([&] { return count_of("hero_get4_req") == 1; }, 300));
  EXPECT_EQ(ticks, 12);
}

}  // namespace
