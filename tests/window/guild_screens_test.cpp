// The guild war's screens drawn in a window, reached by taps on the guild
// map of the composed client against the devserver on loopback (the player
// holds region 0, with its defence and a reward to take): the region
// popup's preview is filled by its sky and field, its name line stands
// at the left, its reward shows its value beside its icon, its sub-tabs read their
// captions with nothing over them and its card row stands clear of them; a
// row of the my-region list reads its title above its defence heroes; the
// overview's teams stand on their staircase from the panel's top left; the
// map's filter stands clear of its goods counters. The PNGs stay in the build folder for a look.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "guild/screens/guild_overview.h"
#include "guild/screens/my_region_list.h"
#include "painted_checks.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "ui/tab_abstract.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

constexpr int32_t MY_REGION = 0;

class guild_screens : public painted_client_test {
 protected:
  void SetUp() override {
    painted_client_test::SetUp();
    ASSERT_TRUE(to_the_guild_map());
  }
  // The guild menu's button, tapped, and the popup it opens let settle.
  void open_with(const char* in_button, index in_popup) {
    ASSERT_TRUE(tap(in_button)) << in_button;
    ASSERT_TRUE(shown_and_settled(in_popup)) << in_button;
    settle(30);
  }
};

TEST_F(guild_screens, the_region_popup_reads_its_reward_and_sub_tabs_and_its_card_row_clears_them) {
  ASSERT_TRUE(tap_node(MY_REGION));
  ASSERT_TRUE(shown_and_settled(index::GUILD_SELECT));
  settle(30);
  const engine::game_object* panel = shown_root(index::GUILD_SELECT)->find_child("contents/stage");
  ASSERT_NE(panel, nullptr);
  const frame_record& shown = painted("guild_select.png");

  const engine::game_object* reward = panel->find_child("mid/btn_reward_take");
  ASSERT_TRUE(reward->active_in_hierarchy()) << "the player's own region has a reward to take";
  EXPECT_TRUE(shown_beside(shown, *reward->find_child("txt")->get_component<engine::text>(),
                           reward->find_child("img_goods")->get_component<engine::image>()));

  const engine::game_object* tabs = panel->find_child("btm/tab");
  int captions = 0;
  for (const engine::game_object* tab : tabs->children()) {
    if (!tab->active_in_hierarchy() || tab->get_component<tab_abstract>() == nullptr) continue;
    const auto* caption = tab->find_child("txt")->get_component<engine::text>();
    ASSERT_FALSE(caption->get_text().empty()) << tab->name();
    EXPECT_TRUE(drawn_readable(shown, *caption)) << tab->name();
    ++captions;
  }
  EXPECT_EQ(captions, 7) << "an owned region shows its defenders' tab, not its enemies'";

  // The preview's sky and field fill it together, as the stage select's do.
  const SDL_FRect preview = box_of(*panel->find_child("mid/overview"));
  float left = preview.x + preview.w, top = preview.y + preview.h, right = preview.x, bottom = preview.y;
  for (const drawn& d : shown.items) {
    if (!d.source || !(is_under(d.source->owner(), panel->find_child("mid/overview/bg")) ||
                       is_under(d.source->owner(), panel->find_child("mid/overview/field"))))
      continue;
    left = std::min(left, d.box.x);
    top = std::min(top, d.box.y);
    right = std::max(right, d.box.x + d.box.w);
    bottom = std::max(bottom, d.box.y + d.box.h);
  }
  EXPECT_TRUE(std::abs(left - preview.x) < 2.0f && std::abs(top - preview.y) < 2.0f &&
              std::abs(right - (preview.x + preview.w)) < 2.0f && std::abs(bottom - (preview.y + preview.h)) < 2.0f)
      << "sky and field drawn over " << left << "," << top << " .. " << right << "," << bottom << ", the preview at "
      << box_text(preview);
  // The defenders and the defence objects the player's own region shows stand inside the preview.
  int figures = 0;
  EXPECT_TRUE(figures_inside(shown, *panel->find_child("mid/overview"), HEIGHT, figures));
  EXPECT_GE(figures, 4) << "the four defence objects at least";
  // The name line starts at the left, beside its battle type icon, as in the stage select.
  const engine::game_object* name_line = panel->find_child("btm/info/stage_lv");
  const std::vector<const drawn*> name = shown.of(name_line->find_child("txt")->get_component<engine::text>());
  ASSERT_EQ(name.size(), 1u) << "the region's name is drawn";
  EXPECT_LT(name[0]->box.x - box_of(*name_line).x, 80.0f) << "the name at " << box_text(name[0]->box);

  bool card_drawn = false;
  EXPECT_TRUE(drawn_clear_of(shown, *panel->find_child("mid/card"), box_of(*tabs), card_drawn));
  EXPECT_TRUE(card_drawn) << "the region's defence card is drawn";

  // The card's face: its level read once; its type image and the type icon
  // over it one square on the card, none standing apart.
  const engine::game_object* front = panel->find_child("mid/card/card_item/contents/front");
  ASSERT_NE(front, nullptr);
  const SDL_FRect card = box_of(*front->find_child("img_bg"));
  const engine::game_object* icon_anchor = front->find_child("type_transform");
  int levels = 0;
  std::vector<SDL_FRect> squares;
  for (const drawn& d : shown.items) {
    if (!d.source || !is_under(d.source->owner(), front)) continue;
    if (d.what == drawn::kind::text) levels += static_cast<int>(d.content.find("+1") != std::string::npos);
    else if (d.source->owner()->name() == "img_type" || is_under(d.source->owner(), icon_anchor)) squares.push_back(d.box);
  }
  EXPECT_EQ(levels, 1) << "the card's level \"+1\" drawn once";
  ASSERT_EQ(squares.size(), 2u) << "the type image and its icon";
  for (const SDL_FRect& square : squares) {
    EXPECT_TRUE(within(square, card)) << "a type square at " << box_text(square) << " off the card at " << box_text(card);
    EXPECT_TRUE(within(square, squares.front()) && within(squares.front(), square))
        << "a type square at " << box_text(square) << " beside the one at " << box_text(squares.front());
  }
}

