// The first whole stage battle, as main composes the client, against the
// devserver on loopback: a returning player lands in the lobby, goes to the
// map, clicks the node of stage 1 and the start button; both sides are made,
// the sweep runs and the battle is fought to its end. The fixture's party
// wins and reports the clear; a party too weak to win loses and reports the
// loss; one seed gives one battle trace, also
// with the player's inputs given at fixed battle frames and the effects off. Auto-repeat of a
// stage's top level holds its clears and reports them as one when stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "abilities/tactics_info_mgr.h"
#include "composed_client_fixture.h"
#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/platform_sign_in.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/world.h"
#include "frame/battle_mgr.h"
#include "frame/game_enum.h"
#include "frame/game_info_mgr.h"
#include "frame/team_abstract.h"
#include "goods/reward_gacha.h"
#include "network/http_connect.h"
#include "network/network_settings.h"
#include "network/session.h"
#include "scene_registration.h"
#include "services/attendance_connect_mgr.h"
#include "stage_play.h"
#include "support/loopback_devserver.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "engine/ui_screen.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "world_map/stage_select_auto.h"
#include "battle/frame/result_reward_list.h"
#include "battle/stage_battle/auto_stage_stop.h"
#include "battle/stage_battle/brain.h"
#include "battle/stage_battle/stage_battle_enums.h"
#include "battle/stage_battle/result_clear.h"
#include "battle/stage_battle/scene_game.h"
#include "item_screens/card/card_faces.h"
#include "items/card_mgr.h"
#include "item_screens/card/ingame_item.h"
#include "item_screens/card/ingame_list.h"
#include "battle/controls/joker_list.h"
#include "hero_screens/ingame/hero_bar_template.h"
#include "hero_screens/ingame/ingame_item.h"
#include "hero_screens/ingame/ingame_list.h"
#include "engine/ui_graphic.h"
#include "ui/popup_widgets.h"
#include "units/unit.h"
#include "frame/sprite_name_common.h"
#include "world_map/map_node.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_connect_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;

// The battle HUD's card hand; null before the stage scene is built.
ns_card_ui::ingame::ingame_list* card_hand() {
  engine::game_object* hand = client::stage_play::find_descendant(engine::find(ns_scene_game::scene_game::ROOT_NAME), "card_hand");
  return hand ? hand->get_component<ns_card_ui::ingame::ingame_list>() : nullptr;
}

// A hand card's button; null when the hand has no card there.
engine::game_object* hand_card_button(int32_t in_slot) {
  ns_card_ui::ingame::ingame_list* hand = card_hand();
  ns_card_ui::ingame::ingame_item* item = hand ? hand->get_item(in_slot) : nullptr;
  return item ? item->owner()->find_child("btn") : nullptr;
}

// The battle HUD's hero bar (my side); null before the stage scene is built.
ns_hero_ui::ingame::ingame_list* hero_bar() {
  engine::game_object* bar = client::stage_play::find_descendant(engine::find(ns_scene_game::scene_game::ROOT_NAME),
                                                                 ns_hero_ui::ingame::MY_LIST_NAME);
  return bar ? bar->get_component<ns_hero_ui::ingame::ingame_list>() : nullptr;
}

// The hero bar's button of that hero; null when the bar does not show it.
engine::game_object* hero_button(int32_t in_hero_index) {
  ns_hero_ui::ingame::ingame_list* bar = hero_bar();
  ns_hero_ui::ingame::ingame_item* item = bar ? bar->get_item_using_hero_index(in_hero_index) : nullptr;
  return item ? client::stage_play::find_descendant(item->owner(), "btn") : nullptr;
}

// A joker slot of the HUD's joker bar; null when the bar has none there.
engine::game_object* joker_button(int32_t in_slot) {
  engine::game_object* list = client::stage_play::find_descendant(engine::find(ns_scene_game::scene_game::ROOT_NAME), "joker_list");
  auto* jokers = list ? list->get_component<ns_scene_ingame::joker_list>() : nullptr;
  ns_scene_ingame::joker_item* item = jokers ? jokers->get_item_using_slot(in_slot) : nullptr;
  return item ? item->owner() : nullptr;
}

constexpr int32_t STAGE = 1;
constexpr uint64_t SEED = 7;
// Frames the whole path may take: login, map, a battle of up to 300 s, results.
constexpr int MAX_FRAMES = 60 * 60 * 8;

