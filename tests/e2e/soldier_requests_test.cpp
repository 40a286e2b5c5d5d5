// The soldier and soldier slot requests against the devserver: the forms in
// the protocol's order (purchase and reward adds, job changes by depth,
// transcendences, sales, slot moves), the level-up batches, what the answers
// do, and damaged lists changing nothing.
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/templates.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/test_content_dir.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_level_up.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_record_links.h"
#include "heroes/soldier_sell.h"
#include "heroes/soldier_test_fixture.h"
#include "heroes/unit_level_mgr.h"
#include "session_fixture.h"
#include "ui/popup.h"
#include "ui/popup_templates.h"

namespace {

using field = devserver::form_field;
using fields = std::vector<field>;
using ns_unit::soldier::soldier_enum;
using scene = ns_scene::scene_enum;
using pos = ns_soldier_equip::soldier_equip_enum;

// Expected as the "uid" value that opens the request forms compared whole in the tests below.
constexpr const char* UID = "1000000000000001";

// The overview's screen comes with the soldier screens; this stand-in takes any parameters.
class shown_popup : public ns_popup::popup {
 public:
  // A null list counts as failure and a non-null one as success, even when it is empty.
  bool set_info(const logic::enums::obj_list& in_obj_list) override { return in_obj_list != nullptr; }

 protected:
  void init() override {}
};

// The ten stat fields in the order the add and job change forms carry them. They are all "0"
// because own() loads its soldiers with zero stats. The order matters, since the forms are
// compared as vectors, element by element.
fields ten_zeros() {
  fields out;
  for (const char* name : {"atk", "atk_inc", "def", "def_inc", "s_atk", "s_atk_inc", "s_def", "s_def_inc", "hp",
                           "hp_inc"})
    out.push_back({name, "0"});
  return out;
}

// Appends the parts in the order given, so that ten_zeros() can sit in the middle of an expected
// form, between braced lists.
fields joined(std::initializer_list<fields> in_parts) {
  fields out;
  for (const fields& part : in_parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Drives the request senders directly, without the soldier screens. The soldier store, the slots,
// the goods and the soldier table are process-wide singletons, so SetUp puts them into a known
// state and TearDown empties them again for the next test.
class soldier_requests : public session_e2e::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    make_popup_services();
    engine::register_template("prefab/popup/soldier/soldier_overview_have", [](engine::game_object& in_root) {
      ns_popup::build_popup_root(in_root);
      in_root.add_component<shown_popup>();
    });
    // This number comes back as the "db_idx" field that closes the expected forms. TearDown sets
    // it to -1 again.
    net().set_db_index(7);
    // The table is written into the test's own content directory and must load before a test calls
    // own(), because kinds, next jobs and level caps depend on it.
    content_.write("data/soldier", soldier_test::soldier_table_text());
    ASSERT_EQ(ns_unit::soldier::local_data::instance().load_data(), 1);
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(scene::GAME);
    store().reset();
    slots().init();
    ns_goods::goods_mgr::instance().reset_goods();
    // Comes after reset_goods(), so the tests start from exactly 1000000 gold and can check
    // payments as differences from it.
    ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::GOLD, 1000000);
    // Keeps only the texts reported under the two connect managers' tags, so a test can count the
    // complaints about damaged lists. The sink captures this, which is why it must be removed
    // before the fixture goes away.
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      if (in_tag == ns_unit::soldier::soldier_connect_mgr::TAG ||
          in_tag == ns_soldier_equip::soldier_equip_connect_mgr::TAG)
        reports_.emplace_back(in_text);
    });
  }
  // The sink goes first because it writes into reports_, a member of this object. The record links
  // are cleared too, since a test may have installed its own job change sender there.
  void TearDown() override {
    engine::set_diagnostic_sink({});
    ns_unit::soldier::soldier_record_links::instance() = {};
    // level_up() may return null, hence the check. The reset keeps a level-up batch still open
    // from reaching the next test.
    if (auto* rule = ns_unit::soldier::soldier_mgr::instance().level_up()) rule->reset();
    ns_goods::goods_mgr::instance().reset_goods();
    store().reset();
    slots().init();
    ns_unit::soldier::local_data::instance().dispose();
    net().set_db_index(-1);
    fixture::TearDown();
  }
  static ns_unit::soldier::soldier_info_mgr_my& store() { return ns_unit::soldier::soldier_info_mgr_my::instance(); }
  static ns_soldier_equip::soldier_equip_info_mgr& slots() {
    return ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  }
  static ns_unit::soldier::soldier_connect_mgr& connect() { return ns_unit::soldier::soldier_connect_mgr::instance(); }
  // Experience that belongs to a level on the soldier curve. The difference of two calls is what a
  // level-up costs in experience, for example exp_at(5) - exp_at(2).
  static int32_t exp_at(int32_t in_lv) {
    return ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::SOLDIER, in_lv);
  }
  // Puts an unlocked soldier into the store the way a server row would, with the level turned into
  // experience. Calling it again for the same index replaces the soldier's data, as the job change
  // test does to go from level 29 to 30. The store keeps ownership, so the returned pointer is
  // good only while the store holds that soldier.
  static ns_unit::soldier::soldier_info* own(int32_t in_inventory_index, int in_kind, int32_t in_lv = 1,
                                             int64_t in_cost = 0) {
    store().load_from_server(in_inventory_index, static_cast<soldier_enum::index>(in_kind), exp_at(in_lv), in_cost,
                             false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    return store().get_item(in_inventory_index).get();
  }
  static std::string field_of(const fields& in_fields, const std::string& in_name) {
    for (const field& f : in_fields)
      if (f.name == in_name) return f.value;
    return "<none>";
  }

  test_content_dir content_;
  std::vector<std::string> reports_;
};

