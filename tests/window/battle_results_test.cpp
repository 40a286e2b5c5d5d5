// The battle result popups read from what the window drew: each reward's
// text under its picture, a hero's level-up mark, and the dungeon results' start and retry buttons
// with the dungeon's name and level on their face, which a tap answers by
// opening the dungeon's select.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/frame/result_unit_cards.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "goods/reward_data.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/unit_level_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "e2e/sweep_rich_player.h"
#include "painted_checks.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;
using scene = ns_scene::scene_enum::index;

class battle_results : public painted_client_test {
 public:
  using painted_client_test::HEIGHT;
  using painted_client_test::painted;
  using painted_client_test::shown_and_settled;
  using painted_client_test::shown_root;
  using painted_client_test::tap;

  // Gold and a soul stone, as a won battle hands them out.
  static std::vector<std::shared_ptr<ns_reward::reward_full_data>> rewards() {
    const ns_reward::reward_data gold(ns_reward::reward_enum::GOODS, ns_goods::goods_enum::GOLD, 350);
    const ns_reward::reward_data stone(ns_reward::reward_enum::SOUL_STONE, 0, 2);
    return {std::make_shared<ns_reward::reward_full_data>(&gold), std::make_shared<ns_reward::reward_full_data>(&stone)};
  }
  ::testing::AssertionResult open(index in_popup, const std::vector<std::any>& in_params) {
    if (!ns_popup::popup_mgr::instance().show_using_params(in_popup, in_params))
      return ::testing::AssertionFailure() << "the result does not open";
    if (!shown_and_settled(in_popup)) return ::testing::AssertionFailure() << "the result does not settle";
    settle(30);  // the reward pictures load
    return ::testing::AssertionSuccess();
  }
};

// Every reward text is drawn, covered by nothing and off its picture.
void expect_rewards_readable(const frame_record& in_shown, const engine::game_object& in_root, int in_height) {
  int cards = 0;
  for (const engine::game_object* card : in_root.find_child("reward")->children()) {
    if (!card->active_in_hierarchy()) continue;
    ++cards;
    const auto* txt = card->find_child("txt")->get_component<engine::text>();
    const std::vector<const drawn*> runs = in_shown.of(txt);
    EXPECT_FALSE(runs.empty()) << "\"" << txt->get_text() << "\" is not drawn";
    const SDL_FRect pic = window_box_of(*card->find_child("pic"), in_height);
    for (const drawn* run : runs) {
      EXPECT_TRUE(uncovered(in_shown, *run));
      EXPECT_FALSE(boxes_overlap(run->box, pic)) << "\"" << run->content << "\" lies on its picture";
    }
  }
  EXPECT_EQ(cards, 2);
}

// A battle's gains: every held hero and soldier ends it with experience over what it had.
void gain_experience(int32_t in_exp) {
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  for (const auto index : heroes.index_list())
    if (const auto hero = heroes.get_item(index)) {
      hero->reset_prev_exp();
      hero->set_exp(hero->exp() + in_exp);
    }
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  for (const int32_t at : soldiers.index_list())
    if (const auto soldier = soldiers.get_item(at)) {
      soldier->reset_prev_exp();
      soldier->set_exp(soldier->exp() + in_exp);
    }
}

// The smallest legible font size in the reference window, in pixels.
constexpr int LEGIBLE_PX = 11;

// Each text a unit card draws (its level, its experience) is legible, lies
// inside the card and clear of the card's other texts.
int expect_card_texts_readable(const frame_record& in_shown, const engine::game_object& in_card, int in_height) {
  const SDL_FRect card = window_box_of(in_card, in_height);
  std::vector<const drawn*> runs;
  for (const engine::text* txt : in_card.get_components_in_children<engine::text>())
    for (const drawn* run : in_shown.of(txt)) {
      EXPECT_GE(run->size, LEGIBLE_PX) << "\"" << run->content << "\" on " << in_card.name();
      EXPECT_TRUE(within(run->box, card)) << "\"" << run->content << "\" " << box_text(run->box) << " passes its card "
                                          << box_text(card);
      for (const drawn* other : runs) {
        if (other->source == run->source) continue;
        EXPECT_FALSE(boxes_overlap(run->box, other->box)) << "\"" << run->content << "\" over \"" << other->content << "\"";
      }
      runs.push_back(run);
    }
  return static_cast<int>(runs.size());
}