class stage_battle : public e2e_support::composed_client_test {
 protected:
  // The stage's node tapped on the map; the stage select's middle part once
  // its opening is over, null when it does not open.
  engine::game_object* open_stage_select_mid() {
    if (!to_the_map() || !tap_node(STAGE)) return nullptr;
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    if (!run_until([&] { return popups.is_show(index::STAGE_SELECT); }, 300, 1) ||
        !run_until([&] { return !popups.get_item(index::STAGE_SELECT)->did_click(); }, 120, 1))
      return nullptr;
    return popups.get_item(index::STAGE_SELECT)->owner()->find_child("contents/stage/mid");
  }
  // Only hero 3 in the stage party, which loses.
  bool script_weak_party() { return script_basic_info("|2|0|4|31|2|0|1|3|end|", "|2|0|1|3|end|"); }
  // Hero 3 alone in the stage party, and hero 5 (owned too) in its first
  // joker slot; the hero list fetched again after each battle owns hero 5 too.
  bool script_party_with_joker() {
    std::string answer = fixture_text("basic_info_get15_req");
    const std::pair<std::string, std::string> edits[] = {
        {"|7|30|1|0|0|0|0|0|0|end|", "|7|30|1|0|0|0|0|0|0|5|40|2|0|0|0|0|0|0|end|"},
        {"|2|0|4|31|2|0|1|3|end|end|", "|2|0|1|3|end|2|0|0|5|end|"}};
    for (const auto& [from, to] : edits) {
      if (answer.find(from) == std::string::npos) return false;
      answer.replace(answer.find(from), from.size(), to);
    }
    devserver::scripted_answer scripted;
    scripted.body = answer;
    server_->script("basic_info_get15_req", scripted, "", 1);
    std::string heroes = fixture_text("hero_get4_req");
    const std::string last = "|7|30|1|0|0|0|0|0|0|end";
    if (heroes.find(last) == std::string::npos) return false;
    heroes.replace(heroes.find(last), last.size(), "|7|30|1|0|0|0|0|0|0|5|40|2|0|0|0|0|0|0|end");
    scripted.body = heroes;
    server_->script("hero_get4_req", scripted, "", 2);
    // The server owns the joker too: the battle's report gives him experience.
    return server_->apply("hero_add_req", {{"idx", "5"}}) &&
           server_->apply("hero_sync2_req", {{"idx", "5"}, {"exp", "40"}, {"star", "2"}, {"awake", "0"},
                                             {"trans", "0"}, {"g_awake", "0"}, {"card", "0"}});
  }
  // Plays the stage from the login on; false when the path got stuck (the step it reached is logged).
  bool play(int32_t in_stage = STAGE) {
    play_ = std::make_unique<client::stage_play>(app_, in_stage, SEED, true);
    const bool done = run_until([&] { return play_->is_done(); }, MAX_FRAMES, 1);
    if (!done) ADD_FAILURE() << "stuck at " << client::stage_play::step_name(play_->current_step());
    return done;
  }
  std::vector<devserver::form_field> fields_of(const std::string& in_name, size_t in_at = 0) const {
    auto got = server_->requests_named(in_name);
    return in_at < got.size() ? got[in_at].fields : std::vector<devserver::form_field>{};
  }
  static std::string field(const std::vector<devserver::form_field>& in_fields, const std::string& in_name) {
    for (const devserver::form_field& each : in_fields)
      if (each.name == in_name) return each.value;
    return "<missing>";
  }
  static std::vector<std::string> names(const std::vector<devserver::form_field>& in_fields) {
    std::vector<std::string> out;
    for (const devserver::form_field& each : in_fields) out.push_back(each.name);
    return out;
  }

  // The result's world map button, tapped once the result has appeared,
  // until `in_done` holds.
  template <class F>
  bool back_through_the_result(F in_done) {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    test_support::hook_tap world_tap;
    const int hook = app_.add_tick_hook(engine::tick_phase::input, [&popups, &world_tap] {
      ns_popup::popup* result =
          popups.is_show(index::GAME_RESULT_CLEAR) ? popups.get_item(index::GAME_RESULT_CLEAR) : nullptr;
      if (result != nullptr && !result->did_click()) world_tap("btn_world", result->owner());
    });
    const bool done = run_until(in_done, 600, 1);
    app_.remove_tick_hook(hook);
    if (world_tap(nullptr)) tap_step()();  // a press left held would swallow the next one
    return done;
  }

  std::unique_ptr<client::stage_play> play_;
};

TEST_F(stage_battle, a_party_too_weak_to_win_reports_the_loss_and_one_seed_plays_one_battle) {
  ASSERT_TRUE(script_weak_party());

  ASSERT_TRUE(play());
  ASSERT_EQ(play_->current_step(), client::stage_play::step::RESULT_FAIL);
  EXPECT_TRUE(server_->requests_named("stage_clear3_req").empty());
  ASSERT_EQ(server_->requests_named("stage_fail_req").size(), 1u);
  const auto fail = fields_of("stage_fail_req");
  EXPECT_EQ(names(fail), (std::vector<std::string>{"uid", "idx", "lv", "goods_type", "goods_index", "goods_value",
                                                   "db_idx", "exp_hero_list"}));
  EXPECT_EQ(field(fail, "idx"), "1");
  EXPECT_EQ(field(fail, "lv"), "1");

  // The trace holds the states in order, both sides' units and the report.
  const auto& lines = play_->trace().lines();
  const auto has = [&lines](const std::string& in_line) {
    return std::find(lines.begin(), lines.end(), in_line) != lines.end();
  };
  const auto starts = [&lines](const std::string& in_head) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(in_head); });
  };
  for (const char* state : {"state 3", "state 2", "state 4", "state 9", "state 5", "state 6", "state 8", "state 12"})
    EXPECT_TRUE(has(state)) << state;
  EXPECT_TRUE(starts("unit 0 "));
  EXPECT_TRUE(starts("unit 1 "));
  // Requests keep their field names; who the player is stays out of the trace.
  EXPECT_TRUE(starts("request stage_fail_req uid=* idx=1 lv=1 "));
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(KNOWN_UID), std::string::npos) << line;
    EXPECT_EQ(line.find("db_idx=1"), std::string::npos) << line;
  }
  EXPECT_TRUE(starts("frame 60 "));
  const uint64_t first = play_->trace().hash();
  const std::vector<std::string> first_lines = lines;

  // The loss changed nothing the battle reads: from the result popup back to
  // the map, the same seed plays the same battle.
  play_.reset();
  ASSERT_TRUE(play());
  EXPECT_EQ(play_->current_step(), client::stage_play::step::RESULT_FAIL);
  EXPECT_EQ(play_->trace().hash(), first);
  if (play_->trace().hash() != first)
    for (size_t i = 0; i < std::min(first_lines.size(), play_->trace().lines().size()); ++i)
      if (first_lines[i] != play_->trace().lines()[i]) {
        ADD_FAILURE() << "first difference: " << first_lines[i] << " / " << play_->trace().lines()[i];
        break;
      }
}