TEST_F(soldier_requests, a_special_purchase_and_a_reward_send_their_adds_in_the_protocols_order) {
  const auto* bought = own(3, 7, 1, 1000);
  ASSERT_TRUE(connect().soldier_add(bought, 0, 0, 1000, true, false));
  EXPECT_FALSE(connect().soldier_add(bought, 0, 0, 1000, true, false));  // the first is still queued
  int bought_kind = -1;
  // Connected after the send but before the loop runs on, which is early enough to catch the event
  // raised by the answer.
  auto sub = ns_unit::soldier::soldier_mgr::instance().event_buy_complete.connect(
      [&](int32_t in_kind) { bought_kind = in_kind; });
  // The goods refetch follows the add's answer, so once it is recorded the answer has been handled
  // and the purchase event can be checked.
  ASSERT_TRUE(run_until([&] { return count_of("goods_each_get2_req") == 1; }));
  // The arguments 0, 0, 1000 become goods_type, goods_index and goods_value. The purchase of the
  // special kind 7 goes out as type 1 and unforced, with soldier 3's own cost of 1000 in front of
  // the stats.
  EXPECT_EQ(fields_of("soldier_add2_req"),
            joined({{{"uid", UID}, {"type", "1"}, {"inven", "3"}, {"idx", "7"}, {"cost", "1000"}}, ten_zeros(),
                    {{"goods_type", "0"}, {"goods_index", "0"}, {"goods_value", "1000"}, {"is_force", "0"},
                     {"db_idx", "7"}}}));
  EXPECT_EQ(bought_kind, 7);
  // The popup shows a frame or more after its answer; the goods request may be recorded first.
  EXPECT_TRUE(run_until([] { return is_show(session_e2e::index::SOLDIER_OVERVIEW_HAVE); }));

  const auto* reward = own(4, 0);
  ASSERT_TRUE(connect().soldier_add(reward, 0, -1, 0, false, true));
  ASSERT_TRUE(run_until([&] { return count_of("soldier_add2_req") == 2; }));
  // The second argument counts from zero, so 1 picks the reward's request and not the purchase's.
  const fields sent = fields_of("soldier_add2_req", 1);
  EXPECT_EQ(field_of(sent, "goods_index"), "-1");
  EXPECT_EQ(field_of(sent, "goods_value"), "0");
  EXPECT_EQ(field_of(sent, "is_force"), "1");
  EXPECT_FALSE(net().need_relogin());
}