// The dungeon's name with its level and the button's own caption on the
// start (or retry) button, each whole and apart; a tap opens the select.
void check_dungeon_result(battle_results& io_test, index in_popup, const char* in_button,
                          const std::vector<std::any>& in_params) {
  ASSERT_TRUE(io_test.open(in_popup, in_params));
  engine::game_object* root = battle_results::shown_root(in_popup);
  const frame_record& shown = io_test.painted(std::string("dungeon_result_") + in_button);
  expect_rewards_readable(shown, *root, battle_results::HEIGHT);
  engine::game_object* start = root->find_child(in_button);
  const auto* name = start->find_child("txt_name")->get_component<engine::text>();
  ASSERT_FALSE(name->get_text().empty());
  EXPECT_TRUE(drawn_readable(shown, *name));
  const auto* caption = start->find_child("txt")->get_component<engine::text>();
  if (!caption->get_text().empty()) {
    EXPECT_TRUE(drawn_readable(shown, *caption));
    for (const drawn* run : shown.of(caption))
      for (const drawn* other : shown.of(name)) EXPECT_FALSE(boxes_overlap(run->box, other->box));
  }
  // The dungeon's picture is drawn whole: no caption or name runs over it.
  const auto pictures = shown.of(start->find_child("img")->get_component<engine::image>());
  ASSERT_FALSE(pictures.empty()) << "the dungeon's picture is drawn";
  for (const engine::text* label : {caption, name})
    for (const drawn* run : shown.of(label)) EXPECT_FALSE(boxes_overlap(run->box, pictures.front()->box)) << run->content;
  ASSERT_TRUE(io_test.tap(*start));
  EXPECT_TRUE(io_test.shown_and_settled(index::DUNGEON_SELECT));
}

TEST_F(battle_results, the_dungeon_clear_reads_its_rewards_and_its_start_button_opens_the_select) {
  ASSERT_TRUE(to_the_map());
  check_dungeon_result(*this, index::DUNGEON_RESULT_CLEAR, "btn_start",
                       {int32_t{scene::DUNGEON_SLIME}, int32_t{1}, rewards()});
}

TEST_F(battle_results, the_dungeon_fail_reads_its_rewards_and_its_retry_button_opens_the_select) {
  ASSERT_TRUE(to_the_map());
  check_dungeon_result(*this, index::DUNGEON_RESULT_FAIL, "btn_retry", {int32_t{scene::DUNGEON_SLIME}, rewards()});
}

TEST_F(battle_results, the_stage_results_read_their_rewards) {
  ASSERT_TRUE(to_the_map());
  for (const index each : {index::GAME_RESULT_CLEAR, index::GAME_RESULT_FAIL}) {
    SCOPED_TRACE(static_cast<int>(each));
    ASSERT_TRUE(open(each, {int32_t{0}, rewards()}));
    expect_rewards_readable(painted(), *shown_root(each), HEIGHT);
    ns_popup::popup_mgr::instance().remove_item(ns_popup::popup_mgr::instance().index_list());
    settle(5);
  }
}

// A hero that went up a level in the battle shows the mark that says so on its card.
TEST_F(battle_results, a_hero_that_went_up_a_level_shows_the_level_up_mark) {
  ASSERT_TRUE(to_the_map());
  gain_experience(100000);
  ASSERT_TRUE(open(index::GAME_RESULT_CLEAR, {int32_t{0}, rewards()}));
  const frame_record& shown = painted();
  int marked = 0;
  for (const auto* card : shown_root(index::GAME_RESULT_CLEAR)->get_components_in_children<ns_scene_ingame::result::unit::hero_item>()) {
    const engine::game_object* mark = card->owner()->find_child("txt_level_up");
    if (card->hero_index() == -1 || mark == nullptr || !mark->active_in_hierarchy()) continue;
    ++marked;
    const std::vector<const drawn*> runs = shown.of(mark->get_component<engine::text>());
    ASSERT_EQ(runs.size(), 1u) << "the mark draws its text";
    EXPECT_EQ(runs[0]->content, lang_mgr::instance().get_text("LEVELUP"));
  }
  EXPECT_GT(marked, 0) << "no hero went up a level";
}