// Every record of both sides is made before the fight: stage 1's black ball
// and its two ball towers stand on the enemy side, nothing is dropped.
TEST_F(stage_battle, both_sides_are_whole_when_the_battle_starts) {
  std::vector<std::string> dropped;
  engine::set_diagnostic_sink([&dropped](std::string_view, std::string_view in_text) {
    if (in_text.find("dropped the record") != std::string_view::npos) dropped.emplace_back(in_text);
  });
  std::vector<int32_t> enemy_objects;
  size_t my_units = 0;
  play_ = std::make_unique<client::stage_play>(app_, STAGE, SEED, true);
  play_->feed().set_state_printer([&](int in_type) {
    if (in_type != ns_scene_game::enums::BATTLE || my_units > 0) return;
    const ns_team::team_abstract* enemy = battle_mgr::instance().enemy_team();
    for (const int32_t id : enemy->get_unit_index_list())
      if (const ns_unit::unit* each = enemy->get_unit(id); each->unit_type() == ns_unit::unit_enum::GAME_OBJ)
        enemy_objects.push_back(each->index());
    my_units = battle_mgr::instance().my_team()->get_unit_index_list().size();
  });
  const bool played = run_until([&] { return play_->is_done(); }, MAX_FRAMES, 1);
  engine::set_diagnostic_sink({});
  ASSERT_TRUE(played) << "stuck at " << client::stage_play::step_name(play_->current_step());
  EXPECT_TRUE(dropped.empty()) << dropped.front();
  std::sort(enemy_objects.begin(), enemy_objects.end());
  for (const int32_t kind : {10, 11, 12})
    EXPECT_TRUE(std::binary_search(enemy_objects.begin(), enemy_objects.end(), kind)) << "object kind " << kind;
  EXPECT_GE(my_units, 2u) << "TIRN and hero 3";
}

// The battle HUD's hand shows the party scene's current deck when the
// battle state begins: faces for held cards with a battle card, backs at
// half opacity elsewhere, a whole-second countdown while a card cools down.
// With automatic skill use (the fixture's setting) both normal cards play
// when ready and then count down again.
TEST_F(stage_battle, the_hand_shows_the_deck_when_the_battle_begins_and_its_cards_play) {
  std::vector<std::string> seen;
  int with_face = 0, backs = 0, battle_frames = 0;
  std::set<int32_t> played_cards, counting_again;
  const auto heard = ns_card::card_mgr::instance().event_skill_use.connect(
      [&played_cards](int32_t in_inventory_index) { played_cards.insert(in_inventory_index); });
  const int hook = app_.add_tick_hook(engine::tick_phase::input, [&] {
    if (!game_info_mgr::instance().is_game_ing()) return;
    ns_card_ui::ingame::ingame_list* hand = card_hand();
    ++battle_frames;
    for (int32_t slot = 0; hand && slot < 5; ++slot) {
      ns_card_ui::ingame::ingame_item* item = hand->get_item(slot);
      if (!item) continue;
      if (item->card_info() && played_cards.contains(item->inventory_index()) &&
          item->cooltime_obj()->active_self() && item->txt_cooltime()->get_text() != "1")
        counting_again.insert(item->inventory_index());  // past the one-second wait after a use
      if (battle_frames != 10) continue;
      seen.push_back(item->txt_cooltime()->get_text());
      if (item->card_info()) {
        ++with_face;
        EXPECT_EQ(item->contents()->shown_face(), ns_card_ui::overview::contents_abstract::FRONT) << slot;
        if (item->cooltime_obj()->active_self()) {
          EXPECT_FALSE(item->txt_cooltime()->get_text().empty()) << slot;
        }
      } else {
        ++backs;
        EXPECT_EQ(item->contents()->shown_face(), ns_card_ui::overview::contents_abstract::BACK) << slot;
        EXPECT_FLOAT_EQ(item->contents()->back()->img_bg()->alpha(), 0.5f) << slot;
      }
    }
  });
  const bool played = play();
  app_.remove_tick_hook(hook);
  ASSERT_TRUE(played);
  ASSERT_EQ(seen.size(), 5u) << "the hand stands in the HUD";
  EXPECT_EQ(with_face, 3) << "the fixture's deck of GAME holds Battle Cry, Weak Spot and a monster card";
  EXPECT_EQ(with_face + backs, 5);
  EXPECT_TRUE(game_info_mgr::instance().is_skill_control_auto());
  EXPECT_EQ(played_cards, (std::set<int32_t>{0, 1})) << "Battle Cry and Weak Spot used their skills";
  EXPECT_EQ(counting_again, (std::set<int32_t>{0, 1})) << "each counts down again after its use";
}

