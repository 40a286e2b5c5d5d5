// The arena's, the tower's, the dungeons' and the dark eye's screens drawn
// in a window, reached by taps on the world map of the composed client
// against the devserver on loopback: the info tab of a dungeon and of a dark
// eye stage reads its name line and its text apart, neither over the battle
// type's icon; their enemy lists and the dark eye's reward tiers start at
// their tops and bring their last entries into view by the wheel and by a
// drag, the tiers' close button on their panel; and my ranking record's
// party toggle says, in its own caption, what a press does next.
// The PNGs stay in the build folder for a look.
#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/dark_eye/dark_eye_mgr.h"
#include "arena/dark_eye/screens/dark_eye_reward_standard.h"
#include "arena/dungeon/screens/dungeon_select_list.h"
#include "arena/screens/arena_screen_text.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/scene_enum.h"
#include "painted_checks.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "world_map/enemy_list_view.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

constexpr int32_t BOSS_STAGE = 5;
constexpr int32_t FIRST_STAGE = 1;

class challenge_screens : public painted_client_test {
 public:
  using painted_client_test::painted;
  using painted_client_test::settle;
  using painted_client_test::tap;
  using painted_client_test::box_of;
  using painted_client_test::shown_root;

  // The select of a dungeon or a dark eye stage, from its node on the map.
  ::testing::AssertionResult open_select(index in_popup) {
    const int32_t stage = in_popup == index::DUNGEON_SELECT  ? BOSS_STAGE
                          : in_popup == index::STAGE_SELECT ? FIRST_STAGE
                                                            : ns_dark_eye::dark_eye_mgr::instance().get_stage_index(
                                                                  ns_scene::scene_enum::DARK_EYE_STAR_STONE);
    if (::testing::AssertionResult tapped = tap_node(stage); !tapped) return tapped;
    if (!shown_and_settled(in_popup)) return ::testing::AssertionFailure() << "the select does not open";
    settle(90);  // its refresh request and the half second after it
    return ::testing::AssertionSuccess();
  }
  // The first entry's rectangle stands at the view's top left.
  template <class List>
  ::testing::AssertionResult starts_at_top_left(const List& in_list) {
    const auto* first = in_list.GetItemType(0);
    if (first == nullptr) return ::testing::AssertionFailure() << "no first entry";
    const SDL_FRect view = box_of(*in_list.owner()), box = box_of(*first->owner());
    if (std::abs(box.x - view.x) <= 1.0f && std::abs(box.y - view.y) <= 1.0f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the first entry stands at " << box.x - view.x << "," << box.y - view.y
                                         << " from the view's top left";
  }
  // Whether the list's entry has a rectangle wholly inside the view.
  template <class List>
  bool in_view(const List& in_list, int in_index) {
    const auto* entry = in_list.GetItemType(in_index);
    if (entry == nullptr || !entry->owner()->active_in_hierarchy()) return false;
    const SDL_FRect view = box_of(*in_list.owner()), box = box_of(*entry->owner());
    return box.x >= view.x - 1.0f && box.y >= view.y - 1.0f && box.x + box.w <= view.x + view.w + 1.0f &&
           box.y + box.h <= view.y + view.h + 1.0f;
  }
  template <class List>
  bool last_in_view(const List& in_list) {
    return in_view(in_list, in_list.data_count() - 1);
  }
  // The wheel over the view, a notch a frame towards the later entries, until the last one shows.
  template <class List>
  bool wheel_to_last(const List& in_list) {
    const SDL_FRect view = box_of(*in_list.owner());
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<int>(view.x + view.w / 2.0f);
    move.motion.y = static_cast<int>(view.y + view.h / 2.0f);
    SDL_PushEvent(&move);
    for (int notch = 0; notch < 60 && !last_in_view(in_list); ++notch) {
      push_wheel(-1.0f);
      window_->pump_events();
      settle(1);
    }
    settle(30);
    return last_in_view(in_list);
  }
  // Drags across the view, as a finger pulls the later entries in (or the
  // earlier ones back), until the entry shows.
  template <class List>
  bool drag_to(const List& in_list, int in_index, bool in_horizontal) {
    const SDL_FRect view = box_of(*in_list.owner());
    const engine::vec2 middle{view.x + view.w / 2.0f, static_cast<float>(HEIGHT) - (view.y + view.h / 2.0f)};
    engine::vec2 pull = in_horizontal ? engine::vec2{view.w * 0.4f, 0.0f} : engine::vec2{0.0f, -view.h * 0.4f};
    if (in_index == 0) pull = {-pull.x, -pull.y};
    for (int pulls = 0; pulls < 10 && !in_view(in_list, in_index); ++pulls) {
      drag(*window_, app_, {middle.x + pull.x, middle.y + pull.y}, {middle.x - pull.x, middle.y - pull.y}, HEIGHT, FRAME);
      settle(30);
    }
    return in_view(in_list, in_index);
  }
};

// The shown select's info tab: its name line beside the battle type's icon
// and its text below them, each drawn apart from the others and covered by
// nothing; the player's cards drawn clear of the tab row.
void check_info(challenge_screens& io_test, index in_popup, const std::string& in_png) {
  engine::game_object* btm = challenge_screens::shown_root(in_popup)->find_child("contents/stage/btm");
  ASSERT_NE(btm, nullptr);
  const engine::game_object* info = btm->find_child("info");
  const frame_record& shown = io_test.painted(in_png + "_info.png");
  const auto* name = info->find_child("stage_lv/txt")->get_component<engine::text>();
  const auto* text = info->find_child("stage_info/txt")->get_component<engine::text>();
  ASSERT_FALSE(name->get_text().empty());
  ASSERT_FALSE(text->get_text().empty());
  EXPECT_TRUE(drawn_readable(shown, *name));
  const std::vector<const drawn*> icon = shown.of(info->find_child("stage_lv/img_battle_type")->get_component<engine::image>());
  ASSERT_EQ(icon.size(), 1u) << "the battle type's icon is drawn";
  const std::vector<const drawn*> name_runs = shown.of(name);
  ASSERT_EQ(name_runs.size(), 1u);
  std::vector<const drawn*> runs = shown.of(text);
  ASSERT_FALSE(runs.empty());
  for (const drawn* run : runs) {
    EXPECT_TRUE(uncovered(shown, *run));
    EXPECT_FALSE(boxes_overlap(run->box, name_runs[0]->box)) << "\"" << run->content << "\" lies on the name line";
  }
  runs.push_back(name_runs[0]);
  for (const drawn* run : runs)
    EXPECT_FALSE(boxes_overlap(run->box, icon[0]->box)) << "\"" << run->content << "\" lies on the icon";
  // The icon leads the name line: on its line, at its left.
  const SDL_FRect& line = name_runs[0]->box;
  EXPECT_LE(icon[0]->box.x + icon[0]->box.w, line.x + 1.0f) << "the icon stands right of the name";
  EXPECT_LT(line.x - (icon[0]->box.x + icon[0]->box.w), 20.0f) << "the name stands far from its icon";
  EXPECT_TRUE(icon[0]->box.y < line.y + line.h && line.y < icon[0]->box.y + icon[0]->box.h)
      << "the icon at y " << icon[0]->box.y << " stands off the name line at y " << line.y;
  EXPECT_TRUE(within(icon[0]->box, challenge_screens::box_of(*info)));

  bool cards_drawn = false;
  EXPECT_TRUE(drawn_clear_of(shown, *challenge_screens::shown_root(in_popup)->find_child("contents/stage/mid/card"),
                             challenge_screens::box_of(*btm->find_child("tab")), cards_drawn));
  EXPECT_TRUE(cards_drawn) << "the player's cards are drawn";
}

// The info tab (check_info); the enemy tab's list from its top left to its
// last entry by the wheel, and back to its start and on by a drag.
void check_info_and_enemies(challenge_screens& io_test, index in_popup, const std::string& in_png) {
  ASSERT_TRUE(io_test.open_select(in_popup));
  check_info(io_test, in_popup, in_png);
  if (::testing::Test::HasFatalFailure()) return;
  engine::game_object* btm = challenge_screens::shown_root(in_popup)->find_child("contents/stage/btm");

  ASSERT_TRUE(io_test.tap("item_enemy", btm));
  io_test.settle(10);
  io_test.painted(in_png + "_enemy.png");
  const auto* enemies = btm->find_child("enemy/list")->get_component<map::stage_select::stage::enemy::list>();
  ASSERT_NE(enemies, nullptr);
  ASSERT_GT(enemies->data_count(), 0);
  EXPECT_TRUE(io_test.starts_at_top_left(*enemies));
  // More enemies than the view holds: the wheel brings the last in, a drag the first back and the last again.
  if (!io_test.last_in_view(*enemies)) {
    EXPECT_TRUE(io_test.wheel_to_last(*enemies));
    EXPECT_TRUE(io_test.drag_to(*enemies, 0, true));
    EXPECT_TRUE(io_test.drag_to(*enemies, enemies->data_count() - 1, true));
  }
}

TEST_F(challenge_screens, a_dungeon_s_info_reads_its_lines_apart_and_its_enemies_start_at_the_top) {
  ASSERT_TRUE(to_the_map());
  check_info_and_enemies(*this, index::DUNGEON_SELECT, "dungeon");
}

// The stage select's info and enemies as the dungeon's; its rewards read
// on a dark ground inside the panel, each uncovered, the preview's ground
// picture filling the preview behind the teams.
TEST_F(challenge_screens, a_stage_s_info_reads_its_lines_apart_and_its_rewards_and_enemies_on_their_panel) {
  ASSERT_TRUE(to_the_map());
  check_info_and_enemies(*this, index::STAGE_SELECT, "stage");
  if (HasFatalFailure()) return;
  engine::game_object* root = shown_root(index::STAGE_SELECT);
  engine::game_object* btm = root->find_child("contents/stage/btm");
  ASSERT_TRUE(tap("item_reward", btm));
  settle(10);
  const frame_record& shown = painted("stage_reward.png");
  const engine::game_object* list = btm->find_child("reward/list");
  const std::vector<const drawn*> ground = shown.of(list->get_component<engine::image>());
  ASSERT_EQ(ground.size(), 1u);
  EXPECT_TRUE(ground[0]->color.r < 128 && ground[0]->color.g < 128 && ground[0]->color.b < 128) << "a light list ground";
  const SDL_FRect panel = box_of(*root->find_child(ns_popup::PANEL_NAME));
  int texts = 0;
  for (const drawn& d : shown.items) {
    if (d.what != drawn::kind::text || d.source == nullptr || !is_under(d.source->owner(), list)) continue;
    ++texts;
    EXPECT_TRUE(within(d.box, panel)) << "\"" << d.content << "\" leaves the panel";
    EXPECT_TRUE(uncovered(shown, d));
  }
  EXPECT_GT(texts, 0) << "the rewards read nothing";
  // The backdrop's pictures fill the preview: the sky over the field, under the teams.
  const engine::game_object* preview = root->find_child("contents/stage/mid/overview");
  const SDL_FRect preview_box = box_of(*preview);
  float covered = 0.0f;
  for (const char* part : {"bg", "field"})
    for (const drawn& d : shown.items)
      if (d.source != nullptr && is_under(d.source->owner(), preview->find_child(part)) && within(d.box, preview_box))
        covered += d.box.w * d.box.h;
  EXPECT_GT(covered, 0.9f * preview_box.w * preview_box.h) << "the ground pictures leave the preview bare";
}

// The dungeon's and the dark eye's previews as tall as the stage select's:
// the dark eye's sky over its field, each a band of its own; the slime
// dungeon (whose definition gives its preview no field picture) its sky,
// and its Giant Slime inside the preview, standing below the sky's band.
TEST_F(challenge_screens, the_dungeon_and_dark_eye_previews_hold_their_sky_field_and_figures) {
  ASSERT_TRUE(to_the_map());
  for (const index each : {index::DUNGEON_SELECT, index::DARK_EYE_SELECT}) {
    SCOPED_TRACE(static_cast<int>(each));
    const bool is_dungeon = each == index::DUNGEON_SELECT;
    ASSERT_TRUE(open_select(each));
    engine::game_object* root = shown_root(each);
    if (is_dungeon) {
      const ns_dungeon::select::item* slime = nullptr;
      for (const auto* row : root->get_components_in_children<ns_dungeon::select::item>())
        if (row->scene_index() == ns_scene::scene_enum::DUNGEON_SLIME) slime = row;
      ASSERT_NE(slime, nullptr) << "no slime dungeon row";
      ASSERT_TRUE(tap(*slime->owner()));
      settle(90);
    }
    const engine::game_object* preview = root->find_child("contents/stage/mid/overview");
    ASSERT_NE(preview, nullptr);
    const frame_record& shown = painted(is_dungeon ? "dungeon_preview" : "dark_eye_preview");
    const SDL_FRect box = box_of(*preview);
    EXPECT_GE(box.h, 200.0f) << "a thin preview";
    // The lowest foot of each band drawn inside the preview; 0 for none.
    const auto band_foot = [&](const char* in_part) {
      float foot = 0.0f;
      for (const drawn& d : shown.items)
        if (d.source != nullptr && is_under(d.source->owner(), preview->find_child(in_part)) && within(d.box, box) &&
            d.box.h > 0.3f * box.h)
          foot = std::max(foot, d.box.y + d.box.h);
      return foot;
    };
    const float sky_foot = band_foot("bg");
    EXPECT_GT(sky_foot, 0.0f) << "no sky drawn";
    if (!is_dungeon) {
      EXPECT_GT(band_foot("field"), sky_foot) << "no field drawn under the sky";
    }
    int figures = 0;
    EXPECT_TRUE(figures_inside(shown, *preview, HEIGHT, figures));
    if (!is_dungeon) continue;
    EXPECT_GT(figures, 0) << "no figure stands on the preview";
    for (const drawn& d : shown.items) {
      if (d.what != drawn::kind::figure || !is_under(d.object, preview->find_child("land"))) continue;
      EXPECT_GT(d.box.y + d.box.h, sky_foot) << "a figure's feet in the sky";
    }
    ns_popup::popup_mgr::instance().remove_item(ns_popup::popup_mgr::instance().index_list());
    settle(30);
  }
}

TEST_F(challenge_screens, a_dark_eye_stage_s_info_reads_its_lines_apart_and_its_enemies_start_at_the_top) {
  ASSERT_TRUE(to_the_map());
  check_info_and_enemies(*this, index::DARK_EYE_SELECT, "dark_eye");
}

// The tower's select builds its info tab as the stage select does: the name
// line beside the battle type's icon, the floor text under both.
TEST_F(challenge_screens, the_tower_s_info_reads_its_name_beside_its_battle_type_and_its_text_below) {
  // Stage 4 cleared, which the tower's stage follows.
  ASSERT_TRUE(script_basic_info("|0|12|11|40|1|1|1|-1|end|", "|0|12|11|40|1|1|1|-1|4|3|2|-1|end|"));
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_until("btn_infinity_tower", [] { return is_show(index::INFINITY_TOWER_SELECT); }, 300));
  ASSERT_TRUE(shown_and_settled(index::INFINITY_TOWER_SELECT));
  settle(90);  // the floors' answer and the half second after it
  check_info(*this, index::INFINITY_TOWER_SELECT, "tower");
}

