// The first road's guides drawn in a window over the popups they point
// into, against the devserver on loopback: at every step the talk, the
// mask around the hole and the arrow the step shows are drawn after (over)
// every screen, popup and the goods bar, and the tap through the mask's hole
// still reaches the control, so each guide plays to its end (the reward
// box's road from the clear result's box card too). And the story
// album draws the stories the player does not own grey.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "e2e/composed_client_fixture.h"
#include "e2e/tutorial_player.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "frame/tag_enum.h"
#include "goods/reward_box_key_info_mgr.h"
#include "stories/comics/story_album_lists.h"
#include "stories/comics/story_manage.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using index = ns_popup::popup_enum::index;
using ns_tutorial::tutorial_enum;
using ns_tutorial::tutorial_mgr;

constexpr int WIDTH = 1360;
constexpr int HEIGHT = 768;
// A step's mask fades in over 0.1 s: it is looked at once it has.
constexpr int MASK_FADE_FRAMES = 2;
// The composed client with a window open.
class windowed_client : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    composed_client_test::SetUp();
  }

  std::unique_ptr<engine::window::sdl_window> window_;
};

class guides_over_popups : public windowed_client {
 protected:
  void SetUp() override {
    windowed_client::SetUp();
    tutorial_mgr& tutorials = tutorial_mgr::instance();
    on_talk_ = tutorials.event_talk_show.connect(
        [this](const std::string&, tutorial_enum::msg_dir, const std::string&, const engine::sprite_ptr&, bool) {
          look_at_talk_ = 0;
        });
    on_guide_ = tutorials.event_guide_show.connect([this](float, float) { look_at_arrow_ = MASK_FADE_FRAMES; });
    on_mask_ = tutorials.event_mask_set.connect([this](float in_x, float in_y, float in_w, float in_h, float in_to, float, float) {
      if ((in_x > 0.0f || in_y > 0.0f || in_w > 0.0f || in_h > 0.0f) && in_to > 0.0f) look_at_mask_ = MASK_FADE_FRAMES;
    });
    player_.look_at_masks([this]() -> const engine::window::frame_record& {
      window_->paint(app_);
      return window_->record();
    });
  }
  void TearDown() override {
    EXPECT_EQ(player_.mask_faults(), std::vector<std::string>{});
    on_talk_ = {};
    on_guide_ = {};
    on_mask_ = {};
    composed_client_test::TearDown();
  }

  // One frame; then what a step asked the overlay to show, once it shows, is
  // looked for in the frame's drawing.
  void frame() {
    lib_network::http_connect::instance().client().wait(1);
    app_.step(FRAME);
    const bool talk = look_at_talk_ == 0, arrow = look_at_arrow_ == 0, mask = look_at_mask_ == 0;
    for (int* countdown : {&look_at_talk_, &look_at_arrow_, &look_at_mask_})
      if (*countdown >= 0) --*countdown;
    if (talk || arrow || mask) expect_drawn_over_everything(talk, arrow, mask);
  }