// Whether the frame drew a part of the object named so (a buff icon's patch).
bool drew_part_of(const engine::window::frame_record& in_frame, std::string_view in_name) {
  return std::any_of(in_frame.items.begin(), in_frame.items.end(), [&](const engine::window::drawn& in_item) {
    for (const engine::game_object* at = in_item.object; at; at = at->parent())
      if (at->name() == in_name) return true;
    return false;
  });
}

// The deck's normal cards played by hand: with automatic skill use off a
// ready card takes a tap, the hand then draws its countdown, and what the
// card does shows: Weak Spot's slowed enemy draws "-30%" (the held card's
// ratio 0.3), Battle Cry's allies draw the attack-speed icon.
TEST_F(stage_battle, ready_cards_tapped_in_the_hand_play_and_the_frame_shows_their_countdown_and_effect) {
  using item_state = ns_card_ui::ingame::ingame_item::state;
  game_info_mgr& settings = game_info_mgr::instance();
  const auto hand_item = [](int32_t in_inventory_index) -> ns_card_ui::ingame::ingame_item* {
    ns_card_ui::ingame::ingame_list* hand = card_hand();
    for (int32_t slot = 0; hand && slot < 5; ++slot)
      if (auto* item = hand->get_item(slot); item && item->card_info() && item->inventory_index() == in_inventory_index)
        return item;
    return nullptr;
  };
  play_ = std::make_unique<client::stage_play>(app_, STAGE, SEED, true);
  ASSERT_TRUE(run_until([&] { return settings.is_game_ing() && !settings.is_pause() && hand_item(1); }, MAX_FRAMES, 1));
  if (settings.is_skill_control_auto()) {
    ASSERT_TRUE(tap_until("skill_control", [&] { return !settings.is_skill_control_auto(); }, 120));
  }
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const struct {
    int32_t inventory_index;
    const char* name;
    std::function<bool(const engine::window::frame_record&)> shows_effect;
  } cards[] = {
      {1, "Weak Spot", [](const auto& in_frame) { return !in_frame.texts_with("-30%").empty(); }},
      {0, "Battle Cry", [](const auto& in_frame) { return drew_part_of(in_frame, "buff_ATK_SPEED_ADD"); }},
  };
  for (const auto& c : cards) {
    SCOPED_TRACE(c.name);
    ns_card_ui::ingame::ingame_item* card = hand_item(c.inventory_index);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(run_until([&] { return card->current_state() == item_state::SKILL_READY; }, MAX_FRAMES, 1));
    EXPECT_TRUE(painter.paint(app_).of(card->txt_cooltime()).empty()) << "a ready card shows no countdown";
    ASSERT_TRUE(tap_until(*card->owner()->find_child("btn"),
                          [&] { return card->current_state() == item_state::NORMAL; }, 120));
    settle(30);
    const engine::window::frame_record& after = painter.paint(app_);
    const auto countdown = after.of(card->txt_cooltime());
    ASSERT_FALSE(countdown.empty()) << "the played card counts down";
    EXPECT_GT(std::stoi(countdown.front()->content), 0);
    EXPECT_TRUE(c.shows_effect(after));
  }
  settings.set_is_skill_control_auto(true);
}

// A stage not yet open stops the play on the map at once.
TEST_F(stage_battle, a_locked_stage_stops_the_play_on_the_map) {
  constexpr int32_t LOCKED_STAGE = 4;  // after stages 2 and 3, which the fixture's player has not played
  play_ = std::make_unique<client::stage_play>(app_, LOCKED_STAGE, SEED, true);
  ASSERT_TRUE(run_until([&] { return play_->is_stopped(); }, MAX_FRAMES, 1))
      << "stuck at " << client::stage_play::step_name(play_->current_step());
  EXPECT_EQ(play_->current_step(), client::stage_play::step::LOCKED);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(index::STAGE_SELECT));
  EXPECT_TRUE(server_->requests_named("stage_clear3_req").empty());
}

// The stage select's card row shows the deck's cards side by side; a tap on
// one opens the deck editor of the scene's party.
TEST_F(stage_battle, a_card_of_the_stage_selects_row_opens_the_deck_editor) {
  engine::game_object* mid = open_stage_select_mid();
  ASSERT_NE(mid, nullptr);
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  engine::game_object* row = mid->find_child("card");
  ASSERT_NE(row, nullptr);
  ASSERT_GE(row->children().size(), 2u);
  engine::game_object* second = row->children()[1];
  ASSERT_TRUE(tap(*second));
  EXPECT_TRUE(run_until([&] { return popups.is_show(index::CARD_MANAGE); }, 120, 1));
}