// The costs follow the job being left. Leaving kind 0 takes 35000 of goods 0/0 and 5 of goods
// 16/0; leaving kind 1 for kind 3 takes 300 of goods 0/1 and 2 of goods 16/1.
TEST_F(soldier_requests, job_changes_report_the_costs_of_the_depth_left) {
  const auto* first = own(0, 0, 30);
  const auto* second = own(1, 1, 50);
  ASSERT_TRUE(connect().job_change(soldier_enum::index(0), soldier_enum::index(1), first));
  // A unique request: the next goes out once the first is answered (its answer refetches all goods).
  ASSERT_TRUE(run_until([&] { return count_of("goods_get2_req") == 1; }));
  settle(5);
  ASSERT_TRUE(connect().job_change(soldier_enum::index(1), soldier_enum::index(3), second));
  ASSERT_TRUE(run_until([&] { return count_of("soldier_job_change_req") == 2; }));
  EXPECT_EQ(fields_of("soldier_job_change_req"),
            joined({{{"uid", UID}, {"inven", "0"}, {"idx_from", "0"}, {"idx_to", "1"}}, ten_zeros(),
                    {{"goods1_type", "0"}, {"goods1_index", "0"}, {"goods1_value", "35000"}, {"goods2_type", "16"},
                     {"goods2_index", "0"}, {"goods2_value", "5"}, {"db_idx", "7"}}}));
  const fields deeper = fields_of("soldier_job_change_req", 1);
  EXPECT_EQ(field_of(deeper, "goods1_index"), "1");
  EXPECT_EQ(field_of(deeper, "goods1_value"), "300");
  EXPECT_EQ(field_of(deeper, "goods2_index"), "1");
  EXPECT_EQ(field_of(deeper, "goods2_value"), "2");
  // Not among the next jobs, or no soldier: nothing sent.
  EXPECT_FALSE(connect().job_change(soldier_enum::index(0), soldier_enum::index(3), first));
  EXPECT_FALSE(connect().job_change(soldier_enum::index(0), soldier_enum::index(1), nullptr));
  // Waits for the refetch that follows the second change, so its answer is handled before the
  // fixture is taken down.
  ASSERT_TRUE(run_until([&] { return count_of("goods_get2_req") == 2; }));
}

// goods_list holds entries split by commas, each written type|index|value. A cost of 200 with 1
// item gives "0|3|200,16|2|1": 200 rubies and one ingredient of index 2.
TEST_F(soldier_requests, transcendences_send_their_goods_lists_and_the_answer_raises_the_cap) {
  auto* last_job = own(0, 4, 30);
  ASSERT_TRUE(connect().transcedence_add(0, 200, 1));
  // The list names two goods, and two single-goods refetches follow the answer. Waiting for both
  // means the new level has already been applied.
  ASSERT_TRUE(run_until([&] { return count_of("goods_each_get2_req") == 2; }));
  EXPECT_EQ(fields_of("soldier_transcedence_add_req"),
            (fields{{"uid", UID}, {"inven", "0"}, {"goods_list", "0|3|200,16|2|1"}, {"db_idx", "7"}}));
  EXPECT_EQ(last_job->transcedence(), 1);  // the fixture answers level 1 for soldier 0
  EXPECT_EQ(last_job->lv_max(), 40);
  ASSERT_TRUE(connect().transcedence_add(0, 400, 3));
  ASSERT_TRUE(run_until([&] { return count_of("soldier_transcedence_add_req") == 2; }));
  EXPECT_EQ(field_of(fields_of("soldier_transcedence_add_req", 1), "goods_list"), "0|3|400,16|2|3");
  own(1, 0);
  // The refused cases in order: a soldier that still has next jobs, a zero cost, zero items, a
  // negative index, and an index that no owned soldier has.
  for (auto [index, cost, items] : {std::tuple{1, 200, 1}, {0, 0, 1}, {0, 200, 0}, {-1, 200, 1}, {9, 200, 1}})
    EXPECT_FALSE(connect().transcedence_add(index, cost, items)) << index;  // soldier 1 has next jobs
}

