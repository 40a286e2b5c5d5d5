// The hero screens' figures and info texts read from what the window drew,
// reached by taps from the map: HERO_MANAGE's hero stands in its box under
// no name or chooser line, for each hero the arrows bring; the hero card
// beside it and HERO_DETAIL's hero (the overview body its sibling popups
// share) keep their coloured info text inside its box and their figure in
// its own box, clear of the portrait and the texts; so do the soldier
// screens' figures.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "heroes/hero_info_mgr.h"
#include "painted_checks.h"
#include "support/drawn_under.h"
#include "ui/popup_mgr.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

using test_support::drawn_under;

class hero_figures_drawn : public painted_hero_screens_test {
 protected:
  // The one figure drawn under the box stands inside it and clear of what
  // the others drew.
  ::testing::AssertionResult figure_in_its_box(const frame_record& in_frame, const engine::game_object& in_box,
                                               const std::vector<const engine::game_object*>& in_clear_of) {
    const std::vector<const drawn*> figures = drawn_under(in_frame, in_box, drawn::kind::figure);
    if (figures.size() != 1) return ::testing::AssertionFailure() << figures.size() << " figures drawn, not one";
    const SDL_FRect& figure = figures[0]->box;
    if (!within(figure, box_of(in_box)))
      return ::testing::AssertionFailure() << "the figure at " << box_text(figure) << " passes its box "
                                           << box_text(box_of(in_box));
    for (const engine::game_object* other : in_clear_of)
      for (const drawn& d : in_frame.items)
        if (d.source != nullptr && d.source->owner() == other && d.what != drawn::kind::outline && overlap(d.box, figure))
          return ::testing::AssertionFailure() << "the figure at " << box_text(figure) << " stands over "
                                               << test_support::path_of(other) << " \"" << d.content << "\" at "
                                               << box_text(d.box);
    return ::testing::AssertionSuccess();
  }
  // Every text drawn under the object lies inside its own rectangle and the
  // object's, with no placeholder left in it; in_rows are the objects among
  // them that drew at least one line.
  ::testing::AssertionResult texts_inside(const frame_record& in_frame, const engine::game_object& in_part,
                                          const std::vector<const engine::game_object*>& in_rows) {
    const SDL_FRect part = box_of(in_part);
    for (const drawn* run : drawn_under(in_frame, in_part, drawn::kind::text)) {
      const engine::game_object& label = *run->source->owner();
      if (!within(run->box, box_of(label)) || !within(run->box, part))
        return ::testing::AssertionFailure() << test_support::path_of(&label) << " \"" << run->content << "\" at "
                                             << box_text(run->box) << " passes " << box_text(box_of(label)) << " or "
                                             << box_text(part);
      if (run->content.find("{0}") != std::string::npos)
        return ::testing::AssertionFailure() << "\"" << run->content << "\" shows a placeholder";
    }
    for (const engine::game_object* row : in_rows)
      if (drawn_under(in_frame, *row, drawn::kind::text).empty())
        return ::testing::AssertionFailure() << test_support::path_of(row) << " draws no text";
    return ::testing::AssertionSuccess();
  }
  // Every line the label drew lies inside its rectangle, and it drew more
  // than one (the info text has three, some in colour).
  ::testing::AssertionResult reads_in_its_box(const frame_record& in_frame, const engine::game_object& in_label) {
    const std::vector<const drawn*> runs = in_frame.of(in_label.get_component<engine::text>());
    if (runs.size() < 2) return ::testing::AssertionFailure() << runs.size() << " runs drawn";
    for (const drawn* run : runs)
      if (!within(run->box, box_of(in_label)))
        return ::testing::AssertionFailure() << "\"" << run->content << "\" at " << box_text(run->box) << " passes "
                                             << box_text(box_of(in_label));
    return ::testing::AssertionSuccess();
  }
};

TEST_F(hero_figures_drawn, hero_manage_stands_each_heros_figure_in_its_box_and_its_card_text_inside_its_box) {
  ASSERT_TRUE(to_the_map());
  auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_GE(owned.index_list().size(), 2u);
  ns_hero_ui::manage::hero_manage* popup = open_hero_manage(owned.index_list().front());
  ASSERT_NE(popup, nullptr);
  const engine::game_object* overview = popup->owner()->find_child("overview");
  ASSERT_NE(overview, nullptr);
  const engine::game_object* info = popup->owner()->find_child("contents/right/ability/detail/txt_info");
  ASSERT_NE(info, nullptr);
  for (size_t shown = 0; shown < 2; ++shown) {
    SCOPED_TRACE("hero " + std::to_string(shown));
    const frame_record& frame = painted();
    EXPECT_TRUE(figure_in_its_box(frame, *overview->find_child("unit_obj"),
                                  {overview->find_child("txt_name"), overview->find_child("select/txt"),
                                   overview->find_child("img_pic")}));
    EXPECT_TRUE(reads_in_its_box(frame, *info));
    EXPECT_TRUE(no_markup(frame));
    ASSERT_TRUE(tap(*overview->find_child("select/btn_right")));
    settle(5);
  }
}