// The stage select's auto-repeat selector opens its six choices below it on
// a tap, with its help button beside it, which explains the choices; the one
// tapped is the battles' auto type and the selector's caption.
TEST_F(stage_battle, the_auto_repeat_choice_tapped_in_the_stage_select_is_kept) {
  engine::game_object* mid = open_stage_select_mid();
  ASSERT_NE(mid, nullptr);
  engine::game_object* selector = mid->find_child("auto_select");
  ASSERT_NE(selector, nullptr);
  ASSERT_TRUE(tap(*selector));
  settle(2);
  ASSERT_TRUE(tap(*selector->find_child("btn_help")));
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::COMMON_BIG_POPUP); }, 60, 1));
  ASSERT_TRUE(tap_until("btn_yes", [] { return !ns_popup::popup_mgr::instance().is_show(index::COMMON_BIG_POPUP); }, 600,
                        index::COMMON_BIG_POPUP));
  ASSERT_TRUE(selector->find_child("sub")->active_self()) << "the help leaves the choices open";
  const auto& choices = selector->get_component<map::stage_select::stage::mid::auto_select>()->sub()->items();
  ASSERT_EQ(choices.size(), 6u);
  const auto* last = choices.back().get();
  ASSERT_TRUE(tap(*last->owner()));
  settle(2);
  EXPECT_EQ(battle_mgr::instance().auto_type(), last->type());
  EXPECT_EQ(selector->find_child("txt")->get_component<engine::text>()->get_text(), last->txt()->get_text());
  EXPECT_FALSE(selector->find_child("sub")->active_self());
  battle_mgr::instance().set_auto_type(game_enum::NEXT_NONE);
}

// The fixture's party (TIRN and hero 3) wins stage 1: the clear report in
// field order, the card flip taken and closed, the clear popup with its title
// and gold, and back on the map the stage drawn cleared and stage 2 open.
TEST_F(stage_battle, the_full_party_wins_reports_the_clear_and_opens_the_next_stage) {
  ASSERT_TRUE(play());
  ASSERT_EQ(play_->current_step(), client::stage_play::step::RESULT_CLEAR);
  EXPECT_TRUE(server_->requests_named("stage_fail_req").empty());
  ASSERT_EQ(server_->requests_named("stage_clear3_req").size(), 1u);
  const auto clear = fields_of("stage_clear3_req");
  EXPECT_EQ(names(clear), (std::vector<std::string>{"uid", "idx", "lv", "lv_reward", "goods_type", "goods_index",
                                                    "goods_value", "clear_time", "db_idx", "exp_hero_list"}));
  EXPECT_EQ(field(clear, "idx"), "1");
  EXPECT_EQ(field(clear, "lv"), "2");
  EXPECT_EQ(field(clear, "lv_reward"), "1");
  EXPECT_EQ(field(clear, "goods_value"), std::to_string(20 * 7 + 380));  // enemy level 7, no bonus
  EXPECT_EQ(field(clear, "clear_time"), "-1");                           // not kept below level 10
  EXPECT_NE(field(clear, "exp_hero_list").find("31|"), std::string::npos);

  // The flip closes after its card; the clear popup shows its title and the gold.
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  EXPECT_TRUE(run_until([&] { return !popups.is_show(index::REWARD_GACHA); }, 120, 1));
  ASSERT_TRUE(popups.is_show(index::GAME_RESULT_CLEAR));
  ns_popup::popup* shown = popups.get_item(index::GAME_RESULT_CLEAR);
  engine::game_object* title_obj = client::stage_play::find_descendant(shown->owner(), "txt_title");
  const engine::text* title = title_obj != nullptr ? title_obj->get_component<engine::text>() : nullptr;
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->get_text().empty());
  const auto* rewards = ns_popup::find_widget<ns_scene_ingame::result::reward::list>(shown->owner(), "reward", "test");
  ASSERT_NE(rewards, nullptr);
  EXPECT_TRUE(std::any_of(rewards->items().begin(), rewards->items().end(), [](const auto& in_item) {
    return in_item.get() != nullptr && in_item->reward_type() == 0;  // gold
  }));

  const ns_scene_map::stage::item_abstract* first = nullptr;
  const bool back = back_through_the_result([&] {
    first = nullptr;
    if (app_.scene_name() != "map") return false;
    for (const auto& obj : app_.world().objects())
      if (const auto* node = obj->template get_component<ns_scene_map::stage::item_abstract>();
          node != nullptr && node->stage_index() == 1 && obj->active_in_hierarchy())
        first = node;
    return first != nullptr;
  });
  ASSERT_TRUE(back) << "in scene " << app_.scene_name();
  ASSERT_NE(first->img(), nullptr);
  EXPECT_EQ(first->img()->sprite_name(), ns_atlas::sprite_name_common::STAGE_OFFENSE_CLEAR);
  EXPECT_TRUE(map::map_mgr::instance().check_clear_prev_stage(2, "", false));
  play_.reset();
}

