/*
 * Checks the card view from the outside: the tests build real view trees, set a card by inventory
 * index or catalogue index, and read back the texts, marks and sprites of the two faces. The
 * fixture registers the icon templates and the stage select's card face before each test. Further
 * cases cover the percentage texts, which need no card, and the stage select row, which reaches
 * the view through the registered face.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/resource_loader.h"
#include "item_screens/card/card_contents.h"
#include "item_screens/card/card_faces.h"
#include "item_screens/card/card_texts.h"
#include "item_screens/card/card_view_template.h"
#include "items/card_equip_mgr.h"
#include "items/card_test_support.h"
#include "ui/layout_refresh.h"
#include "world_map/stage_select_templates.h"
#include "world_map/team_overview_card_list.h"

namespace ns_card_ui::overview {
namespace {

using S = ns_scene::scene_enum;
using card_type = ns_card::card_enum::type;

// Each test gets the card store and decks of the base fixture, plus a resource loader and the card
// view's templates.
class card_views : public card_test::card_fixture {
 protected:
  void SetUp() override {
    card_fixture::SetUp();
    engine::create_object("services")->add_component<ns_loader::resource_loader>();
    register_card_view_templates();
  }
  void TearDown() override {
    // SetUp put a face builder into a registry that outlives the test's objects, so it is taken
    // out before the base fixture is torn down; left in, it would carry over into later tests.
    map::stage_select::stage::mid::register_card_face(nullptr);
    card_fixture::TearDown();
  }
  contents_abstract* view(view_options in_options, bool in_active = true) {
    engine::game_object* obj = engine::create_object("view");
    // The active state is set before the view is built, so a view asked for as inactive has not
    // woken when its components are added.
    obj->set_active(in_active);
    return build_card_view(*obj, {160.0f, 220.0f}, in_options);
  }
  static std::string text(const engine::text* in_txt) { return in_txt ? in_txt->get_text() : "<none>"; }
  void step(int in_frames = 1) {
    for (int i = 0; i < in_frames; ++i) app_.step(1.0f / 60.0f);
  }
};

// Layout groups fit a face's new texts only when asked after the face is drawn or cleared.
TEST_F(card_views, each_face_asks_for_a_layout_rebuild_after_it_is_drawn_or_cleared) {
  contents_abstract* shown = view({});
  const engine::text* watched = nullptr;
  std::vector<std::string> titles;
  // The handler reads the title at the moment of each request, which is what lets the test tell a
  // request made before drawing from one made after. It reads through the reference to watched, so
  // the loop below can switch faces without connecting again.
  auto asked = layout_refresh::event_refresh().connect([&] { titles.push_back(text(watched)); });
  struct face_case {
    part_abstract* face;
    const engine::text* title;
    bool (contents_abstract::*show)();
  };
  const face_case faces[] = {{shown->front(), shown->front()->txt_title(), &contents_abstract::set_front},
                             {shown->back(), shown->back()->txt_title(), &contents_abstract::set_back}};
  ASSERT_TRUE(shown->set_info(ns_card::card_enum::index{0}, true));
  for (const face_case& c : faces) {
    watched = c.title;
    // Drops the requests that came from set_info or from the previous face.
    titles.clear();
    ASSERT_TRUE((shown->*c.show)());
    ASSERT_FALSE(text(c.title).empty());
    ASSERT_FALSE(titles.empty());
    // Earlier requests are allowed; only the last one must have seen the finished title.
    EXPECT_EQ(titles.back(), text(c.title)) << "asked before the face was drawn";
    titles.clear();
    c.face->reset();
    // Exactly one request is expected, and the title must already be empty when it arrives.
    EXPECT_EQ(titles, std::vector<std::string>{""});
  }
}

TEST_F(card_views, titles_and_levels_of_owned_and_catalogue_cards) {
  const int32_t card = add(0);
  const std::string name = store().get_item(card)->name();
  struct row {
    int32_t lv;
    bool owned;
    std::string title, level;
  };
  // Level 3 shows in both the title and the level text, while level 0 adds nothing to the title
  // but still reads "+0". The last row keeps the held card at level 3 and sets the view by
  // catalogue index, so that level must not show.
  for (const row& r : {row{3, true, name + " +3", "+3"}, row{0, true, name, "+0"}, row{3, false, name, "+0"}}) {
    store().get_item(card)->set_level(r.lv);
    contents_abstract* shown = view({.is_owned = r.owned});
    const bool set = r.owned ? shown->set_info(card, ns_team::team_enum::MY_TEAM, true)
                             : shown->set_info(ns_card::card_enum::index{0}, true);
    ASSERT_TRUE(set);
    EXPECT_EQ(text(shown->front()->txt_title()), r.title) << r.lv << r.owned;
    EXPECT_EQ(text(shown->front()->txt_lv()), r.level) << r.lv << r.owned;
    EXPECT_FALSE(text(shown->front()->txt_desc()).empty()) << "the description is written";
  }
}

TEST_F(card_views, a_view_set_before_it_wakes_draws_its_front_when_it_does) {
  contents_abstract* shown = view({.is_owned = false}, false);
  // Setting a card succeeds on the sleeping view, but drawing waits: the title stays empty until
  // set_active(true) wakes it.
  EXPECT_TRUE(shown->set_info(ns_card::card_enum::index{1}, true));
  EXPECT_EQ(text(shown->owner()->find_child("front/txt_title")->get_component<engine::text>()), "")
      << "nothing drawn yet";
  shown->owner()->set_active(true);
  EXPECT_EQ(shown->shown_face(), contents_abstract::FRONT);
  EXPECT_EQ(text(shown->front()->txt_title()), ns_card::card_mgr::str_name(ns_card::card_enum::index{1}));
}

TEST_F(card_views, a_turned_view_redraws_its_back_and_the_toggle_turns_it_again) {
  const int32_t first = add(0), second = add(2);
  contents_abstract* shown = view({.use_toggle = true});
  ASSERT_TRUE(shown->set_info(first, ns_team::team_enum::MY_TEAM, true));
  ASSERT_TRUE(shown->set_back());
  // A new card does not turn the view to its front; the back stays up and is redrawn for the
  // second card, its name in angle brackets.
  ASSERT_TRUE(shown->set_info(second, ns_team::team_enum::MY_TEAM, true));
  EXPECT_EQ(shown->shown_face(), contents_abstract::BACK);
  EXPECT_EQ(text(shown->back()->txt_title()), "<" + store().get_item(second)->name() + ">");
  // Turning over must bring the second card's front, not the one drawn for the first card before
  // the view was turned.
  shown->get_component<contents_toggle>()->onToggleClick();
  EXPECT_EQ(shown->shown_face(), contents_abstract::FRONT);
  EXPECT_EQ(text(shown->front()->txt_title()), store().get_item(second)->name());
}

TEST_F(card_views, marks_follow_the_deck_and_the_faces_settings) {
  const int32_t monster = add(3), normal = add(0);
  decks().equip_set(S::GAME, 0, 4, monster, false, false);
  contents_abstract* marked = view({.use_equip = true});
  contents_abstract* plain = view({.use_equip = false});
  // Both views show the same equipped card, so a difference in the deck mark can come only from
  // use_equip.
  for (contents_abstract* shown : {marked, plain}) ASSERT_TRUE(shown->set_info(monster, ns_team::team_enum::MY_TEAM, true));
  EXPECT_TRUE(marked->front()->img_equip()->owner()->active_self());
  EXPECT_FALSE(plain->front()->img_equip()->owner()->active_self()) << "never without use_equip";
  EXPECT_TRUE(marked->front()->btn_info()->active_self()) << "a monster card has its info button";
  // The same view is reused for a card that is neither equipped nor a monster, so marks switched
  // on before must be switched off again.
  ASSERT_TRUE(marked->set_info(normal, ns_team::team_enum::MY_TEAM, true));
  EXPECT_FALSE(marked->front()->img_equip()->owner()->active_self());
  EXPECT_FALSE(marked->front()->btn_info()->active_self());
}

TEST_F(card_views, backs_by_type_and_one_type_icon_however_loads_overlap) {
  contents_abstract* shown = view({});
  ASSERT_TRUE(shown->set_back(card_type::MONSTER));
  EXPECT_EQ(shown->back()->img_bg()->get_sprite(), ns_card::card_mgr::get_sprite_back(card_type::MONSTER));
  ASSERT_TRUE(shown->set_back(card_type::NONE));
  EXPECT_EQ(shown->back()->img_bg()->get_sprite(), ns_card::card_mgr::get_sprite_back(card_type::NONE));

  shown->set_front();
  card_front* front = shown->front();
  // Two icons are requested with no frame between them, so their loads may overlap. After the
  // steps only the later one, the monster icon, may remain.
  front->set_type_icon(card_type::SKILL);
  front->set_type_icon(card_type::MONSTER);
  step(4);
  engine::game_object* anchor = front->owner()->find_child("type_transform");
  int alive = 0;
  for (engine::game_object* icon : anchor->children())
    if (!icon->is_destroying()) ++alive;
  EXPECT_EQ(alive, 1);
  ASSERT_NE(front->type_icon(), nullptr);
  EXPECT_EQ(front->type_icon()->name(), "monster");
  // The icon keeps its own offset from the anchor. build_front subtracts that offset when it
  // places the anchor, so a change here would move the icon off the type image.
  const engine::vec2 at = front->type_icon()->get_component<engine::rect_transform>()->anchored_position();
  EXPECT_FLOAT_EQ(at.x, card_front::TYPE_ICON_POS.x);
  EXPECT_FLOAT_EQ(at.y, card_front::TYPE_ICON_POS.y);
}

TEST(card_texts, ratios_and_ranges_read_as_plain_percentages) {
  EXPECT_EQ(texts::str_percent(1.5f), "150");
  EXPECT_EQ(texts::str_percent(0.125f), "12.5");
  // 0.3f has no exact binary form, so a plain "30" also shows that the float's noise is rounded
  // away.
  EXPECT_EQ(texts::str_percent_range(0.3f, 0.3f), "30");
  EXPECT_EQ(texts::str_percent_range(0.3f, 0.45f), "30~45");
  EXPECT_EQ(texts::fill("{0}/{0} {1}", {"a", "b"}), "a/a b");
}

TEST_F(card_views, the_stage_select_row_shows_faces_once_the_view_is_registered) {
  using map::stage_select::stage::mid::card_list;
  map::stage_select::register_stage_select_templates();
  // SetUp has already made this call. Repeating it does no harm, since templates that exist are
  // skipped and the same face function is registered again.
  register_card_view_templates();
  const int32_t normal = add(0);
  decks().equip_set(S::GAME, 0, 0, normal, false, false);
  auto* row = engine::create_object("card")->add_component<card_list>();
  row->set_prefab_item(std::string(card_list::PREFAB_ITEM));
  ASSERT_TRUE(row->refresh(S::GAME, -1));
  EXPECT_FALSE(row->get_item(0)->is_back_shown());
  EXPECT_TRUE(row->get_item(1)->is_back_shown()) << "an empty slot keeps its back";
  // The view is built on the item's "contents" object with the default ownership, hence
  // contents_have. Only slot 0 was filled, so only item 0 is looked into.
  auto* face = row->get_item(0)->owner()->find_child("contents")->get_component<contents_have>();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(text(face->front()->txt_title()), store().get_item(normal)->name());
}

}  // namespace
}  // namespace ns_card_ui::overview