// Purchases for one soldier gather in an open batch. The batch leaves about a second after the
// last purchase, or at once when another soldier is levelled up.
TEST_F(soldier_requests, level_ups_of_one_soldier_travel_as_one_request_a_second_after_the_last) {
  own(4, 0);
  own(9, 0);
  ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  ASSERT_TRUE(soldiers.level_up_using_gold(4));
  ASSERT_TRUE(soldiers.level_up_using_gold(9));  // sends soldier 4's report at once
  // Eight turns are about 0.4 s at 0.05 s a turn. That is less than the batch's second, so the
  // request can only come from the switch to soldier 9.
  ASSERT_TRUE(run_until([&] { return count_of("soldier_exp_add_req") == 1; }, 8));
  EXPECT_EQ(field_of(fields_of("soldier_exp_add_req"), "inven"), "4");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(soldiers.level_up_using_gold(4));  // each sends the open batch of the other soldier first
    settle(6);  // 0.3 s
  }
  // Two so far: soldier 4's first batch and soldier 9's, which the first pass of the loop pushed
  // out. The three new purchases for soldier 4 are still waiting, as only 0.3 s have passed since
  // the last.
  EXPECT_EQ(count_of("soldier_exp_add_req"), 2u);
  ASSERT_TRUE(run_until([&] { return count_of("soldier_exp_add_req") == 3; }, 30));
  // Soldier 4 reached level 2 in the first batch, so the three purchases here take it from 2 to 5.
  // The gold is 35 for each point of experience.
  const int32_t exp = exp_at(5) - exp_at(2);
  EXPECT_EQ(fields_of("soldier_exp_add_req", 2),
            (fields{{"uid", UID}, {"inven", "4"}, {"exp", std::to_string(exp)}, {"cost", std::to_string(exp * 35)},
                    {"goods_type", "0"}, {"goods_index", "0"}, {"db_idx", "7"}}));
  // Another 1.5 s without a request shows that the batch was closed when it was sent.
  settle(30);
  EXPECT_EQ(count_of("soldier_exp_add_req"), 3u);
}

TEST_F(soldier_requests, a_sale_reports_the_gold_and_its_answer_refetches_soldiers_and_slots) {
  own(3, 0, 1, 1700);
  own(7, 0, 1, 5);
  own(8, 7);
  const std::vector<std::shared_ptr<ns_unit::soldier::soldier_info>> list{store().get_item(3), store().get_item(8),
                                                                          store().get_item(7)};
  // A soldier sells for 60 percent of its cost: 1700 gives 1020 and 5 gives 3. Kind 7 is passed
  // over, so index 8 is missing from inven_list as well.
  EXPECT_EQ(ns_unit::soldier::util_sell::sell(&list), 1023);  // 1020 + 3; the SPECIAL soldier stays
  EXPECT_TRUE(store().get_item(8));
  ASSERT_TRUE(run_until([&] { return count_of("soldier_equip_get_req") == 1; }));
  EXPECT_EQ(fields_of("soldier_sell_req"), (fields{{"uid", UID}, {"inven_list", "3,7"}, {"goods_type", "0"},
                                                   {"goods_index", "0"}, {"goods_value", "1023"}, {"db_idx", "7"}}));
  ASSERT_TRUE(run_until([&] { return store().get_item(1) != nullptr; }));
  // The fixture's soldiers replace the client's; the inventory size stays.
  EXPECT_EQ(store().index_list(), (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(store().get_item(1)->is_lock());
  // The slots arrive with their own answer, after the soldiers, and so need a separate wait.
  ASSERT_TRUE(run_until([&] { return slots().get_inventory_index(scene::GAME, 0, 0) == 0; }));
  EXPECT_EQ(slots().get_inventory_index(scene::GAME, 1, 0), 1);
}

// A sale takes effect in the client as soon as its report is accepted for sending. When the report
// is refused, the soldier, its slot and the gold must stay as they were.
TEST_F(soldier_requests, a_sale_the_transport_refuses_keeps_the_soldiers_their_slots_and_the_gold) {
  own(3, 0, 1, 1700);
  own(7, 0, 1, 1700);
  ASSERT_TRUE(slots().get_equip_info(scene::GAME, 2, true)->equip_set(0, 7));
  const std::vector<std::shared_ptr<ns_unit::soldier::soldier_info>> first{store().get_item(3)};
  ASSERT_EQ(ns_unit::soldier::util_sell::sell(&first), 1020);
  // The first report still waits, so the unique second one is refused.
  EXPECT_EQ(ns_unit::soldier::util_sell::sell(7), nullptr);
  EXPECT_TRUE(store().get_item(7));
  EXPECT_EQ(slots().get_inventory_index(scene::GAME, 2, 0), 7);
  // Only the first sale has paid, 1020 for a cost of 1700. No turn runs between the sales and
  // these checks, so no answer has changed anything yet.
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::GOLD), 1000000 + 1020);
  EXPECT_FALSE(store().get_item(3));
}