// A malformed answer to a request made while the battle is fought does not
// throw the battle away: it plays on and reports its clear, and the relogin
// popup tells the error once the result has led back to the map.
TEST_F(stage_battle, a_malformed_answer_during_the_fight_is_told_on_the_map_after_the_reported_clear) {
  play_ = std::make_unique<client::stage_play>(app_, STAGE, SEED, true);
  ASSERT_TRUE(run_until([] { return game_info_mgr::instance().is_game_ing(); }, MAX_FRAMES, 1));
  for (const char* day : {"x", "-2147483648"}) {
    devserver::scripted_answer malformed;
    malformed.body = std::string("0|1|") + day + "|0|1|50|100";
    server_->script("attendance_refresh2_req", malformed);
    ASSERT_TRUE(ns_attendance::attendance_connect_mgr::instance().refresh());
    run_until([] { return false; }, 30, 1);
  }
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  EXPECT_FALSE(popups.is_show(index::RELOGIN)) << "not while the battle is fought";
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  ASSERT_TRUE(run_until([&] { return play_->is_done(); }, MAX_FRAMES, 1))
      << "stuck at " << client::stage_play::step_name(play_->current_step());
  EXPECT_EQ(play_->current_step(), client::stage_play::step::RESULT_CLEAR);
  EXPECT_EQ(server_->requests_named("stage_clear3_req").size(), 1u) << "the clear is reported";
  EXPECT_FALSE(popups.is_show(index::RELOGIN));
  EXPECT_TRUE(run_until([&] { return !popups.is_show(index::REWARD_GACHA); }, 120, 1));

  ASSERT_TRUE(back_through_the_result([&] { return app_.scene_name() == "map" && popups.is_show(index::RELOGIN); }))
      << "in scene " << app_.scene_name();
  run_until([] { return false; }, 30, 1);
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  EXPECT_FALSE(painter.paint(app_).texts_with("attendance_refresh_ans").empty()) << "the reason, in the popup";
  play_.reset();
}

// Inputs given at fixed battle frames keep the battle deterministic: the
// speed raised to x3, a team-wide movement tactic and sleep mode, each at
// the same frame of both runs, trace one battle twice.
TEST_F(stage_battle, inputs_at_fixed_battle_frames_trace_one_battle_twice_also_with_effects_off) {
  ASSERT_TRUE(script_weak_party());  // a loss leaves nothing the next battle reads
  game_info_mgr& info = game_info_mgr::instance();
  // The speed the player brings into the first battle: the login's stored
  // option, which the second play (no new login) does not load again.
  float speed_before = -1.0f;
  uint64_t hashes[2] = {};
  for (uint64_t& hash : hashes) {
    // The second battle is watched with the visual effects off.
    info.use_effect_set(&hash == &hashes[0], false);
    int battle_frames = 0;
    bool tapped_hand = false;
    test_support::hook_tap hand_tap;
    const int hook = app_.add_tick_hook(engine::tick_phase::input, [&battle_frames, &speed_before, &tapped_hand, &hand_tap] {
      game_info_mgr& settings = game_info_mgr::instance();
      if (!settings.is_game_ing() || settings.is_pause()) return;
      if (speed_before < 0.0f) speed_before = settings.game_speed_battle();
      switch (++battle_frames) {
        case 60: settings.game_speed_battle_set(game_enum::GAME_SPEED_3X); break;
        case 90:
          ns_tactics::tactics_info_mgr_my::instance().set_tactics_all_move_type(
              ns_tactics::tactics_enum::all_move_type::CHARGE);
          break;
        // Last: its cover then lies over the HUD, the hand among it.
        case 200: battle_mgr::instance().set_is_sleep_mode(true); break;
        default: break;
      }
      // From frame 150 the pointer presses the hand's first card, and releases it a frame later.
      if (battle_frames >= 150 && !tapped_hand) tapped_hand = hand_tap(hand_card_button(0));
    });
    play_.reset();
    ASSERT_TRUE(play());
    app_.remove_tick_hook(hook);
    ASSERT_GE(battle_frames, 150);  // every input was given during the fight
    EXPECT_TRUE(tapped_hand) << "the hand's first card took the tap";
    const auto& lines = play_->trace().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.starts_with("request speed_set_req ") && l.find(" value=300") != std::string::npos;
    }));
    hash = play_->trace().hash();
    // Each run starts from the same settings.
    battle_mgr::instance().set_is_sleep_mode(false);
    ns_tactics::tactics_info_mgr_my::instance().reset_tactics_all();
    info.game_speed_battle_set(speed_before);
  }
  info.use_effect_set(true, false);
  EXPECT_EQ(hashes[0], hashes[1]) << "the effects change nothing the battle computes";
}

