// The goods requests against the devserver: the forms in the protocol's
// order, the unique refetch, the refetch after a refused add, and what the
// answers leave in the wallet and the stores. Damaged answers are handed to
// the handlers directly; their server-error path still reaches the devserver
// as its debug log.
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/game_event_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/goods_mgr.h"
#include "network/http_connect.h"
#include "session_fixture.h"

namespace {

using field = devserver::form_field;
using fields = std::vector<field>;
using reward = ns_reward::reward_enum;
using ns_goods::goods_enum;

// The whole-form comparisons below expect this uid as the first field sent.
constexpr const char* UID = "1000000000000001";

// The wallet, the connection manager and the diagnostic sink are shared by the whole process, so
// each test sets them to a known state and puts them back: an emptied wallet, db index 7 and no
// access token.
class goods_requests : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    make_popup_services();
    net().set_db_index(7);
    net().set_access_token("");
    goods().reset_goods();
    // The sink captures this object, so it must not outlive the test. Texts under other tags are
    // dropped, which lets a test compare reports_ as a whole.
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      if (in_tag == ns_goods::goods_connect_mgr::TAG) reports_.emplace_back(in_text);
    });
  }
  void TearDown() override {
    // Taken off first, so that nothing reported during the rest of the teardown reaches reports_.
    engine::set_diagnostic_sink({});
    goods().reset_goods();
    net().set_db_index(-1);
    net().set_access_token("");
    fixture::TearDown();
  }
  static ns_goods::goods_mgr& goods() { return ns_goods::goods_mgr::instance(); }
  static ns_goods::goods_connect_mgr& connect() { return ns_goods::goods_connect_mgr::instance(); }

  std::vector<std::string> reports_;
};

TEST_F(goods_requests, add_and_sub_send_their_fields_in_order_and_take_the_servers_amount) {
  // An amount of 0 is refused before sending: the first form recorded below is the one with value
  // 10.
  EXPECT_FALSE(connect().goods_add(0, 1, 0, ""));
  EXPECT_TRUE(connect().goods_add(0, 1, 10, ""));
  settle();
  // The empty detail and the empty token both go out as "none". Comparing vectors checks the order
  // of the fields as well as their values.
  EXPECT_EQ(fields_of("goods_add2_req"), (fields{{"uid", UID},
                                                 {"type", "0"},
                                                 {"idx", "1"},
                                                 {"value", "10"},
                                                 {"detail", "none"},
                                                 {"access_token", "none"},
                                                 {"db_idx", "7"}}));
  // The wallet started empty, so 15000 comes from an answer and not from adding 10 locally.
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::GOLD), 15000);  // the fixture's amount

  net().set_access_token("tok");
  EXPECT_TRUE(connect().goods_add(12, 2, 1, "reward"));
  EXPECT_TRUE(connect().goods_sub(0, 1, 500, "nickname_change"));
  settle();
  EXPECT_EQ(fields_of("goods_add2_req", 1)[5], (field{"access_token", "tok"}));
  // The subtraction form has no access_token field, although a token is set by now.
  EXPECT_EQ(fields_of("goods_sub_req"), (fields{{"uid", UID},
                                                {"type", "0"},
                                                {"idx", "1"},
                                                {"value", "500"},
                                                {"detail", "nickname_change"},
                                                {"db_idx", "7"}}));
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::STAR_STONE), 1000);
}

TEST_F(goods_requests, a_refused_add_fetches_every_amount_again) {
  // The second field is the result: 0 refuses the add, where the accepted answers below carry 1.
  answer("goods_add2_req", "0|0");
  ASSERT_TRUE(goods().add_goods(reward::GOODS, goods_enum::RUBY, 30, "shop", true, true));
  settle();
  ASSERT_EQ(count_of("goods_get2_req"), 1u);
  EXPECT_EQ(fields_of("goods_get2_req"), (fields{{"uid", UID}, {"db_idx", "7"}}));
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::RUBY), 120);  // the server's, not 30
}