  // The overlay's parts that show are drawn after every graphic outside the
  // overlay, except the common popups' and toasts' layers above it.
  void expect_drawn_over_everything(bool in_talk, bool in_arrow, bool in_mask) {
    const tutorial_mgr& tutorials = tutorial_mgr::instance();
    SCOPED_TRACE("tutorial " + std::to_string(tutorials.current_type()) + " step " +
                 std::to_string(tutorials.current_step()));
    ++looks_;
    window_->paint(app_);
    const engine::game_object* overlay = engine::find_with_tag(tag_enum::TUTORIAL);
    ASSERT_NE(overlay, nullptr);
    const engine::game_object* common = engine::find_with_tag(tag_enum::POPUP_COMMON);
    const engine::game_object* notice = engine::find_with_tag(tag_enum::NOTICE);
    const auto& painted = window_->record().items;
    int last_below = -1;
    for (size_t i = 0; i < painted.size(); ++i) {
      if (painted[i].source == nullptr) continue;  // a button's frame: its image is counted
      const engine::game_object* obj = painted[i].source->owner();
      if (!is_under(obj, overlay) && !is_under(obj, common) && !is_under(obj, notice)) last_below = static_cast<int>(i);
    }
    popups_under_guides_ += ns_popup::popup_mgr::instance().is_show_anything();
    const auto expect_over = [&](const engine::game_object* in_part, const char* in_what) {
      ASSERT_NE(in_part, nullptr) << in_what;
      const int at = painted_index(*window_, *in_part);
      EXPECT_GT(at, last_below) << in_what << " is not drawn over the screens and popups";
    };
    if (in_talk) {
      const engine::game_object* shown = nullptr;
      for (const char* side : {"talk_left", "talk_right"}) {
        const engine::game_object* bubble = find_in(overlay, side);
        if (bubble && bubble->active_in_hierarchy()) shown = bubble->find_child("desc");
      }
      expect_over(shown, "the talk");
    }
    if (in_arrow) expect_over(find_in(overlay, "arrow"), "the arrow");
    if (in_mask) {
      const engine::game_object* mask = find_in(overlay, "mask");
      ASSERT_NE(mask, nullptr);
      int drawn = 0;
      for (const engine::game_object* panel : mask->children())
        if (panel->active_in_hierarchy()) {
          expect_over(panel, panel->name().c_str());
          ++drawn;
        }
      EXPECT_GT(drawn, 0) << "no mask panel shows";
    }
  }
  static const engine::game_object* find_in(const engine::game_object* in_root, std::string_view in_name) {
    if (in_root == nullptr) return nullptr;
    for (const engine::game_object* child : in_root->children()) {
      if (child->name() == in_name) return child;
      if (const engine::game_object* deeper = find_in(child, in_name)) return deeper;
    }
    return nullptr;
  }
  bool play(tutorial_enum::index in_index) {
    const bool ended = player_.play(in_index, 60 * 90);
    EXPECT_GT(looks_, 0);
    return ended;
  }

  e2e_support::tutorial_player player_{[this] { frame(); }};
  int look_at_talk_ = -1, look_at_arrow_ = -1, look_at_mask_ = -1;
  int looks_ = 0;
  int popups_under_guides_ = 0;
  subscription on_talk_, on_guide_, on_mask_;
};

TEST_F(guides_over_popups, the_hero_pick_guides_show_over_the_hero_screens_and_their_taps_go_through) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::HERO_PICK}));
  ASSERT_TRUE(to_the_map_with_its_guide());
  ASSERT_TRUE(run_until([] { return e2e_support::tutorial_player::playing(tutorial_enum::HERO_PICK); }, 600, 1));
  ASSERT_TRUE(play(tutorial_enum::HERO_PICK));
  EXPECT_GE(player_.last_step(), 18) << "the road ends at the hero screen's close button";
  EXPECT_GT(popups_under_guides_, 0);
}

TEST_F(guides_over_popups, the_easy_level_talk_shows_over_the_stage_select) {
  ASSERT_TRUE(script_unfinished({tutorial_enum::LEVEL_EASY}));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_node(52));
  ASSERT_TRUE(run_until([] { return e2e_support::tutorial_player::playing(tutorial_enum::LEVEL_EASY); }, 600, 1));
  ASSERT_TRUE(play(tutorial_enum::LEVEL_EASY));
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(index::STAGE_SELECT));
  EXPECT_GT(popups_under_guides_, 0);
}

// The next stage's guide over the clear result, reached as a new player
// reaches it: stage 0 never cleared, its node and the stage select's start
// tapped, the battle won at its first level, the flip's cards tapped.
TEST_F(guides_over_popups, the_next_stage_guide_shows_over_the_clear_result_of_stage_0) {
  std::string unfinished = FINISHED_TUTORIALS;
  unfinished.replace(unfinished.find("|10|"), 4, "|");
  ASSERT_TRUE(script_basic_info({{FINISHED_TUTORIALS, unfinished}, {"|end|0|12|11|40|", "|end|0|1|1|-1|"}}));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(win_stage_until_playing(0, tutorial_enum::NEXT_STAGE));
  EXPECT_TRUE(ns_popup::popup_mgr::instance().is_show(index::GAME_RESULT_CLEAR));
  ASSERT_TRUE(play(tutorial_enum::NEXT_STAGE));
  EXPECT_EQ(player_.last_step(), 2);
  EXPECT_GT(popups_under_guides_, 0);
}