// A joker brought in by hand: the joker bar's pick, the hero bar's answer
// (the slowed game, an arrow on the hero's item), a tap on the hero to
// replace and the swap, each at a fixed battle frame; the joker takes the
// hero's place on the bar and the game speed is back. The stage is played
// twice in the same client: the joker used in the first battle is there to
// pick again in the second, and the two battles trace one hash.
TEST_F(stage_battle, a_joker_swapped_in_through_the_hero_bar_enters_the_battle_and_again_in_the_next) {
  ASSERT_TRUE(script_party_with_joker());
  using list_state = ns_hero_ui::ingame::ingame_list_abstract::state;
  constexpr int32_t HERO = 3;
  constexpr int32_t JOKER = 5;
  int bar_frames = 0;
  bool picked = false, answered = false, tapped = false, swapped = false;
  // Each tap presses at one frame and releases at the next.
  test_support::hook_tap joker_tap, hero_tap;
  const int hook = app_.add_tick_hook(engine::tick_phase::input, [&] {
    game_info_mgr& settings = game_info_mgr::instance();
    ns_hero_ui::ingame::ingame_list* bar = hero_bar();
    if (!settings.is_game_ing() || settings.is_pause() || bar == nullptr || bar->item_count() == 0) return;
    switch (++bar_frames) {
      case 30: settings.set_is_joker_control_auto(false); break;
      case 60:
      case 61: picked = joker_tap(joker_button(0)); break;
      // The release fed at 61 is read in the next frame's input: its click lands in frame 62.
      case 63: {
        const auto* item = bar->get_item_using_hero_index(HERO);
        answered = settings.is_slow() && bar->current_state() == list_state::JOKER_CHANGE && bar->joker_index() == JOKER &&
                   item != nullptr && item->img_arrow()->owner()->active_self();
        break;
      }
      case 64:
      case 65: tapped = hero_tap(hero_button(HERO)); break;
      case 67:
        swapped = bar->get_item_using_hero_index(JOKER) != nullptr && bar->get_item_using_hero_index(HERO) == nullptr &&
                  bar->current_state() == list_state::SKILL && !settings.is_slow();
        break;
      default: break;
    }
  });
  std::vector<uint64_t> hashes;
  for (const char* battle : {"first", "second"}) {
    bar_frames = 0;
    picked = answered = tapped = swapped = false;
    play_.reset();
    if (!play()) break;
    hashes.push_back(play_->trace().hash());
    EXPECT_GE(bar_frames, 67) << battle << ": every input was given during the fight";
    EXPECT_TRUE(picked) << battle << ": the joker bar took the tap";
    EXPECT_TRUE(answered) << battle << ": the hero bar asks which hero the joker replaces";
    EXPECT_TRUE(tapped) << battle;
    EXPECT_TRUE(swapped) << battle << ": the joker took the hero's place and the speed is back";
  }
  app_.remove_tick_hook(hook);
  ASSERT_EQ(hashes.size(), 2u);
  EXPECT_EQ(hashes[0], hashes[1]) << "one seed and the same inputs, one battle";
  const auto& lines = play_->trace().lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("request joker_control_set_req ");
  }));
  game_info_mgr::instance().set_is_joker_control_auto(true);
}

// A joker picked by hand and then a tap beside it, on the battlefield: the
// pick is cancelled, the hero bar's arrow is no longer drawn and the game
// runs at its speed again.
TEST_F(stage_battle, a_tap_beside_a_joker_pick_cancels_it) {
  ASSERT_TRUE(script_party_with_joker());
  using list_state = ns_hero_ui::ingame::ingame_list_abstract::state;
  constexpr int32_t HERO = 3;
  game_info_mgr& settings = game_info_mgr::instance();
  play_ = std::make_unique<client::stage_play>(app_, STAGE, SEED, true);
  ASSERT_TRUE(run_until([&] {
    return settings.is_game_ing() && !settings.is_pause() && hero_bar() != nullptr && hero_bar()->item_count() > 0 &&
           joker_button(0) != nullptr;
  }, MAX_FRAMES, 1));
  if (settings.is_joker_control_auto()) {
    ASSERT_TRUE(tap_until("joker_control", [&] { return !settings.is_joker_control_auto(); }, 120));
  }
  ASSERT_TRUE(tap_until(*joker_button(0), [] { return hero_bar()->current_state() == list_state::JOKER_CHANGE; }, 120));
  settle(2);
  ASSERT_TRUE(settings.is_slow());
  const ns_hero_ui::ingame::ingame_item* item = hero_bar()->get_item_using_hero_index(HERO);
  ASSERT_NE(item, nullptr);
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  EXPECT_FALSE(painter.paint(app_).of(item->img_arrow()).empty()) << "the hero to replace shows its arrow";

  const engine::vec2 screen = engine::screen_size();
  test_support::press_at({screen.x / 2.0f, screen.y / 2.0f}, tap_step());
  settle(2);
  EXPECT_EQ(hero_bar()->current_state(), list_state::SKILL);
  EXPECT_FALSE(settings.is_slow());
  EXPECT_TRUE(painter.paint(app_).of(item->img_arrow()).empty()) << "the arrow is still drawn after a tap beside";
  settings.set_is_joker_control_auto(true);
}