// Slot 0 starts at RIGHT_TOP. Moving it onto slot 1's place sends slot 1 to RIGHT_TOP and reports
// that first, then slot 0. The second move meets an empty slot and reports slot 0 alone, which
// makes three requests.
TEST_F(soldier_requests, moves_report_the_displaced_filled_slot_first_and_emptying_sends_minus_one) {
  ns_soldier_equip::soldier_equip_info* record = slots().get_equip_info(scene::GAME, 2, true);
  ASSERT_TRUE(record->equip_set(1, 5));
  ASSERT_TRUE(slots().pos_set(scene::GAME, 2, 0, pos::RIGHT_MID, false));  // onto filled slot 1
  ASSERT_TRUE(slots().pos_set(scene::GAME, 2, 0, pos::RIGHT_BTM, false));  // onto empty slot 2
  ASSERT_TRUE(run_until([&] { return count_of("soldier_pos_set_req") == 3; }));
  EXPECT_EQ(fields_of("soldier_pos_set_req", 0), (fields{{"uid", UID}, {"dungeon", "2"}, {"hero", "2"}, {"slot", "1"},
                                                        {"pos", std::to_string(pos::RIGHT_TOP)}, {"db_idx", "7"}}));
  EXPECT_EQ(field_of(fields_of("soldier_pos_set_req", 1), "slot"), "0");
  EXPECT_EQ(field_of(fields_of("soldier_pos_set_req", 2), "slot"), "0");
  ASSERT_TRUE(ns_soldier_equip::soldier_equip_connect_mgr::instance().equip_set(scene::GAME, 2, 1, -1, pos::RIGHT_TOP));
  ASSERT_TRUE(run_until([&] { return count_of("soldier_equip_set_req") == 1; }));
  EXPECT_EQ(fields_of("soldier_equip_set_req"), (fields{{"uid", UID}, {"dungeon", "2"}, {"hero", "2"}, {"slot", "1"},
                                                       {"inven", "-1"}, {"pos", "2"}, {"db_idx", "7"}}));
  // Slot changes are reported without fetching the slot list again.
  EXPECT_EQ(count_of("soldier_equip_get_req"), 0u);
}

// A damaged list must be dropped as a whole. If the store were cleared before the rows were
// checked, soldier 5 and its slot would be lost.
TEST_F(soldier_requests, refetches_with_rows_not_whole_change_nothing_and_say_so_once) {
  own(5, 0);
  slots().load_from_server(scene::GAME, 1, 0, 5, pos::LEFT_TOP);
  for (const char* body : {"0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|end", "0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"}) {
    answer("soldier_get2_req", body);
    ASSERT_TRUE(connect().soldier_get());
    ASSERT_TRUE(run_until([&] { return count_of("soldier_get2_req") > 0; }));
    settle(10);
    EXPECT_EQ(store().index_list(), (std::vector<int32_t>{5})) << body;
  }
  answer("soldier_equip_get_req", "0|1|2|1|0|5|end");
  ASSERT_TRUE(ns_soldier_equip::soldier_equip_connect_mgr::instance().equip_get());
  settle(20);
  EXPECT_EQ(slots().get_inventory_index(scene::GAME, 1, 0), 5);
  // One report for each damaged answer: two soldier lists and one slot list.
  EXPECT_EQ(reports_.size(), 3u);
  // Rows of unknown kinds are skipped.
  answer("soldier_get2_req", "0|1|0|40|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|end");
  ASSERT_TRUE(connect().soldier_get());
  // The first row has kind 40, which is unknown, and the second is a valid soldier at index 1.
  // Soldier 5 disappearing shows that the list was accepted, and only index 1 remains.
  ASSERT_TRUE(run_until([&] { return store().get_item(5) == nullptr; }));
  EXPECT_EQ(store().index_list(), (std::vector<int32_t>{1}));
}