// The goods counters a popup shows over the guild map hold the top right
// corner; the map's filter box stands clear of them.
TEST_F(guild_screens, the_maps_filter_stands_clear_of_its_goods_counters) {
  ASSERT_TRUE(tap_node(MY_REGION));
  ASSERT_TRUE(shown_and_settled(index::GUILD_SELECT));
  settle(30);
  const frame_record& map = painted("guild_map_goods.png");
  const engine::game_object* face = engine::find("map_filter");
  ASSERT_TRUE(face != nullptr && face->active_in_hierarchy());
  const SDL_FRect filter = box_of(*face);
  const auto in_a_counter = [](const engine::game_object* in_obj) {
    for (const engine::game_object* o = in_obj; o; o = o->parent())
      if (o->name().starts_with("goods_")) return true;
    return false;
  };
  int counters = 0;
  for (const drawn& d : map.items) {
    if (!d.source || !in_a_counter(d.source->owner())) continue;
    ++counters;
    EXPECT_FALSE(overlap(d.box, filter)) << test_support::path_of(d.source->owner()) << " at " << box_text(d.box)
                                         << " over the filter at " << box_text(filter);
  }
  EXPECT_GT(counters, 0) << "no goods counter drawn";
}

// The region's formation tab: the owned list's "empty slots only" box
// reads under the list, over none of the heroes the list draws.
TEST_F(guild_screens, the_region_editor_s_empty_slots_box_stands_under_the_owned_heroes) {
  ASSERT_TRUE(tap_node(MY_REGION));
  ASSERT_TRUE(shown_and_settled(index::GUILD_SELECT));
  ASSERT_TRUE(tap(index::GUILD_SELECT, "item_party"));
  settle(30);
  const engine::game_object* panel = shown_root(index::GUILD_SELECT)->find_child("contents/party/party_set/inventory/part_have");
  ASSERT_NE(panel, nullptr);
  const frame_record& shown = painted("guild_region_editor.png");
  const engine::game_object* box = panel->find_child("slot_empty_only");
  EXPECT_TRUE(drawn_readable(shown, *box->find_child("txt")->get_component<engine::text>()));
  const SDL_FRect list = box_of(*panel->find_child("list"));
  EXPECT_FALSE(overlap(box_of(*box), list)) << box_text(box_of(*box)) << " over the list at " << box_text(list);
  EXPECT_TRUE(within(box_of(*box), box_of(*panel)));
}