// Auto-repeat of the same level on a stage cleared up to its top level: the
// clears are held, and three battles later the stop button sends them as one
// report (their gold summed) and fetches the gold, and no battle follows.
// Stage 1's top level is lowered to 1 for the run, so that its repeat is
// fought at the enemy level the fixture's party beats; the progress answer
// has the stage cleared once (level 2).
TEST_F(stage_battle, auto_repeat_of_a_top_level_sends_the_held_clears_as_one_report_when_stopped) {
  ASSERT_TRUE(script_basic_info("|1|1|1|-1|end|", "|1|2|1|-1|end|"));
  // The stage table loads with the login: its top level is lowered once the row is there.
  int32_t max_lv = -1;
  const int table_hook = app_.add_tick_hook(engine::tick_phase::input, [&max_lv] {
    const map::stage_data_ptr stage = map::stage_data_mgr::instance().get_item(STAGE);
    if (stage == nullptr || stage->max_lv() == 1) return;
    max_lv = stage->max_lv();
    stage->set_max_lv(1);
  });
  battle_mgr& battles = battle_mgr::instance();
  battles.set_auto_type(game_enum::NEXT_LV_LAST_LV_REPEAT);
  map::stage_connect_mgr& reports = map::stage_connect_mgr::instance();

  ASSERT_TRUE(play());
  ASSERT_EQ(play_->current_step(), client::stage_play::step::RESULT_CLEAR);
  play_.reset();
  // The result popup picks the same level again by itself, and the stage select starts it.
  int battles_fought = 0;
  ns_scene_game::brain::set_enter_listener([&battles_fought](int in_type) {
    if (in_type == ns_scene_game::enums::BATTLE) ++battles_fought;
  });
  const bool three = run_until([&] { return reports.stage_clear_reserved_count() == 3; }, MAX_FRAMES * 2, 1);
  EXPECT_TRUE(three) << "clears held: " << reports.stage_clear_reserved_count();
  EXPECT_EQ(battles_fought, 2);  // after the first
  EXPECT_TRUE(server_->requests_named("stage_clear3_req").empty());
  EXPECT_TRUE(server_->requests_named("stage_fail_req").empty());

  // The player stops auto-repeat with the HUD's button.
  const engine::game_object* stop = nullptr;
  for (const auto& obj : app_.world().objects())
    if (obj->template get_component<ns_scene_game::auto_stage_stop>() != nullptr && obj->active_in_hierarchy())
      stop = obj.get();
  ASSERT_NE(stop, nullptr);
  EXPECT_TRUE(tap(*stop));
  EXPECT_FALSE(battles.is_auto_enabled());
  EXPECT_EQ(reports.stage_clear_reserved_count(), 0);
  EXPECT_TRUE(run_until([&] { return !server_->requests_named("goods_each_get2_req").empty(); }, 600, 1));
  // Its card taken by hand now, the last battle's result popup stays, and no other battle starts.
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  EXPECT_TRUE(run_until([&] { return popups.is_show(index::REWARD_GACHA); }, 600, 1));
  const auto* flip = dynamic_cast<ns_reward::reward_gacha*>(popups.get_item(index::REWARD_GACHA));
  const bool has_card = flip != nullptr && flip->card(0) != nullptr;
  EXPECT_TRUE(has_card);
  if (has_card) {
    EXPECT_TRUE(tap("obj_graphic", flip->card(0)->owner()));
  }
  EXPECT_TRUE(run_until([&] { return popups.is_show(index::GAME_RESULT_CLEAR); }, 600, 1));
  settle(120);
  EXPECT_TRUE(popups.is_show(index::GAME_RESULT_CLEAR));
  EXPECT_EQ(battles_fought, 2);
  ns_scene_game::brain::set_enter_listener(nullptr);
  app_.remove_tick_hook(table_hook);
  if (max_lv > 0) map::stage_data_mgr::instance().get_item(STAGE)->set_max_lv(max_lv);

  ASSERT_EQ(server_->requests_named("stage_clear3_req").size(), 1u);
  const auto clear = fields_of("stage_clear3_req");
  EXPECT_EQ(field(clear, "idx"), "1");
  EXPECT_EQ(field(clear, "lv"), "2");         // a top level played again keeps its level
  EXPECT_EQ(field(clear, "lv_reward"), "1");  // and is rewarded as the top level
  EXPECT_EQ(field(clear, "goods_value"), std::to_string(3 * (20 * 7 + 380)));
  EXPECT_NE(field(clear, "exp_hero_list").find("31|"), std::string::npos);
  EXPECT_TRUE(server_->requests_named("stage_fail_req").empty());
  // The gold, all of it, is fetched after the report.
  const auto all = server_->requests();
  const auto at = [&all](const std::string& in_name) {
    return std::find_if(all.begin(), all.end(), [&](const devserver::recorded_request& r) { return r.name == in_name; });
  };
  ASSERT_NE(at("goods_each_get2_req"), all.end());
  EXPECT_LT(at("stage_clear3_req") - all.begin(), at("goods_each_get2_req") - all.begin());
  const auto goods = fields_of("goods_each_get2_req");
  EXPECT_EQ(field(goods, "type"), "0");
  EXPECT_EQ(field(goods, "index"), "0");
}

}  // namespace
