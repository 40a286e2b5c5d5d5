// The returning player's game kept by the devserver's database: what a
// person does by taps (the language switched, a stage cleared and its
// reward taken, an item sold, another disassembled, a third unlocked and
// placed on a hero, a letter taken, gold bought in the shop, a card locked,
// the boss dungeon's free key spent by a battle) is still there after the devserver
// restarts on its data folder and the client signs in again as a fresh
// device. And the equip chooser's comparison, whose sides close one by one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <string>

#include "account_join_fixture.h"
#include "arena/dungeon/dungeon_free_key.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "dungeon_play.h"
#include "dungeon_player_fixture.h"
#include "equipment_taps.h"
#include "stage_play.h"
#include "world_map/map_node.h"
#include "item_screens/equipment/equipment_equip.h"
#include "item_screens/equipment/equipment_equip_state.h"
#include "frame/scene_enum.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "network/network_settings.h"
#include "shop/popup/shop_lists.h"
#include "services/message_box_info_mgr.h"
#include "support/offscreen_painter.h"
#include "ui/lang_select.h"

namespace {

using index = ns_popup::popup_enum::index;

class kept_game : public e2e_support::equipment_taps<e2e_support::account_join> {
 protected:
  void SetUp() override {
    equipment_taps::SetUp();
    data_dir_ = (std::filesystem::temp_directory_path() / ("kept_game_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(data_dir_);
    restart_server();
  }
  void TearDown() override {
    game_info_mgr::instance().load_lang_type(lang_enum::ENG, true, false);
    equipment_taps::TearDown();
    server_.reset();
    std::filesystem::remove_all(data_dir_);
  }
  void restart_server() { ASSERT_TRUE(restart_server_on(data_dir_)); }

  ::testing::AssertionResult switch_to_korean() {
    if (auto opened = open_options(); !opened) return opened;
    if (!shown_and_settled(index::OPTION)) return ::testing::AssertionFailure() << "the options do not settle";
    if (auto tapped = tap(index::OPTION, "btn_lang_select"); !tapped) return tapped;
    if (!shown_and_settled(index::LANG_SELECT)) return ::testing::AssertionFailure() << "no language list";
    auto* list = shown_root(index::LANG_SELECT)->find_child("menu")->get_component<ns_lang_select::menu>();
    for (const auto& it : list->items())
      if (it.get() && it.get()->lang_type() == lang_enum::KR) {
        if (auto tapped = tap(*it.get()->owner()); !tapped) return tapped;
        settle(3);
        if (!shown_and_settled(index::COMMON_CONFIRM_POPUP)) return ::testing::AssertionFailure() << "no confirmation";
        return tap_and_settle(index::COMMON_CONFIRM_POPUP, "btn_confirm");
      }
    return ::testing::AssertionFailure() << "the language list has no Korean";
  }

  // The item's detail button and the popup it opens, with its own button of the same name.
  ::testing::AssertionResult act_on(const char* in_kind_tab, int32_t in_inventory, const char* in_button,
                                    index in_popup) {
    auto* detail = select(in_kind_tab, in_inventory);
    if (!detail) return ::testing::AssertionFailure() << "item " << in_inventory << " cannot be chosen";
    if (auto tapped = tap(in_button, detail->owner()); !tapped) return tapped;
    if (!shown_and_settled(in_popup)) return ::testing::AssertionFailure() << in_button << " opens nothing";
    if (auto tapped = tap(in_popup, in_button); !tapped) return tapped;
    run_until([] { return false; }, 60, 5);  // the request and the refetches
    close_popups();
    return ::testing::AssertionSuccess();
  }
  // The item's detail, then its equip button: the chooser of the heroes who may wear it.
  ns_equipment::equipment_equip::equipment_equip* open_chooser(const char* in_kind_tab, int32_t in_inventory) {
    auto* detail = select(in_kind_tab, in_inventory);
    if (!detail) return nullptr;
    if (auto tapped = tap("btn_equip", detail->owner()); !tapped) return ADD_FAILURE() << tapped.message(), nullptr;
    if (!shown_and_settled(index::EQUIPMENT_EQUIP)) return ADD_FAILURE() << "the chooser does not open", nullptr;
    return dynamic_cast<ns_equipment::equipment_equip::equipment_equip*>(
        ns_popup::popup_mgr::instance().get_item(index::EQUIPMENT_EQUIP));
  }
  // The chooser's row of that hero; null when it lists none.
  static engine::game_object* row_of(const ns_equipment::equipment_equip::equipment_equip& in_chooser, int32_t in_hero) {
    auto* rows = in_chooser.get_list();
    for (int i = 0; i < rows->data_count(); ++i)
      if (rows->GetDataType(i)->hero_index() == in_hero && rows->GetItemType(i)) return rows->GetItemType(i)->owner();
    return nullptr;
  }
  // The item placed on the hero through that hero's row of the chooser.
  ::testing::AssertionResult wear(const char* in_kind_tab, int32_t in_inventory, int32_t in_hero) {
    auto* chooser = open_chooser(in_kind_tab, in_inventory);
    if (!chooser) return ::testing::AssertionFailure() << "no chooser for item " << in_inventory;
    engine::game_object* row = row_of(*chooser, in_hero);
    if (!row) return ::testing::AssertionFailure() << "the chooser lists no hero " << in_hero;
    const size_t sent = server_->requests_named("equipment_equip_set_req").size();
    if (auto tapped = tap("btn_equip", row); !tapped) return tapped;
    if (!run_until([&] { return server_->requests_named("equipment_equip_set_req").size() > sent; }, 120))
      return ::testing::AssertionFailure() << "the server is not told";
    run_until([] { return false; }, 30, 5);
    close_popups();
    return ::testing::AssertionSuccess();
  }
  // The wearer's name the equip state popup draws on that scene's row; "" without the row.
  std::string wearer_drawn(int32_t in_scene) {
    auto* state = shown_root(index::EQUIPMENT_EQUIP_STATE);
    auto* rows = state ? state->find_child("list")->get_component<ns_equipment::equipment_equip_state::list>() : nullptr;
    for (int i = 0; rows && i < rows->data_count(); ++i)
      if (rows->GetDataType(i)->scene_index() == in_scene && rows->GetItemType(i))
        return drawn_text(*client::stage_play::find_descendant(rows->GetItemType(i)->owner(), "txt_hero"));
    return {};
  }
  // The goods bar's gold (or other counter) once its count has run up; "" while the bar is not drawn.
  std::string gold_drawn(const char* in_counter = "goods_gold") {
    settle(90);
    const engine::game_object* counter = engine::find(in_counter);
    return counter ? drawn_text(*counter->find_child("txt")) : std::string();
  }
  // The goods bar's gold counter opens the shop's gold tab: its first row bought and confirmed.
  ::testing::AssertionResult buy_gold() {
    const engine::game_object* counter = engine::find("goods_gold");
    if (!counter) return ::testing::AssertionFailure() << "no gold counter";
    if (auto tapped = tap(*counter); !tapped) return tapped;
    if (!shown_and_settled(index::SHOP)) return ::testing::AssertionFailure() << "the shop does not open";
    const engine::game_object* list = shown_root(index::SHOP)->find_child("contents/part_gold/list");
    auto* rows = list ? list->get_component<ns_shop::gold::list>() : nullptr;
    if (!rows || rows->data_count() == 0 || !rows->GetItemType(0)) return ::testing::AssertionFailure() << "no gold row";
    if (auto tapped = tap("btn_buy", rows->GetItemType(0)->owner()); !tapped) return tapped;
    if (!shown_and_settled(index::COMMON_CONFIRM_POPUP)) return ::testing::AssertionFailure() << "no confirmation";
    if (auto tapped = tap_and_settle(index::COMMON_CONFIRM_POPUP, "btn_confirm"); !tapped) return tapped;
    if (!run_until([this] { return !server_->requests_named("purchase_gold_req").empty(); }, 120))
      return ::testing::AssertionFailure() << "the server is not told";
    run_until([] { return false; }, 60, 5);  // the answer and the wallet refetch
    close_popups();
    return ::testing::AssertionSuccess();
  }
  // The stage's node on the map as drawn: the sprite of its picture ("" when not drawn).
  std::string node_drawn(int32_t in_stage) {
    const auto* node = client::stage_play::find_node(in_stage);
    engine::vec2 centre;
    if (node == nullptr || node->img() == nullptr || !drag_map_into_reach(*node->owner(), centre)) return {};
    return drawn_text(*node->img()->owner());
  }
  // The stage won by taps and the clear result's world map button tapped: back on the map.
  ::testing::AssertionResult clear_stage(int32_t in_stage) {
    if (auto won = win_stage(in_stage); !won) return won;
    if (auto back = tap_until("btn_world", [this] { return app_.scene_name() == "map"; }, 600, index::GAME_RESULT_CLEAR);
        !back)
      return back;
    run_until([] { return false; }, 120, 5);  // the map's start-up requests
    return tap_away_arrival_results();
  }
  void close_popups() {
    ns_popup::popup_mgr::instance().hide_all(true);
    settle(30);
  }
  // The map HUD's mail button; true once the letters are listed.
  bool open_mail(int in_letters) {
    return tap_until("btn_message", [] { return is_show(index::MESSAGE_BOX); }) &&
           run_until([in_letters] { return ns_message_box::message_box_info_mgr::instance().count() == in_letters; },
                     600) &&
           shown_and_settled(index::MESSAGE_BOX);
  }
  // What the text's graphic drew in this frame; "" when nothing.
  std::string drawn_text(const engine::game_object& in_text) {
    test_support::offscreen_painter painter;
    if (!painter.ready()) return {};
    const auto drawn = painter.paint(app_).of(in_text.get_component<engine::graphic>());
    return drawn.empty() ? std::string() : drawn.front()->content;
  }
  // Whether a text run of the frame holds `in_part`.
  bool draws(std::string_view in_part) {
    test_support::offscreen_painter painter;
    return painter.ready() && !painter.paint(app_).texts_with(in_part).empty();
  }
  // Whether a text run of the frame is Korean (a Hangul syllable's lead byte).
  bool draws_korean() {
    test_support::offscreen_painter painter;
    if (!painter.ready()) return false;
    for (const auto& item : painter.paint(app_).items)
      if (item.what == engine::window::drawn::kind::text)
        for (unsigned char c : item.content)
          if (c >= 0xEA && c <= 0xED) return true;
    return false;
  }

  // The card screen's MANAGE tab from the menu's card entry: the lock
  // button of its detail, which shows the first card (card 0).
  engine::game_object* card_lock_button() {
    if (!tap("btn", engine::find("btn_card")) || !shown_and_settled(index::CARD_MANAGE) ||
        !tap(index::CARD_MANAGE, "item_manage"))
      return nullptr;
    settle(10);
    return client::stage_play::find_descendant(shown_root(index::CARD_MANAGE)->find_child("contents/manage/detail"),
                                               "btn_lock");
  }

  // The boss dungeon's select from its node, once it has the server's free keys and entries.
  ::testing::AssertionResult open_boss_dungeon() {
    const size_t asked = server_->requests_named("dungeon_refresh_req").size();
    if (auto tapped = tap_node(ns_dungeon::dungeon_mgr::instance().get_stage_index(BOSS)); !tapped) return tapped;
    if (!run_until([&] { return server_->requests_named("dungeon_refresh_req").size() > asked; }, 300) ||
        !shown_and_settled(index::DUNGEON_SELECT))
      return ::testing::AssertionFailure() << "the dungeon select does not open";
    settle(30);
    return ::testing::AssertionSuccess();
  }

  // What the dungeon select's free-key badges draw, each followed by a space.
  std::string free_keys_drawn() {
    std::string out;
    for (const auto* key : shown_root(index::DUNGEON_SELECT)->get_components_in_children<ns_dungeon::dungeon_free_key>())
      if (const std::string drawn = drawn_text(*key->owner()); !drawn.empty()) out += drawn + " ";
    return out;
  }

  static constexpr int32_t BOSS = ns_scene::scene_enum::DUNGEON_BOSS;
  // The hero the ring is placed on: the returning player's second hero, who wears nothing.
  static constexpr int32_t WEARER = 3;
  std::string data_dir_;
};

TEST_F(kept_game, what_the_player_did_by_taps_stays_after_the_server_restarts) {
  e2e_support::remake_dungeons_at_the_lobby(app_);
  ASSERT_TRUE(switch_to_korean());
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(to_the_map());
  // Stage 1, never cleared, won; its level 1 gold taken at the clear.
  const std::string before = node_drawn(1);
  ASSERT_TRUE(clear_stage(1));
  const std::string cleared = node_drawn(1);
  EXPECT_NE(cleared, before) << "the node is drawn cleared";
  ASSERT_EQ(server_->requests_named("stage_clear3_req").size(), 1u);
  ASSERT_EQ(server_->requests_named("stage_reward_receive2_req").size(), 1u);
  ASSERT_TRUE(open_equipment());
  EXPECT_TRUE(draws("6/120")) << "the fixtures' six items";
  close_popups();
  ASSERT_TRUE(act_on("item_shield", 3, "btn_sell", index::EQUIPMENT_SELL));             // the shield D
  ASSERT_TRUE(act_on("item_cane", 0, "btn_disassemble", index::EQUIPMENT_DISASSEMBLE));  // the cane A
  auto* ring = select("item_ring", 1);  // the set ring, locked
  ASSERT_NE(ring, nullptr);
  ASSERT_TRUE(tap("btn_lock", ring->owner()));
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("equipment_lock_set_req").empty(); }, 120));
  close_popups();
  ASSERT_TRUE(wear("item_ring", 1, WEARER));
  ASSERT_TRUE(open_mail(3));
  ASSERT_TRUE(tap("btn_take", shown_root(index::MESSAGE_BOX)));
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("message_box_take2_req").empty(); }, 120));
  run_until([] { return false; }, 60, 5);
  close_popups();
  // Gold bought for 100 star stones, from the shop the goods bar over the equipment popup opens.
  ASSERT_TRUE(open_equipment());
  const std::string stones_before = gold_drawn("goods_starstone");
  ASSERT_TRUE(buy_gold());
  // The gold as the goods bar over the equipment popup draws it: the clear's,
  // the reward's, the sale's, the letter's and the shop's.
  ASSERT_TRUE(open_equipment());
  const std::string gold = gold_drawn();
  ASSERT_FALSE(gold.empty());
  const std::string stones = gold_drawn("goods_starstone");
  EXPECT_EQ(stones_before, "1,500");
  EXPECT_EQ(stones, "1,400");
  close_popups();
  engine::game_object* card_lock = card_lock_button();
  ASSERT_NE(card_lock, nullptr);
  ASSERT_TRUE(tap(*card_lock));
  ASSERT_TRUE(run_until([this] { return !server_->requests_named("card_lock_set_req").empty(); }, 120));
  close_popups();
  // The boss dungeon's free key, drawn on its select, pays a battle's entry.
  ASSERT_TRUE(open_boss_dungeon());
  EXPECT_NE(free_keys_drawn().find("x1"), std::string::npos) << "one free key";
  close_popups();
  client::dungeon_play battle(app_, BOSS, 2, 5);
  ASSERT_TRUE(run_until([&battle] { return battle.is_done(); }, 60 * 60 * 4, 1));
  ASSERT_EQ(server_->requests_named("dungeon_key_sub_req").size(), 1u);
  close_popups();

  restart_server();
  ASSERT_TRUE(sign_in_again());
  ASSERT_TRUE(reached_scene("lobby"));
  EXPECT_EQ(game_info_mgr::instance().lang_type(), lang_enum::KR);
  EXPECT_TRUE(draws_korean()) << "the lobby in the language chosen before";
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(open_equipment());
  EXPECT_TRUE(draws("4/120")) << "the sold and the disassembled item are gone";
  EXPECT_EQ(gold_drawn(), gold) << "the gold got is kept";
  EXPECT_EQ(gold_drawn("goods_starstone"), stones) << "the shop's price stays paid";
  close_popups();
  ring = select("item_ring", 1);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(drawn_text(*ring->owner()->find_child("contents/btn_lock/txt")), lang_mgr::instance().get_text("LOCK"))
      << "the ring stays unlocked: its button offers to lock it";
  close_popups();
  // Where the ring is worn: the stage battles' row names the hero it was placed on.
  ring = select("item_ring", 1);
  ASSERT_NE(ring, nullptr);
  ASSERT_TRUE(tap("btn_equip_state", ring->owner()));
  ASSERT_TRUE(shown_and_settled(index::EQUIPMENT_EQUIP_STATE));
  EXPECT_EQ(wearer_drawn(ns_scene::scene_enum::GAME), ns_unit::hero::hero_mgr::instance().str_name(WEARER));
  close_popups();
  // The stage drawn cleared, its reward listed as taken in its select.
  EXPECT_EQ(node_drawn(1), cleared);
  ASSERT_TRUE(tap_node(1));
  ASSERT_TRUE(shown_and_settled(index::STAGE_SELECT));
  ASSERT_TRUE(tap(index::STAGE_SELECT, "item_reward"));
  settle(10);
  EXPECT_TRUE(draws(lang_mgr::instance().get_text("TAKEN")));
  close_popups();
  EXPECT_TRUE(open_mail(2)) << "the letter taken stays taken";
  close_popups();
  card_lock = card_lock_button();
  ASSERT_NE(card_lock, nullptr);
  EXPECT_EQ(drawn_text(*card_lock->find_child("txt")), lang_mgr::instance().get_text("UNLOCK"))
      << "card 0 stays locked: its button offers to unlock it";
  close_popups();
  ASSERT_TRUE(open_boss_dungeon());
  EXPECT_EQ(free_keys_drawn(), "") << "the free key stays spent";
}

}  // namespace

