/*
 * Tests what the goods widgets show: the counters and their group, then the slots for amounts,
 * ranges, held pairs and rewards. Widgets are built under an inactive root by make, configured,
 * and then woken by wake, so awake runs on a complete object. Wallet amounts are set through
 * goods_mgr first, and step moves the frames that announcements and tweens need. Texts, colours,
 * materials and active flags are then read back from the engine objects.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_bar_build.h"
#include "goods/goods_counter.h"
#include "goods/goods_mgr.h"
#include "frame/material_mgr.h"
#include "goods/goods_slot.h"
#include "goods/reward_name_links.h"
#include "goods/goods_test_fixture.h"
#include "goods/reward_slot.h"
#include "goods/user_info_mgr.h"
#include "ui/tween_value.h"

namespace ns_goods {
namespace {

using r = ns_reward::reward_enum;

class goods_displays_test : public goods_test::fixture {
 protected:
  // An inactive root with the widget children, woken once the component is on.
  template <class C>
  C* make(std::initializer_list<const char*> in_texts, bool in_with_img) {
    engine::game_object* root = engine::create_object("slot");
    // Activation is what wakes the component, so an inactive root leaves the caller time to add a
    // tween or set a type after make returns.
    root->set_active(false);
    for (const char* name : in_texts) engine::create_object(name, root)->add_component<engine::text>();
    if (in_with_img) engine::create_object("img_pic", root)->add_component<engine::image>();
    // The counters hook their tap onto this button in awake, so it has to exist before the root is
    // activated.
    root->add_component<engine::button>();
    C* made = root->add_component<C>();
    return made;
  }
  template <class C>
  C* wake(C* in_made) {
    in_made->owner()->set_active(true);
    return in_made;
  }
  static engine::text* text_of(const engine::component* in_c, const char* in_name) {
    return in_c->owner()->find_child(in_name)->get_component<engine::text>();
  }
  // The tween and the type go on before wake: awake looks the tween up once and refreshes
  // immediately with the type it finds then. A type set later would leave the counter on NONE for
  // that first refresh.
  goods_gold* make_gold_counter() {
    goods_gold* gold = make<goods_gold>({"txt"}, false);
    engine::game_object* txt = gold->owner()->find_child("txt");
    txt->add_component<tween::tween_value>()->set_use_comma(true);
    gold->set_goods_type(goods_enum::GOLD);
    return wake(gold);
  }
  // A failed ASSERT here returns from this helper only; the calling test is marked failed but runs
  // on.
  static void set_gold(int64_t in_value) {
    ASSERT_TRUE(goods_mgr::instance().set_goods(r::GOODS, goods_enum::GOLD, in_value));
  }
};

TEST_F(goods_displays_test, the_gold_counter_jumps_first_then_counts_on_its_own_events) {
  // The amount is in the wallet before the counter wakes, so the first refresh goes from 0 to 1200
  // in zero time and needs no step.
  set_gold(1200);
  goods_gold* gold = make_gold_counter();
  engine::text* txt = text_of(gold, "txt");
  EXPECT_EQ(txt->get_text(), "1,200");

  // The ruby event moves nothing; the wallet's own announcement (next frame) counts over a second.
  set_gold(5000);
  // The wallet already holds 5000 here, but a RUBY event fails the type check in onRefresh, so the
  // gold text stays.
  ns_user::user_info_mgr::instance().dispatch_goods_refresh(goods_enum::RUBY);
  EXPECT_EQ(txt->get_text(), "1,200");
  // Thirty frames land inside the one-second count and the 40 that follow carry it past its end.
  // Both numbers depend on TWEEN_TIME and have to move with it.
  step(30);
  EXPECT_NE(txt->get_text(), "1,200");
  EXPECT_NE(txt->get_text(), "5,000");
  step(40);
  EXPECT_EQ(txt->get_text(), "5,000");
}

TEST_F(goods_displays_test, counters_open_their_shops_through_the_link) {
  std::string asked;
  goods_mgr_links links;
  links.show_shop = [&asked](int32_t tab, int32_t layer, int32_t sub) {
    asked = std::to_string(tab) + "/" + std::to_string(layer) + "/" + std::to_string(sub);
    return true;
  };
  goods_mgr::instance().set_links(links);
  goods_gold* gold = make_gold_counter();
  gold->owner()->get_component<engine::button>()->click();
  // The parts are goods_gold's SHOP_TAB 2, the POPUP layer as the number 3, and NO_SUB_TAB -1.
  EXPECT_EQ(asked, "2/3/-1");
}

TEST_F(goods_displays_test, the_goods_group_follows_the_hubs_visibility) {
  engine::game_object* root = engine::create_object("bar");
  engine::game_object* contents = engine::create_object("contents", root);
  // The root is active, so the group is already listening when the first event goes out. Its child
  // contents was made beforehand, which keeps awake from reporting it missing.
  root->add_component<goods_group>();
  game_event_mgr::instance().dispatch_goods_visible(false);
  EXPECT_FALSE(contents->active_self());
  game_event_mgr::instance().dispatch_goods_visible(true);
  EXPECT_TRUE(contents->active_self());
}

// The goods bar counts each currency of the wallet in its own counter, and
// its group hides and shows them all on the hub's event.
TEST_F(goods_displays_test, the_goods_bar_counts_each_currency_and_its_group_hides_them) {
  goods_mgr& wallet = goods_mgr::instance();
  const struct {
    const char* name;
    int32_t type;
    int64_t amount;
    const char* shown;
  } rows[] = {{"goods_gold", goods_enum::GOLD, 1200, "1,200"}, {"goods_starstone", goods_enum::STAR_STONE, 35, "35"},
              {"goods_ruby", goods_enum::RUBY, 7, "7"}};
  // Filled before the bar is built, so the counters' first refresh shows these amounts with no
  // step in between.
  for (const auto& row : rows) ASSERT_TRUE(wallet.set_goods(r::GOODS, row.type, row.amount));
  engine::game_object* canvas = engine::create_object("obj_canvas_goods");
  build_goods_bar(*canvas);
  for (const auto& row : rows) {
    const engine::game_object* counter = canvas->find_child("contents")->find_child(row.name);
    ASSERT_NE(counter, nullptr) << row.name;
    EXPECT_EQ(counter->find_child("txt")->get_component<engine::text>()->get_text(), row.shown) << row.name;
  }
  const engine::game_object* gold = canvas->find_child("contents")->find_child("goods_gold");
  game_event_mgr::instance().dispatch_goods_visible(false);
  // Checked through the hierarchy because the group switches off the parent, contents, and leaves
  // the counter's own flag alone.
  EXPECT_FALSE(gold->active_in_hierarchy());
  game_event_mgr::instance().dispatch_goods_visible(true);
  EXPECT_TRUE(gold->active_in_hierarchy());
}

TEST_F(goods_displays_test, slots_write_amounts_ranges_and_held_pairs) {
  set_gold(5);
  slot2* range = wake(make<slot2>({"txt_value"}, true));
  // Equal ends collapse to a single number, 3 rather than 3~3.
  EXPECT_TRUE(range->set_info(r::GOODS, goods_enum::GOLD, int64_t{3}, int64_t{3}));
  EXPECT_EQ(text_of(range, "txt_value")->get_text(), "3");
  EXPECT_TRUE(range->set_info(r::GOODS, goods_enum::GOLD, int64_t{3}, int64_t{8}));
  EXPECT_EQ(text_of(range, "txt_value")->get_text(), "3~8");
  // A refused kind keeps what was shown.
  EXPECT_FALSE(range->set_info(r::GOODS, -1, int64_t{1}, int64_t{2}));
  EXPECT_EQ(text_of(range, "txt_value")->get_text(), "3~8");
  // The refused call asked for index -1; the slot still reports GOLD, so a refusal changes neither
  // the text nor the index.
  EXPECT_EQ(range->index(), goods_enum::GOLD);

  slot3* pair = wake(make<slot3>({"txt_value"}, true));
  EXPECT_TRUE(pair->set_info(r::GOODS, goods_enum::GOLD, 10));
  // Held 5 against a needed 10: only the held part is wrapped in red.
  EXPECT_EQ(text_of(pair, "txt_value")->get_text(), "<color=#FF0000>5</color>/10");
  // Held gold above 2^31-1 stays positive.
  set_gold(int64_t{3'000'000'000});
  // As a 32-bit number 3,000,000,000 would wrap to -1,294,967,296 and look short of 10; kept in 64
  // bits it covers the cost and gets no colour tag.
  EXPECT_TRUE(pair->set_info(r::GOODS, goods_enum::GOLD, 10));
  EXPECT_EQ(text_of(pair, "txt_value")->get_text(), "3000000000/10");
}

TEST_F(goods_displays_test, a_slot_is_red_when_short_unless_the_amount_is_the_players_own) {
  set_gold(50);
  slot* amount = wake(make<slot>({"txt_value"}, true));
  engine::text* txt = text_of(amount, "txt_value");
  // With the last argument false the amount is a cost: 100 against a held 50 is short, so the text
  // turns red.
  EXPECT_TRUE(amount->set_info(r::GOODS, goods_enum::GOLD, 100, false));
  EXPECT_EQ(txt->get_text(), "100");
  EXPECT_EQ(txt->get_color(), (engine::color{1.0f, 0.0f, 0.0f, 1.0f}));
  // Green is a marker that the slot itself does not use in this test, so finding it again after
  // the next call shows that a player's own amount leaves the colour untouched.
  txt->set_color({0.0f, 1.0f, 0.0f, 1.0f});
  EXPECT_TRUE(amount->set_info(r::GOODS, goods_enum::GOLD, 100, true));
  EXPECT_EQ(txt->get_color(), (engine::color{0.0f, 1.0f, 0.0f, 1.0f}));
  // 20 is covered by the held 50, and white must replace the green left over from above.
  EXPECT_TRUE(amount->set_info(r::GOODS, goods_enum::GOLD, 20, false));
  EXPECT_EQ(txt->get_color(), (engine::color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(goods_displays_test, the_reward_slot_writes_amounts_from_two_and_keeps_64_bits) {
  ns_reward::slot* reward = wake(make<ns_reward::slot>({"txt_value"}, true));
  engine::game_object* txt = reward->owner()->find_child("txt_value");
  // The last flag decides whether an amount of 1 is written: false hides the text object, true in
  // the next call shows it.
  EXPECT_TRUE(reward->set_info(r::GOODS, goods_enum::GOLD, 1, false, false));
  EXPECT_FALSE(txt->active_self());
  EXPECT_TRUE(reward->set_info(r::GOODS, goods_enum::GOLD, 1, false, true));
  EXPECT_TRUE(txt->active_self());
  EXPECT_EQ(txt->get_component<engine::text>()->get_text(), "1");

  // The overload taking a reward_data must carry the full 64-bit amount too; 3,000,000,000 does
  // not fit in 32 bits.
  const ns_reward::reward_data big(r::GOODS, goods_enum::GOLD, int64_t{3'000'000'000});
  EXPECT_TRUE(reward->set_info(&big, false, false));
  EXPECT_EQ(txt->get_component<engine::text>()->get_text(), "3000000000");

  EXPECT_FALSE(reward->set_info(r::GOODS, goods_enum::GOLD, -1, false, false));
  EXPECT_FALSE(reward->set_info(r::NONE, 0, 5, false, false));
  // Neither the negative amount nor the NONE kind got through, so the slot still holds the last
  // accepted value.
  EXPECT_EQ(reward->value(), int64_t{3'000'000'000});
}

TEST_F(goods_displays_test, the_reward_slot_greys_an_amount_below_one_when_filtered) {
  // The material manager has to exist before set_info, which takes the grey material from it.
  engine::create_object("materials")->add_component<lib_material::material_mgr>("ui/gray");
  auto stone = std::make_shared<const engine::sprite>(engine::sprite{"stone", "test"});
  // Stands in for the picture lookup of this kind and returns the same sprite whatever the
  // arguments, so the image can be compared with it.
  ns_reward::reward_name_links::instance().ingredient_pic = [stone](int32_t, int32_t) { return stone; };
  ns_reward::slot* reward = wake(make<ns_reward::slot>({"txt_value"}, true));
  engine::image* img = reward->owner()->find_child("img_pic")->get_component<engine::image>();
  // An amount of 0 is accepted, unlike the -1 refused in the test above; with the filter flag on
  // it is drawn grey and still gets its picture.
  EXPECT_TRUE(reward->set_info(r::SOUL_STONE, 0, 0, true, false));
  EXPECT_EQ(img->material_name(), "ui/gray");
  EXPECT_EQ(img->get_sprite(), stone);
  EXPECT_TRUE(reward->set_info(r::SOUL_STONE, 0, 0, false, false));
  EXPECT_EQ(img->material_name(), "");
  // The links are shared by the whole process, so the lambda would otherwise still answer in later
  // tests.
  ns_reward::reward_name_links::instance() = {};
}

}  // namespace
}  // namespace ns_goods