TEST_F(guild_screens, a_my_region_row_reads_its_title_above_its_defence_heroes_and_its_reward_beside_its_icon) {
  open_with("btn_guild_my_region", index::GUILD_MY_REGION);
  const frame_record& shown = painted("guild_my_region.png");
  const engine::game_object* row = client::stage_play::find_descendant(ns_popup::popup_mgr::instance().get_item(index::GUILD_MY_REGION)->owner(), "txt_title");
  ASSERT_NE(row, nullptr);
  row = row->parent();
  const auto* title = row->find_child("txt_title")->get_component<engine::text>();
  EXPECT_NE(title->get_text().find("Chapter 1-0"), std::string::npos) << title->get_text();
  EXPECT_TRUE(drawn_readable(shown, *title));
  const auto& heroes = row->find_child("party_list")->get_component<ns_guild::my_region::region::party_list>()->items();
  ASSERT_GE(heroes.size(), 1u) << "the region's defence hero";
  std::vector<SDL_FRect> pictures;
  for (const auto& hero : heroes) {
    const std::vector<const drawn*> pic = shown.of(hero->owner()->find_child("pic/img_pic")->get_component<engine::image>());
    ASSERT_EQ(pic.size(), 1u);
    for (const SDL_FRect& other : pictures) EXPECT_FALSE(boxes_overlap(other, pic[0]->box)) << "two heroes on one spot";
    pictures.push_back(pic[0]->box);
  }
  const engine::game_object* reward = row->find_child("btn_reward_take");
  ASSERT_TRUE(reward->active_in_hierarchy());
  EXPECT_TRUE(shown_beside(shown, *reward->find_child("txt")->get_component<engine::text>(),
                           reward->find_child("img_goods")->get_component<engine::image>()));
}

TEST_F(guild_screens, the_overview_stands_its_teams_on_a_staircase_from_the_panel_s_top_left) {
  open_with("btn_guild_overview", index::GUILD_OVERVIEW);
  settle(30);  // the slide-in
  const frame_record& shown = painted("guild_overview.png");
  const engine::game_object* part = shown_root(index::GUILD_OVERVIEW)->find_child("contents/team");
  const auto& teams = part->find_child("list")->get_component<ns_guild::overview::team::list>()->items();
  ASSERT_EQ(teams.size(), 3u);
  const SDL_FRect area = box_of(*part);
  const SDL_FRect panel = box_of(*shown_root(index::GUILD_OVERVIEW)->find_child(ns_popup::PANEL_NAME));
  for (size_t i = 0; i < teams.size(); ++i) {
    const std::vector<const drawn*> item = shown.of(teams[i]->owner()->get_component<engine::image>());
    ASSERT_EQ(item.size(), 1u) << i;
    const SDL_FRect& box = item[0]->box;
    const float scale = box.w / 400.0f;
    EXPECT_NEAR(box.x - area.x, (100.0f + 200.0f * static_cast<float>(i)) * scale, 1.0f) << i;
    EXPECT_NEAR(box.y - area.y, (50.0f + 170.0f * static_cast<float>(i)) * scale, 1.0f) << i;
    EXPECT_TRUE(box.x >= panel.x && box.y >= panel.y && box.x + box.w <= panel.x + panel.w &&
                box.y + box.h <= panel.y + panel.h)
        << "team " << i << " at " << box.x << "," << box.y << " leaves the panel";
  }
}

}  // namespace
}  // namespace window_test