TEST_F(soldier_requests, a_job_change_needs_its_level_then_pays_the_depths_cost_once) {
  // Routes the manager's job change to the real sender, so that paying and reporting are tested
  // together. TearDown removes the link.
  ns_unit::soldier::soldier_record_links::instance().send_job_change = [](int32_t in_prev, int32_t in_next,
                                                                          const ns_unit::soldier::soldier_info& in_info) {
    return connect().job_change(soldier_enum::index(in_prev), soldier_enum::index(in_next), &in_info);
  };
  ns_user::user_info_mgr& user = ns_user::user_info_mgr::instance();
  // Six of ingredient 0 cover one change at 5 and leave 1, which is too few for the second
  // soldier's change further down.
  ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance().set_item(0, 6);
  ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  own(0, 0, 29);
  EXPECT_FALSE(soldiers.job_change(0, soldier_enum::index(1)));
  own(0, 0, 30);
  EXPECT_FALSE(soldiers.job_change(0, soldier_enum::index(3)));  // not a next job of kind 0
  ASSERT_TRUE(soldiers.job_change(0, soldier_enum::index(2)));
  // The gold and the ingredients are taken in the client at once, before the server has answered.
  EXPECT_EQ(user.get_goods(ns_goods::goods_enum::GOLD), 1000000 - 35000);
  EXPECT_EQ(ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance().get_count(0), 1);
  EXPECT_EQ(store().get_item(0)->soldier_index(), 2);
  EXPECT_EQ(store().get_item(0)->lv_max(), 50);
  ASSERT_TRUE(run_until([&] { return count_of("soldier_job_change_req") == 1; }));
  EXPECT_EQ(field_of(fields_of("soldier_job_change_req"), "idx_to"), "2");
  // Short of ingredient C: nothing paid.
  own(1, 0, 30);
  EXPECT_FALSE(soldiers.job_change(1, soldier_enum::index(1)));
  EXPECT_EQ(user.get_goods(ns_goods::goods_enum::GOLD), 1000000 - 35000);
}

// The first step costs 200 rubies and 1 ingredient, the second 400 and 3. Together they take the
// rubies from 1000 to 400 and the four ingredients to 0, so a payment made by a refused call would
// show up in the totals.
TEST_F(soldier_requests, transcendences_raise_the_cap_twice_and_check_everything_before_paying) {
  ns_user::user_info_mgr& user = ns_user::user_info_mgr::instance();
  auto& materials = ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance();
  ns_unit::soldier::soldier_mgr& soldiers = ns_unit::soldier::soldier_mgr::instance();
  user.set_goods(ns_goods::goods_enum::RUBY, 1000);
  auto* last_job = own(0, 4, 30);
  EXPECT_FALSE(soldiers.transcedence(0));  // no ingredient A: nothing paid
  EXPECT_EQ(user.get_goods(ns_goods::goods_enum::RUBY), 1000);
  materials.set_item(2, 4);
  ASSERT_TRUE(soldiers.transcedence(0));
  // The cap is already raised when the call returns; here the client does not wait for the answer.
  EXPECT_EQ(last_job->lv_max(), 40);
  ASSERT_TRUE(run_until([&] { return count_of("soldier_transcedence_add_req") == 1; }));
  settle(5);
  EXPECT_FALSE(soldiers.transcedence(0));  // level 30 of 40 needed
  // set_exp alone is not enough here: refresh_lv brings the level in line with the new experience
  // before the level check reads it.
  last_job->set_exp(exp_at(40));
  last_job->refresh_lv();
  // The fixture's usual answer reports level 1 for soldier 0. This one reports 2, so the answer
  // agrees with the second step instead of setting the soldier back.
  answer("soldier_transcedence_add_req", "0|1|0|2");
  ASSERT_TRUE(soldiers.transcedence(0));
  EXPECT_EQ(last_job->lv_max(), 50);
  EXPECT_EQ(user.get_goods(ns_goods::goods_enum::RUBY), 400);
  EXPECT_EQ(materials.get_count(2), 0);
  last_job->set_exp(exp_at(50));
  last_job->refresh_lv();
  EXPECT_FALSE(soldiers.transcedence(0));  // twice at most
  own(1, 0, 30);
  EXPECT_FALSE(soldiers.transcedence(1));  // a first job with next jobs
  ASSERT_TRUE(run_until([&] { return count_of("soldier_transcedence_add_req") == 2; }));
  EXPECT_EQ(field_of(fields_of("soldier_transcedence_add_req", 1), "goods_list"), "0|3|400,16|2|3");
  settle(5);
  // Read after the answer has been handled, so it covers both the client's own raise and the level
  // the server sent.
  EXPECT_EQ(last_job->transcedence(), 2);
}

}  // namespace