// The ten reward tiers from the view's top, the last brought into view by
// the wheel and, after a fresh opening, by a drag; the close button on the panel closes it.
TEST_F(challenge_screens, the_dark_eye_reward_tiers_start_at_the_top_scroll_to_the_last_and_close_on_their_panel) {
  ASSERT_TRUE(to_the_map());
  for (const bool by_wheel : {true, false}) {
    SCOPED_TRACE(by_wheel ? "the wheel" : "a drag");
    ASSERT_TRUE(open_select(index::DARK_EYE_SELECT) || ns_popup::popup_mgr::instance().is_show(index::DARK_EYE_SELECT));
    ASSERT_TRUE(tap(index::DARK_EYE_SELECT, "btn_reward_standard"));
    ASSERT_TRUE(shown_and_settled(index::DARK_EYE_REWARD_STANDARD));
    settle(10);
    engine::game_object* root = shown_root(index::DARK_EYE_REWARD_STANDARD);
    const frame_record& shown = painted(by_wheel ? "dark_eye_reward_standard.png" : "dark_eye_reward_standard_2.png");
    const auto* tiers = root->find_child("list")->get_component<ns_dark_eye::reward_standard::list>();
    ASSERT_EQ(tiers->data_count(), 10);
    EXPECT_TRUE(starts_at_top_left(*tiers));
    const SDL_FRect panel = box_of(*root->find_child(ns_popup::PANEL_NAME));
    for (const char* part : {"list", "btn_close"}) {
      const SDL_FRect box = box_of(*root->find_child(part));
      EXPECT_TRUE(box.x >= panel.x - 1.0f && box.y >= panel.y - 1.0f && box.x + box.w <= panel.x + panel.w + 1.0f &&
                  box.y + box.h <= panel.y + panel.h + 1.0f)
          << part << " at " << box.x << "," << box.y << " " << box.w << "x" << box.h << " leaves the panel";
    }
    EXPECT_FALSE(last_in_view(*tiers)) << "all ten tiers show at once: nothing to scroll";
    EXPECT_EQ(read_in(shown, box_of(*root->find_child("btn_close"))), "X");
    EXPECT_TRUE(by_wheel ? wheel_to_last(*tiers) : drag_to(*tiers, tiers->data_count() - 1, false));
    ASSERT_TRUE(tap(index::DARK_EYE_REWARD_STANDARD, "btn_close"));
    ASSERT_TRUE(run_until([] { return !ns_popup::popup_mgr::instance().is_show(index::DARK_EYE_REWARD_STANDARD); }, 120, 1));
  }
}