// Every hero that went up from an empty record to three tenths of level
// 2's span: its card's bar is drawn filled to that share, over its whole
// ground.
TEST_F(battle_results, a_unit_card_s_bar_is_filled_to_its_share_of_the_level) {
  ASSERT_TRUE(to_the_map());
  const auto& levels = ns_unit::unit_level_mgr::instance();
  const int32_t from = levels.get_exp(ns_unit::unit_enum::HERO, 2), to = levels.get_exp(ns_unit::unit_enum::HERO, 3);
  ASSERT_GT(to, from);
  const int32_t exp = from + (to - from) * 3 / 10;
  const float share = levels.make_data(ns_unit::unit_enum::HERO, exp)->progress_ratio();
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  for (const auto index : heroes.index_list())
    if (const auto hero = heroes.get_item(index)) {
      hero->set_exp(0);
      hero->set_exp(exp);
    }
  ASSERT_TRUE(open(index::GAME_RESULT_CLEAR, {int32_t{0}, rewards()}));
  const frame_record& shown = painted("result_unit_bars");
  int read = 0;
  for (const auto* card : shown_root(index::GAME_RESULT_CLEAR)->get_components_in_children<ns_scene_ingame::result::unit::hero_item>()) {
    if (card->hero_index() == -1) continue;
    SCOPED_TRACE(card->owner()->name());
    const auto bar = shown.of(card->owner()->find_child("img_gauge")->get_component<engine::image>());
    const auto ground = shown.of(card->owner()->find_child("img_gauge_bg")->get_component<engine::image>());
    ASSERT_EQ(bar.size(), 1u);
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_NEAR(bar[0]->box.x, ground[0]->box.x, 1.0f) << "the bar fills from the ground's left";
    EXPECT_NEAR(bar[0]->box.w / ground[0]->box.w, share, 0.02f);
    ++read;
  }
  EXPECT_GT(read, 0) << "no hero card drew its bar";
}

// A tap on a party hero's card, beside its grow button, opens that hero's management.
TEST_F(battle_results, a_result_s_hero_card_opens_its_hero_s_management) {
  ASSERT_TRUE(to_the_map());
  gain_experience(50);
  ASSERT_TRUE(open(index::GAME_RESULT_CLEAR, {int32_t{0}, rewards()}));
  const ns_scene_ingame::result::unit::hero_item* card = nullptr;
  for (const auto* each : shown_root(index::GAME_RESULT_CLEAR)->get_components_in_children<ns_scene_ingame::result::unit::hero_item>())
    if (card == nullptr && each->hero_index() != -1) card = each;
  ASSERT_NE(card, nullptr) << "no card holds a hero";
  ASSERT_TRUE(tap(*card->owner()));
  EXPECT_TRUE(shown_and_settled(index::HERO_MANAGE));
}

// The party's cards after a battle that gave every unit experience: the
// heroes' and their soldiers' levels and gains read whole, none over another.
TEST_F(battle_results, a_result_s_unit_cards_read_their_levels_and_gains) {
  using namespace ns_scene_ingame::result::unit;
  ASSERT_TRUE(to_the_map());
  e2e_support::sweep::rich::add_soldiers();  // soldiers in the slots of the party's heroes
  gain_experience(69);
  ASSERT_TRUE(open(index::GAME_RESULT_CLEAR, {int32_t{0}, rewards()}));
  const engine::game_object* root = shown_root(index::GAME_RESULT_CLEAR);
  const frame_record& shown = painted("result_unit_cards");
  int heroes = 0, soldiers = 0;
  for (const auto* card : root->get_components_in_children<hero_item>())
    if (card->hero_index() != -1 && expect_card_texts_readable(shown, *card->owner(), HEIGHT) > 0) ++heroes;
  for (const auto* card : root->get_components_in_children<soldier_item>())
    if (card->inventory_index() != -1 && expect_card_texts_readable(shown, *card->owner(), HEIGHT) > 0) ++soldiers;
  EXPECT_GT(heroes, 0) << "no hero card draws its texts";
  EXPECT_GT(soldiers, 0) << "no soldier card draws its texts";
  EXPECT_FALSE(shown.texts_with("+69 exp").empty());
}

}  // namespace
}  // namespace window_test