// The reward box's guide over the clear result, for a player holding the
// box's key: stage 0 won by a full party, its level's reward a box, the
// guide points at the box's card; the tap on the card moves it on to the
// box's open button, and it plays to its end.
TEST_F(guides_over_popups, the_reward_box_guide_goes_from_the_clear_results_box_card_to_its_end) {
  std::string unfinished = FINISHED_TUTORIALS;
  unfinished.replace(unfinished.find("|16|"), 4, "|");
  // Stage 0 at level 3 with only its first level's reward taken: level 3's reward is the box.
  ASSERT_TRUE(script_basic_info({{FINISHED_TUTORIALS, unfinished},
                                 {STAGE_PARTY, FULL_STAGE_PARTY},
                                 {"|end|0|12|11|40|", "|end|0|3|2|-1|"},
                                 {"|end|0|0|0|1|0|2|0|3|end|", "|end|0|0|end|"}}));
  ASSERT_TRUE(to_the_map());
  ns_reward_box_key::reward_box_key_info_mgr::instance().set_item(ns_reward_box_key::reward_box_key_enum::D, 1);
  ASSERT_TRUE(server_->apply("goods_add2_req", {{"type", "12"}, {"idx", "0"}, {"value", "1"}}));
  ASSERT_TRUE(win_stage_until_playing(0, tutorial_enum::REWARD_BOX));
  ASSERT_TRUE(ns_popup::popup_mgr::instance().is_show(index::GAME_RESULT_CLEAR));
  ASSERT_TRUE(play(tutorial_enum::REWARD_BOX)) << "the guide stopped at step " << player_.last_step();
  const auto pointed = [&](tutorial_enum::state::value in_state) {
    return std::any_of(player_.finds().begin(), player_.finds().end(), [&](const auto& f) { return f.first == in_state; });
  };
  EXPECT_TRUE(pointed(tutorial_enum::state::FIND_RESULT_REWARD_PIC));
  EXPECT_TRUE(pointed(tutorial_enum::state::FIND_REWARD_BOX_OPEN_BTN)) << "the box card's tap did not move the guide on";
  EXPECT_GE(player_.last_step(), 12) << "the guide ends at the clear result's next-stage button";
}

// The album's owned and unowned stories: an unowned one's picture is drawn
// in greys only, an owned one's in its colours.
TEST_F(windowed_client, the_album_draws_unowned_stories_grey) {
  ASSERT_TRUE(script_basic_info("|33|38|39|40|41|42|44|45|46|end|", "|33|45|end|"));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap("btn_story"));
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  ASSERT_TRUE(run_until([&popups] { return popups.is_show(index::STORY_MANAGE); }, 300, 1));
  settle(30);
  engine::game_object* contents = popups.get_item(index::STORY_MANAGE)->owner()->find_child("contents");
  ASSERT_TRUE(tap("item_varo", contents->find_child("tab")));
  settle(10);
  auto* varo = contents->find_child("varo")->find_child("list")->get_component<ns_story::varo::list>();
  ASSERT_NE(varo, nullptr);
  // Event 01 (row 1) is owned, Event 02 (row 4) is not.
  for (const auto& [row, grey] : {std::pair{1, false}, std::pair{4, true}}) {
    SCOPED_TRACE(row);
    varo->ScrollTo(row);
    varo->ViewUpdate(true);
    settle(2);
    const ns_story::album_item* item = varo->GetItemType(row);
    ASSERT_NE(item, nullptr);
    window_->paint(app_);
    const int at = painted_index(*window_, *item->img_pic()->owner());
    ASSERT_GE(at, 0) << "the picture is not drawn";
    const SDL_FRect box = painted_box(*window_, at);
    const frame_pixels frame = read_frame(window_->renderer());
    int coloured = 0, seen = 0;
    for (int y = static_cast<int>(box.y) + 2; y < static_cast<int>(box.y + box.h) - 2; y += 3)
      for (int x = static_cast<int>(box.x) + 2; x < static_cast<int>(box.x + box.w) - 2; x += 3) {
        const SDL_Color c = frame.at({x, y});
        ++seen;
        coloured += std::max({std::abs(c.r - c.g), std::abs(c.g - c.b), std::abs(c.r - c.b)}) > 8;
      }
    ASSERT_GT(seen, 20);
    if (grey)
      EXPECT_EQ(coloured, 0);
    else
      EXPECT_GT(coloured, seen / 4);
  }
}

}  // namespace
}  // namespace window_test
