// What covers and closes things in a battle, as a person meets it in the
// composed client against the devserver on loopback, read from the frames
// the window's painter draws. Stage 1's attack tactic list opens with each
// choice legible on its own face, and a tap beside it closes it and ends the
// slow motion. In the stage select each of the six auto-repeat choices takes
// its own tap; with repeating chosen, the battle's sleep button covers the
// battle, a first tap on the cover shows how to leave and a second leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage_battle/scene_game.h"
#include "battle_hud_parts.h"
#include "composed_client_fixture.h"
#include "drawn_check.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_screen.h"
#include "engine/window/frame_record.h"
#include "frame/battle_mgr.h"
#include "frame/game_enum.h"
#include "frame/game_info_mgr.h"
#include "support/drawn_under.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "ui/popup_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;
using engine::window::drawn;
using engine::window::frame_record;

constexpr int32_t STAGE = 1;
constexpr uint64_t SEED = 7;
constexpr int MAX_FRAMES = 60 * 60 * 8;

engine::game_object* in_hud(const std::string& in_name) {
  engine::game_object* root = e2e_support::battle_hud_root();
  return root ? client::stage_play::find_descendant(root, in_name) : nullptr;
}

// A colour's lightness, 0 to 255.
float lightness(const SDL_Color& in_color) { return 0.3f * in_color.r + 0.59f * in_color.g + 0.11f * in_color.b; }

// The last ground (picture or patch) drawn under the middle of the item before it.
const drawn* ground_under(const frame_record& in_frame, const drawn& in_item) {
  const float cx = in_item.box.x + in_item.box.w / 2.0f, cy = in_item.box.y + in_item.box.h / 2.0f;
  const drawn* found = nullptr;
  for (const drawn& d : in_frame.items) {
    if (&d == &in_item) break;
    const bool ground = d.what == drawn::kind::patch || d.what == drawn::kind::picture || d.what == drawn::kind::stand_in;
    if (ground && d.color.a > 0 && cx >= d.box.x && cx <= d.box.x + d.box.w && cy >= d.box.y && cy <= d.box.y + d.box.h)
      found = &d;
  }
  return found;
}

using test_support::drawn_under;

std::vector<const drawn*> texts_under(const frame_record& in_frame, const engine::game_object& in_obj) {
  return drawn_under(in_frame, in_obj, drawn::kind::text);
}
bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w - 1.0f && b.x < a.x + a.w - 1.0f && a.y < b.y + b.h - 1.0f && b.y < a.y + a.h - 1.0f;
}
ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }

class battle_catchers : public e2e_support::composed_client_test {
 protected:
  const frame_record& paint() {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    EXPECT_TRUE(painter_->ready());
    return painter_->paint(app_);
  }
  static engine::vec2 screen_middle() {
    const engine::vec2 screen = engine::screen_size();
    return {screen.x / 2.0f, screen.y / 2.0f};
  }

  std::unique_ptr<test_support::offscreen_painter> painter_;
};