namespace {

// The comparison a hero's row of the equip chooser opens (the item chosen
// beside the one that hero wears): each side's close button takes that
// side's view off the frame and leaves the other.
TEST_F(kept_game, each_close_button_of_the_comparison_takes_its_own_side_away) {
  ASSERT_TRUE(to_the_map());
  // A second set ring, given to the client and the server alike.
  constexpr int32_t SECOND = 900;
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  const int32_t kind = store.get_info_using_inventory_index(1)->equipment_index();
  ASSERT_TRUE(store.load_from_server(SECOND, kind, 0, 0, false, -1, false));
  ASSERT_TRUE(server_->apply("equipment_add2_req",
                             {{"equipment_list", std::to_string(SECOND) + "|" + std::to_string(kind) + "|-1"}, {"is_force", "0"}}));
  constexpr int32_t TIRN = ns_unit::hero::hero_enum::TIRN;
  ASSERT_TRUE(wear("item_ring", 1, TIRN));
  auto* chooser = open_chooser("item_ring", SECOND);
  ASSERT_NE(chooser, nullptr);
  // The chooser lists the heroes with the slot free until its box is ticked off.
  ASSERT_EQ(row_of(*chooser, TIRN), nullptr);
  ASSERT_TRUE(tap("check_empty", chooser->owner()));
  settle(5);
  engine::game_object* tirn = row_of(*chooser, TIRN);
  ASSERT_NE(tirn, nullptr);
  ASSERT_TRUE(tap("btn_info", tirn));
  ASSERT_TRUE(shown_and_settled(index::EQUIPMENT_OVERVIEW_HAVE_COMPARE));
  engine::game_object* compare = shown_root(index::EQUIPMENT_OVERVIEW_HAVE_COMPARE);
  const auto side_drawn = [&](const char* in_side) {
    return !drawn_text(*compare->find_child(std::string(in_side) + "/contents/txt_name")).empty();
  };
  ASSERT_TRUE(side_drawn("compare_left"));
  ASSERT_TRUE(side_drawn("compare_right"));
  ASSERT_TRUE(tap("btn_close", compare->find_child("compare_left")));
  settle(5);
  EXPECT_FALSE(side_drawn("compare_left"));
  EXPECT_TRUE(side_drawn("compare_right"));
  ASSERT_TRUE(tap("btn_close", compare->find_child("compare_right")));
  settle(5);
  EXPECT_FALSE(side_drawn("compare_right"));
}

}  // namespace