// The arena's stage panel: my cards stand above its sub-tabs, none reaching down over them.
TEST_F(challenge_screens, the_arena_s_card_row_stands_clear_of_its_sub_tabs) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap("btn_pvp"));
  ASSERT_TRUE(shown_and_settled(index::PVP_BASIC_SELECT));
  settle(120);
  const engine::game_object* stage = shown_root(index::PVP_BASIC_SELECT)->find_child("contents/stage");
  ASSERT_NE(stage, nullptr);
  const frame_record& shown = painted("arena_stage");
  bool cards_drawn = false;
  EXPECT_TRUE(drawn_clear_of(shown, *stage->find_child("mid/card"), box_of(*stage->find_child("btm/tab")), cards_drawn));
  EXPECT_TRUE(cards_drawn) << "the player's cards are drawn";
}

// My record's toggle shows its party state as its own caption, one phrase
// that names what a press does, and a press turns it to the other.
TEST_F(challenge_screens, my_arena_record_s_party_toggle_reads_what_a_press_does_in_its_own_caption) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap("btn_pvp"));
  ASSERT_TRUE(shown_and_settled(index::PVP_BASIC_SELECT));
  settle(120);
  ASSERT_TRUE(tap(index::PVP_BASIC_SELECT, "item_ranking"));
  settle(60);
  engine::game_object* toggle = shown_root(index::PVP_BASIC_SELECT)->find_child("contents/ranking/my_record/btn_party_state");
  ASSERT_NE(toggle, nullptr);
  const auto* caption = toggle->find_child("txt")->get_component<engine::text>();
  for (const char* key : {"PARTY_INFO_HIDDEN", "PARTY_INFO_SHOW"}) {
    const frame_record& shown = painted(std::string("arena_ranking_") + key + ".png");
    EXPECT_EQ(read_in(shown, box_of(*toggle)), ns_pvp_basic::text_of(key));
    EXPECT_EQ(caption->get_text(), ns_pvp_basic::text_of(key)) << "the toggle's own caption";
    EXPECT_TRUE(drawn_readable(shown, *caption));
    ASSERT_TRUE(tap(*toggle));
    settle(10);
  }
}

}  // namespace
}  // namespace window_test