TEST_F(battle_catchers, a_tap_beside_an_open_tactic_list_closes_it_and_the_battle_goes_on_at_its_speed) {
  client::stage_play play(app_, STAGE, SEED, true);
  ASSERT_TRUE(run_until([] { return game_info_mgr::instance().is_game_ing() && in_hud("tactics_attack") != nullptr; },
                        MAX_FRAMES, 1));
  const float speed = app_.time_scale();
  ASSERT_TRUE(tap_until("tactics_attack", [] {
    const engine::game_object* contents = in_hud("tactics_sub");
    return contents != nullptr && contents->active_in_hierarchy();
  }, 120));
  settle(2);
  engine::game_object* list = in_hud("tactics_sub");
  ASSERT_NE(list, nullptr);
  EXPECT_LT(app_.time_scale(), speed) << "the open list slows the battle down";

  // Each choice reads light on a dark face of its own.
  const frame_record& open = paint();
  const std::vector<const drawn*> choices = texts_under(open, *list);
  EXPECT_GE(choices.size(), 2u);
  for (const drawn* choice : choices) {
    SCOPED_TRACE(choice->content);
    const drawn* face = ground_under(open, *choice);
    ASSERT_NE(face, nullptr) << "a choice drawn on nothing";
    EXPECT_GT(std::abs(lightness(choice->color) - lightness(face->color)), 100.0f)
        << "text " << lightness(choice->color) << " on a face of " << lightness(face->color);
  }

  // The battlefield's middle, beside the list at the bottom right.
  test_support::press_at(screen_middle(), tap_step());
  settle(2);
  EXPECT_TRUE(texts_under(paint(), *list).empty()) << "the list is still drawn after a tap beside it";
  EXPECT_FLOAT_EQ(app_.time_scale(), speed);

  // The speed choices show their previews clear of their buttons.
  ASSERT_TRUE(tap_until("speed_change", [] { return popups().is_show(index::GAME_SPEED); }, 120));
  ASSERT_TRUE(shown_and_settled(index::GAME_SPEED));
  const engine::game_object* speeds = shown_root(index::GAME_SPEED);
  const frame_record& shown = paint();
  for (const char* name : {"item_x2", "item_x3"}) {
    SCOPED_TRACE(name);
    const engine::game_object* previews = speeds->find_child(std::string(name) + "/unit_obj_transform");
    const auto* face = speeds->find_child(std::string(name) + "/btn_action")->get_component<engine::image>();
    ASSERT_TRUE(previews != nullptr && face != nullptr);
    const std::vector<const drawn*> faces = shown.of(face);
    ASSERT_FALSE(faces.empty());
    int figures = 0;
    for (const drawn* figure : drawn_under(shown, *previews, drawn::kind::figure)) {
      ++figures;
      EXPECT_FALSE(overlap(figure->box, faces.front()->box))
          << figure->content << " " << e2e_support::sweep::frect_text(figure->box) << " under its button "
          << e2e_support::sweep::frect_text(faces.front()->box);
    }
    EXPECT_EQ(figures, 2) << "a hero and a monster walk at the choice's speed";
  }
  EXPECT_TRUE(tap_until("btn_action", [] { return !popups().is_show(index::GAME_SPEED); }, 120, index::GAME_SPEED));
}

class auto_repeat_sleep : public battle_catchers {
 protected:
  // The stage select of stage 1 from the map, settled.
  bool to_the_stage_select() {
    if (!to_the_map()) return false;
    const ::testing::AssertionResult tapped = tap_node(STAGE);
    EXPECT_TRUE(tapped);
    return tapped && shown_and_settled(index::STAGE_SELECT);
  }
  // The stage select's auto-repeat list, opened by a tap on its selector; its entries.
  std::vector<engine::game_object*> open_auto_list() {
    engine::game_object* root = shown_root(index::STAGE_SELECT);
    engine::game_object* selector = root ? client::stage_play::find_descendant(root, "auto_select") : nullptr;
    engine::game_object* list = selector ? selector->find_child("sub") : nullptr;
    if (list == nullptr || !tap_until(*selector, [list] { return list->active_in_hierarchy(); }, 60)) return {};
    settle(2);
    std::vector<engine::game_object*> entries;
    for (engine::game_object* entry : list->find_child("contents")->children())
      if (entry->active_in_hierarchy()) entries.push_back(entry);
    return entries;
  }
};