TEST_F(goods_requests, a_second_get_waits_for_the_first_while_each_gets_are_all_sent) {
  devserver::scripted_answer slow;
  // The delay keeps the first get unanswered while the calls below are made.
  slow.delay_ms = 300;
  server_->script("goods_get2_req", slow);
  EXPECT_TRUE(connect().goods_get());
  EXPECT_FALSE(connect().goods_get());
  EXPECT_TRUE(connect().goods_each_get(reward::REWARD_BOX_KEY));
  EXPECT_TRUE(connect().goods_each_get(reward::REWARD_BOX_KEY));
  // The two calls above leave out the last argument and are both sent; with false the call is
  // turned down while they are outstanding.
  EXPECT_FALSE(connect().goods_each_get(reward::REWARD_BOX_KEY, -1, false));
  ASSERT_TRUE(run_until([&] { return count_of("goods_each_get2_req") == 2; }));
  EXPECT_EQ(count_of("goods_get2_req"), 1u);
  // A call without an index asks with "-1".
  EXPECT_EQ(fields_of("goods_each_get2_req", 1),
            (fields{{"uid", UID}, {"type", "12"}, {"index", "-1"}, {"db_idx", "7"}}));
}

TEST_F(goods_requests, a_get_answer_resets_then_sets_its_rows_and_skips_rows_naming_nothing) {
  // Ruby has no row in the answer below, so its 50 can only turn to 0 through the reset.
  goods().set_goods(reward::GOODS, goods_enum::RUBY, 50);
  int refreshes = 0;
  subscription s = game_event_mgr::instance().event_goods_refresh.connect([&] { ++refreshes; });
  // After the first three fields come rows of type, index and amount up to "end": 0|0|1500 is the
  // gold, 12|2|3 gives three of box key 2, and 1|1|320 is the row skipped.
  answer("goods_get2_req", "0|1|-1|0|0|1500|12|2|3|1|1|320|end");
  ASSERT_TRUE(connect().goods_get());
  ASSERT_TRUE(run_until([&] { return refreshes == 1; }));
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::GOLD), 1500);
  EXPECT_EQ(goods().get_value(reward::REWARD_BOX_KEY, 2), 3);
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::RUBY), 0);
  EXPECT_EQ(reports_, (std::vector<std::string>{"1 of 3 goods rows skipped"}));

  answer("goods_each_get2_req", "0|1|0|0|3|7|end");  // field 2 = 0: nothing zeroed first
  ASSERT_TRUE(connect().goods_each_get(reward::GOODS, goods_enum::RUBY, false));
  ASSERT_TRUE(run_until([&] { return refreshes == 2; }));
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::RUBY), 7);
  // Gold has no row in this second answer and keeps the 1500 of the first, which a reset would
  // have cleared.
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::GOLD), 1500);
}

TEST_F(goods_requests, damaged_get_answers_change_nothing_and_take_the_server_error_path) {
  goods().set_goods(reward::GOODS, goods_enum::GOLD, 99);
  // In turn: no "end", a row without its amount, no rows at all, and a whole row under result 0.
  // Gold at 99 would show either a reset (0) or an applied row (1500).
  for (const char* body : {"0|1|-1|0|0|1500", "0|1|-1|0|0|end", "0|1", "0|0|-1|0|0|1500|end"}) {
    const lib_network::packet fields = *lib_network::http_connect::retrieve_packet(body);
    connect().onGoodsGetAns(&fields);
    EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::GOLD), 99) << body;
  }
  settle();
  // One error for each of the four bodies.
  EXPECT_EQ(error_tags(), (std::vector<std::string>(4, "goods_get")));

  // A subtraction answer of four fields is ignored, even with result 1.
  const lib_network::packet short_sub{"0", "1", "5", "0"};
  connect().onGoodsSubAns(&short_sub);
  EXPECT_EQ(goods().get_value(reward::GOODS, goods_enum::GOLD), 99);
}

}  // namespace