TEST_F(hero_figures_drawn, hero_detail_stands_the_figure_apart_from_the_portrait_and_reads_its_info_in_its_box) {
  ASSERT_TRUE(to_the_map());
  auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_NE(open_hero_manage(owned.index_list().front()), nullptr);
  ASSERT_TRUE(tap_until("btn_detail", [] { return ns_popup::popup_mgr::instance().is_show(index::HERO_DETAIL); }, 60,
                        index::HERO_MANAGE));
  ns_popup::popup* popup = settled(index::HERO_DETAIL);
  ASSERT_NE(popup, nullptr);
  const engine::game_object* contents = popup->owner()->find_child("contents");
  ASSERT_NE(contents, nullptr);
  const frame_record& frame = painted();
  EXPECT_TRUE(figure_in_its_box(frame, *contents->find_child("obj_unit"),
                                {contents->find_child("txt_name"), contents->find_child("txt_info"),
                                 contents->find_child("pic/img_pic")}));
  EXPECT_TRUE(reads_in_its_box(frame, *contents->find_child("txt_info")));
}

// Hero 5 summons with its normal attack and has a skill: its summaries in
// the growth tab's card and its ability tab in HERO_DETAIL, and the same tab
// of HERO_OVERVIEW for hero 14, which the player does not own.
TEST_F(hero_figures_drawn, the_ability_texts_read_inside_their_rows_and_panel) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info_mgr_my::instance().add_item(static_cast<ns_unit::hero::hero_enum::index>(5), false, false);
  ASSERT_TRUE(server_->apply("hero_add_req", {{"idx", "5"}}));
  ns_hero_ui::manage::hero_manage* manage = open_hero_manage(5);
  ASSERT_NE(manage, nullptr);
  const engine::game_object* card = manage->owner()->find_child("contents/right/ability/detail");
  ASSERT_NE(card, nullptr);
  for (const char* row : {"skill", "normal_attack"}) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(texts_inside(painted(), *card->find_child(row), {card->find_child(row)}));
  }
  ASSERT_TRUE(tap_until("btn_detail", [] { return ns_popup::popup_mgr::instance().is_show(index::HERO_DETAIL); }, 60,
                        index::HERO_MANAGE));
  ns_popup::popup* detail = settled(index::HERO_DETAIL);
  ASSERT_NE(detail, nullptr);
  const engine::game_object* ability = detail->owner()->find_child("contents/ability");
  EXPECT_TRUE(texts_inside(painted(), *ability, {ability->find_child("skill"), ability->find_child("normal_attack")}));
  ns_popup::popup_mgr::instance().hide_all(true);
  settle(10);

  ns_hero_ui::all::hero_all* all = open_hero_all();
  ASSERT_NE(all, nullptr);
  auto* grid = all->owner()->find_child("contents/manage")->get_component<ns_hero_ui::all::manage::manage>()->grid();
  ns_hero_ui::all::manage::item* cell = grid ? grid->find_item(14) : nullptr;
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(tap_until(*cell->owner(), [] { return ns_popup::popup_mgr::instance().is_show(index::HERO_OVERVIEW); }, 120));
  ns_popup::popup* overview = settled(index::HERO_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(tap(index::HERO_OVERVIEW, "item_ability"));
  settle(5);
  const engine::game_object* tab = overview->owner()->find_child("contents/ability");
  EXPECT_TRUE(texts_inside(painted(), *tab, {tab->find_child("skill")}));
}

// The soldier screens hang their figures from their boxes' feet too: the
// manage tab's detail panel and the overview the normal shop's info button
// opens stand the figure inside its box, clear of the portrait and the lines.
TEST_F(hero_figures_drawn, the_soldier_screens_stand_each_figure_in_its_box_clear_of_the_portrait) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_map_menu("btn_soldier"));
  ns_popup::popup* manage = settled(index::SOLDIER_MANAGE);
  ASSERT_NE(manage, nullptr);
  ASSERT_TRUE(tap(index::SOLDIER_MANAGE, "item_manage"));
  settle(10);
  const auto parts_of = [](const engine::game_object& in_root) {
    std::vector<const engine::game_object*> out;
    for (const char* name : {"txt_name", "pic/img_pic", "txt_type", "txt_level"}) out.push_back(in_root.find_child(name));
    return out;
  };
  const engine::game_object* detail = manage->owner()->find_child("contents/manage/detail");
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(figure_in_its_box(painted(), *detail->find_child("obj_unit"), parts_of(*detail))) << "the detail panel";

  ASSERT_TRUE(tap(index::SOLDIER_MANAGE, "item_shop_normal"));
  settle(10);
  ASSERT_TRUE(tap_until("btn_info", [] { return ns_popup::popup_mgr::instance().is_show(index::SOLDIER_OVERVIEW_RANGE); }, 60,
                        index::SOLDIER_MANAGE));
  ns_popup::popup* overview = settled(index::SOLDIER_OVERVIEW_RANGE);
  ASSERT_NE(overview, nullptr);
  EXPECT_TRUE(figure_in_its_box(painted(), *overview->owner()->find_child("obj_unit"), parts_of(*overview->owner())))
      << "the soldier overview";
}

}  // namespace
}  // namespace window_test