TEST_F(auto_repeat_sleep, each_auto_repeat_choice_takes_its_own_tap_and_sleep_mode_covers_the_battle_until_two_taps) {
  ASSERT_TRUE(to_the_stage_select());
  battle_mgr& battle = battle_mgr::instance();
  // Each of the six choices, drawn apart from the others, is the one a tap on it picks; repeating the level is kept.
  const std::vector<game_enum::auto_type> order{game_enum::NEXT_NONE,
                                                game_enum::NEXT_LV_NEXT_STAGE_MOVE,
                                                game_enum::NEXT_LV_NEXT_STAGE_MOVE_WHEN_FAIL,
                                                game_enum::NEXT_STAGE_BRANCH_STOP,
                                                game_enum::NEXT_STAGE_BRANCH_MOVE,
                                                game_enum::NEXT_LV_LAST_LV_REPEAT};
  for (game_enum::auto_type wanted : order) {
    SCOPED_TRACE(static_cast<int>(wanted));
    const std::vector<engine::game_object*> entries = open_auto_list();
    ASSERT_EQ(entries.size(), 6u);
    std::vector<test_support::screen_box> boxes;
    for (const engine::game_object* entry : entries) {
      test_support::screen_box box;
      ASSERT_TRUE(test_support::screen_box_of(*entry, box));
      for (const test_support::screen_box& other : boxes)
        EXPECT_TRUE(box.bottom >= other.top - 1.0f || box.top <= other.bottom + 1.0f)
            << entry->name() << " " << test_support::box_text(box) << " overlaps " << test_support::box_text(other);
      boxes.push_back(box);
    }
    engine::game_object* entry = entries[static_cast<size_t>(wanted)];
    ASSERT_TRUE(tap(*entry));
    settle(2);
    EXPECT_EQ(battle.auto_type(), wanted);
    EXPECT_FALSE(entry->active_in_hierarchy()) << "a choice closes the list";
  }

  ASSERT_TRUE(tap_until("btn_start", [this] { return app_.scene_name() != "map"; }, 600, index::STAGE_SELECT));
  ASSERT_TRUE(run_until([] {
    const engine::game_object* button = in_hud("sleep_mode");
    return game_info_mgr::instance().is_game_ing() && button != nullptr && button->active_in_hierarchy();
  }, MAX_FRAMES, 1)) << "the sleep button is offered while the level repeats";
  ASSERT_TRUE(tap_until("sleep_mode", [&battle] { return battle.is_sleep_mode(); }, 120, index::NONE));
  settle(2);

  // The cover lies over the whole battle, its controls among them.
  const engine::game_object* speed = in_hud("speed_change");
  ASSERT_NE(speed, nullptr);
  const frame_record& asleep = paint();
  const std::vector<const drawn*> speed_caption = texts_under(asleep, *speed);
  ASSERT_FALSE(speed_caption.empty());
  const engine::vec2 screen = engine::screen_size();
  bool covered = false;
  for (const drawn* over : asleep.drawn_over(asleep.index_of(speed_caption.front()), speed_caption.front()->box))
    covered = covered || (over->color.a >= 200 && over->box.w >= screen.x - 1.0f && over->box.h >= screen.y - 1.0f);
  EXPECT_TRUE(covered) << "nothing covers the battle in sleep mode";

  // The first tap on the cover says how to leave; the second leaves.
  const engine::game_object* cover = engine::find(ns_scene_game::scene_game::ROOT_NAME)->find_child("obj_canvas_sleep");
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(texts_under(asleep, *cover).empty()) << "the hint shows before a tap";
  test_support::press_at(screen_middle(), tap_step());
  settle(2);
  EXPECT_TRUE(battle.is_sleep_mode()) << "one tap leaves sleep mode on";
  const std::vector<const drawn*> hint = texts_under(paint(), *cover);
  ASSERT_FALSE(hint.empty()) << "the first tap shows no hint";
  for (const drawn* line : hint) EXPECT_EQ(line->content.find("{0}"), std::string::npos) << line->content;
  test_support::press_at(screen_middle(), tap_step());
  settle(2);
  EXPECT_FALSE(battle.is_sleep_mode());
  const frame_record& awake = paint();
  const std::vector<const drawn*> caption_again = texts_under(awake, *speed);
  ASSERT_FALSE(caption_again.empty());
  for (const drawn* over : awake.drawn_over(awake.index_of(caption_again.front()), caption_again.front()->box))
    EXPECT_FALSE(over->box.w >= screen.x - 1.0f && over->color.a >= 200) << "the cover stays after two taps";
  battle.set_auto_type(game_enum::NEXT_NONE);
}

}  // namespace
