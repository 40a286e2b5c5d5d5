/*
 * Checks the hero, equipment and trophy pictures against data supplied by the fixture. The
 * pictures ask the shared picture_links for their sprites and records, so each test swaps in small
 * lambdas and reads the resulting sprites, texts and active flags. Most tests build the objects by
 * hand and wake them by activating the root. One instead uses the real equipment builder and
 * measures the boxes in a painted frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "ui/pic_items.h"
#include "ui/pic_units.h"
#include "ui/picture_links.h"
#include "ui/star_list.h"
#include "support/offscreen_painter.h"

namespace {

using ns_team::team_enum;

// The name is what the tests compare later, so each fake sprite only needs a distinct one.
engine::sprite_ptr sprite_named(std::string in_name) {
  return std::make_shared<const engine::sprite>(engine::sprite{std::move(in_name), "test"});
}

std::string sprite_of(const engine::image* in_img) { return std::string(in_img->sprite_name()); }

// A hero portrait with a level, a mark and a star list of in_stars items,
// built under a parent that has never been active.
struct hero_layout {
  engine::game_object* root;
  engine::image* pic;
  engine::text* lv;
  engine::image* mark;
  ns_pic::star_list* stars;
  std::vector<ns_pic::star_item*> items;
  ns_pic::pic_hero* hero;

  explicit hero_layout(int in_stars) {
    root = engine::create_object("pic_hero");
    // Switched off before pic_hero is added, so the component gets all its references below before
    // it wakes. A test decides the moment of waking with set_active(true).
    root->set_active(false);
    pic = engine::create_object("pic", root)->add_component<engine::image>();
    lv = engine::create_object("lv", root)->add_component<engine::text>();
    mark = engine::create_object("mark", root)->add_component<engine::image>();
    stars = engine::create_object("stars", root)->add_component<ns_pic::star_list>();
    stars->set_sprites(sprite_named("star-0"), sprite_named("star-1"), sprite_named("star-2"));
    for (int i = 0; i < in_stars; ++i) {
      // Each star is an object with both the image and the item on it. The items vector keeps the
      // order of add_item, so items[0] is the first star of the list.
      auto* img = engine::create_object("star", stars->owner())->add_component<engine::image>();
      auto* item = img->owner()->add_component<ns_pic::star_item>();
      item->set_img(img);
      stars->add_item(item);
      items.push_back(item);
    }
    hero = root->add_component<ns_pic::pic_hero>();
    hero->set_img_pic(pic);
    hero->set_sprite_empty(sprite_named("empty"));
    hero->set_txt_lv(lv, true);
    hero->set_img_equip(mark, true);
    hero->set_star_list(stars, true);
  }
  // Counts each star's own flag, not its state in the hierarchy, so an inactive root does not turn
  // the count to zero.
  int shown_stars() const {
    int n = 0;
    for (auto* item : items) n += item->owner()->active_self() ? 1 : 0;
    return n;
  }
};

struct pictures_fixture : ::testing::Test {
  engine::app the_app;
  ns_ui::picture_links& links = ns_ui::picture_links::instance();

  void SetUp() override {
    // Indices below zero get a null sprite; others get their number in the name, as 7 gives
    // "hero-7".
    links.hero_pic = [](int32_t i) { return i >= 0 ? sprite_named("hero-" + std::to_string(i)) : nullptr; };
    links.str_lv = [](int32_t lv) { return "Lv." + std::to_string(lv); };
    // My team owns heroes 7 and 8 only: 7 has five stars and awakening 2, 8 has three stars and
    // awakening 0. Other teams and indices get no record, which is how the tests reach an unowned
    // hero.
    links.owned_hero = [](int32_t team, int32_t i) -> std::optional<ns_ui::hero_record> {
      if (team != team_enum::MY_TEAM) return std::nullopt;
      if (i == 7) return ns_ui::hero_record{7, 5, 2};
      if (i == 8) return ns_ui::hero_record{8, 3, 0};
      return std::nullopt;
    };
  }
  // The links are a single shared instance, so lambdas left in it would reach the next test. Some
  // capture a test's local variables by reference and must not be called after that test.
  void TearDown() override { links.reset_to_defaults(); }
};

// Info given to a sleeping portrait is accepted at once but reaches the widgets only at waking.
// The image therefore has no sprite after set_info and "hero-7" after activation.
TEST_F(pictures_fixture, a_hero_set_before_wake_is_shown_once_it_wakes) {
  hero_layout l(5);
  EXPECT_TRUE(l.hero->set_info(static_cast<ns_pic::hero_index>(7), 12, team_enum::MY_TEAM));
  EXPECT_EQ(l.pic->get_sprite(), nullptr);
  l.root->set_active(true);
  EXPECT_EQ(sprite_of(l.pic), "hero-7");
  EXPECT_EQ(l.lv->get_text(), "Lv.12");
  EXPECT_TRUE(l.lv->owner()->active_self());
  EXPECT_EQ(l.shown_stars(), 5);
  EXPECT_FALSE(l.mark->owner()->active_self());  // in no party
  // NONE is refused, and the refusal leaves the earlier portrait in place instead of clearing it.
  EXPECT_FALSE(l.hero->set_info(ns_pic::hero_index::NONE, 3, team_enum::MY_TEAM));
  EXPECT_EQ(sprite_of(l.pic), "hero-7");
}

// Whether an empty portrait stays enabled depends on two things: an empty sprite to show, or a
// raycast target that must still take taps. The steps turn these on one at a time, with a reset
// after each change, since reset applies the choice anew.
TEST_F(pictures_fixture, a_decoration_portrait_without_an_empty_sprite_shows_nothing_until_a_hero_is_set) {
  hero_layout l(0);
  // Takes away the empty sprite that hero_layout supplied.
  l.hero->set_sprite_empty(nullptr);
  l.pic->set_raycast_target(false);
  l.root->set_active(true);
  EXPECT_FALSE(l.pic->is_active_and_enabled());  // not a blank box
  EXPECT_TRUE(l.hero->set_info(static_cast<ns_pic::hero_index>(7), 12, team_enum::MY_TEAM));
  EXPECT_TRUE(l.pic->is_active_and_enabled());
  // Going back to empty must hide the image again, although a hero had enabled it.
  l.hero->reset();
  EXPECT_FALSE(l.pic->is_active_and_enabled());
  // A portrait that takes taps stays, empty, so its control is reached.
  l.pic->set_raycast_target(true);
  l.hero->reset();
  EXPECT_TRUE(l.pic->is_active_and_enabled());
  // With an empty sprite the reset shows it.
  l.pic->set_raycast_target(false);
  l.hero->set_sprite_empty(sprite_named("empty"));
  l.hero->reset();
  EXPECT_TRUE(l.pic->is_active_and_enabled());
  EXPECT_EQ(sprite_of(l.pic), "empty");
}

TEST_F(pictures_fixture, stars_follow_count_and_awakening_and_stay_for_an_unowned_hero) {
  struct row {
    int items;
    int hero;
    int shown;
    const char* sprite;
  };
  // The shown count is the smaller of the items and the hero's stars: hero 7 has five stars, so
  // four items show four. The sprite follows the awakening, 2 giving "star-2" and 0 giving
  // "star-0".
  const row rows[] = {{5, 7, 5, "star-2"}, {4, 7, 4, "star-2"}, {5, 8, 3, "star-0"}};
  for (const row& r : rows) {
    hero_layout l(r.items);
    l.root->set_active(true);
    // Waking without a hero hides the stars, so the counts checked below come from set_info alone.
    EXPECT_EQ(l.shown_stars(), 0);
    ASSERT_TRUE(l.hero->set_info(static_cast<ns_pic::hero_index>(r.hero), 1, team_enum::MY_TEAM));
    EXPECT_EQ(l.shown_stars(), r.shown) << r.items << " " << r.hero;
    EXPECT_EQ(sprite_of(l.items[0]->get_component<engine::image>()), r.sprite);
    // The opponent has no such hero: the stars stay as they were.
    EXPECT_FALSE(l.hero->set_star(static_cast<ns_pic::hero_index>(r.hero), team_enum::ENEMY_TEAM));
    EXPECT_EQ(l.shown_stars(), r.shown);
  }
  // A list without items has nothing to show and reports false, even for a valid star count.
  ns_pic::star_list empty_list;
  EXPECT_FALSE(empty_list.set_info(3, 0));
}

TEST_F(pictures_fixture, the_mark_tells_party_from_joker_and_levels_below_1_hide) {
  ASSERT_NE(ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON, "general/common", "common"), nullptr);
  int32_t scene = 2;
  // Captures scene by reference, so the loop below moves the battle scene by assigning the
  // variable, without setting the link again.
  links.current_battle_scene_for_party = [&] { return scene; };
  links.is_party = [](int32_t, int32_t in_scene, int32_t hero) { return in_scene == 2 && hero == 7; };
  links.is_joker = [](int32_t, int32_t in_scene, int32_t hero) { return in_scene == 2 && hero == 8; };
  hero_layout l(1);
  l.root->set_active(true);
  struct row {
    int32_t scene;
    int hero;
    const char* mark;  // empty: hidden
  };
  // Both links answer only for scene 2, so hero 7 loses the mark in scene 6. Hero 9 is in neither
  // group and gets none in scene 2 either.
  for (const row r : {row{2, 7, "symbol-equip"}, row{2, 8, "symbol-joker"}, row{6, 7, ""}, row{2, 9, ""}}) {
    scene = r.scene;
    // Level 0 is passed in each row, which prepares the check after the loop that the level text
    // is hidden.
    l.hero->set_info(static_cast<ns_pic::hero_index>(r.hero), 0, team_enum::MY_TEAM);
    const bool shown = *r.mark != '\0';
    EXPECT_EQ(l.mark->owner()->active_self(), shown) << r.scene << " " << r.hero;
    if (shown) {
      EXPECT_EQ(sprite_of(l.mark), r.mark);
    }
  }
  EXPECT_FALSE(l.lv->owner()->active_self());
  l.hero->set_lv(-1);
  EXPECT_FALSE(l.lv->owner()->active_self());
}

TEST_F(pictures_fixture, an_owned_equipment_item_shows_level_colour_and_symbol_by_grade) {
  links.equipment_pic = [](int32_t base) { return sprite_named("eq-" + std::to_string(base)); };
  engine::game_object* root = engine::create_object("pic_equipment");
  root->set_active(false);
  auto* pic = engine::create_object("pic", root)->add_component<engine::image>();
  auto* lv = engine::create_object("lv", root)->add_component<engine::text>();
  auto* name = engine::create_object("name", root)->add_component<engine::text>();
  auto* symbol = engine::create_object("symbol", root)->add_component<engine::image>();
  auto* symbol_rect = symbol->owner()->add_component<engine::rect_transform>();
  auto* hidden = engine::create_object("hidden", root)->add_component<engine::image>();
  auto* eq = root->add_component<ns_pic::pic_equipment>();
  eq->set_img_pic(pic);
  eq->set_txt_lv(lv, true);
  eq->set_txt_name(name, true);
  eq->set_refs(symbol, hidden, nullptr);
  ns_ui::equipment_record item{11, ns_pic::grade::A, "Axe", 7, 3, false, false};
  // Set while the root is inactive, so the checks after activation also cover info that waits for
  // waking.
  ASSERT_TRUE(eq->set_info(&item, team_enum::MY_TEAM, -1));
  root->set_active(true);
  EXPECT_EQ(sprite_of(pic), "eq-11");
  EXPECT_EQ(lv->get_text(), "+7");
  EXPECT_EQ(name->get_text(), "Axe");
  // The expected name colour of grade A, bytes scaled to 0..1: 0xF9 is 249 / 255, about 0.976. The
  // tolerance of 0.001 is below one byte step, about 0.004, so a channel off by one fails.
  const engine::color orange{0xF9 / 255.0f, 0x68 / 255.0f, 0x0C / 255.0f, 1.0f};
  EXPECT_NEAR(name->get_color().r, orange.r, 1e-3f);
  EXPECT_NEAR(name->get_color().g, orange.g, 1e-3f);
  EXPECT_NEAR(name->get_color().b, orange.b, 1e-3f);
  EXPECT_EQ(ns_pic::get_symbol_pos(ns_pic::grade::A), (engine::vec2{-5.6f, -7.2f}));
  (void)symbol_rect;
  // The cast gives the null pointer the record type, so the call picks the overload that takes a
  // record.
  EXPECT_FALSE(eq->set_info(static_cast<const ns_ui::equipment_record*>(nullptr), team_enum::MY_TEAM, -1));
  EXPECT_FALSE(eq->set_info(-1, ns_pic::grade::C));
  // A number that is no known grade falls back to this grey instead of failing.
  EXPECT_EQ(ns_pic::get_grade_color_str(99), "#999999");
}

// The marks as the templates build them, read from the drawn frame: each
// shows in its corner of the picture only while the item has it.
TEST_F(pictures_fixture, the_built_equipment_picture_draws_lock_unidentified_mark_grade_symbol_and_wearer) {
  ASSERT_NE(ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON, "general/common", "common"), nullptr);
  links.equipment_pic = [](int32_t base) { return sprite_named("eq-" + std::to_string(base)); };
  // Only inventory number 3 is worn, by hero 7; the rows below use 3, 4 and 5, so the wearer shows
  // in the first alone.
  links.equipment_wearer = [](int32_t, int32_t, int32_t inventory) { return inventory == 3 ? 7 : -1; };
  engine::game_object* screen = engine::create_object("screen");
  screen->add_component<engine::canvas>();
  engine::game_object* node = engine::create_object("pic", screen);
  node->add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
  ns_pic::pic_equipment* eq = ns_pic::build_pic_equipment(*node);
  auto image = [&](const char* in_name) { return node->find_child(in_name)->get_component<engine::image>(); };
  struct row {
    const char* what;
    ns_ui::equipment_record item;
    bool lock, hidden, symbol, wearer;
  };
  // The rows run on one picture in turn, so the later ones also prove that marks from the row
  // before are taken away. The last row has no marks at all.
  const row rows[] = {
      {"a locked set ring worn by hero 7", {11, ns_pic::grade::SET, "Ring", 3, 3, false, true}, true, false, true, true},
      {"an unidentified ring", {12, ns_pic::grade::NONE, "Ring", 0, 4, true, false}, false, true, false, false},
      {"a plain grade D ring", {13, ns_pic::grade::D, "Ring", 0, 5, false, false}, false, false, false, false},
  };
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  for (const row& r : rows) {
    ASSERT_TRUE(eq->set_info(&r.item, team_enum::MY_TEAM, -1)) << r.what;
    // Each row is painted afresh; the checks read what was drawn, not the active flags.
    const engine::window::frame_record& frame = painter.paint(the_app);
    const auto portrait = frame.of(image("img_pic"));
    ASSERT_EQ(portrait.size(), 1u) << r.what;
    const SDL_FRect box = portrait.front()->box;
    // Gives the box of a mark's first drawing, or nothing when the frame has none. A drawn mark
    // must also come later in the frame than the portrait, or the portrait would cover it.
    const auto corner_of = [&](const char* in_name) -> std::optional<SDL_FRect> {
      const auto drawn = frame.of(image(in_name));
      if (drawn.empty()) return std::nullopt;
      EXPECT_GT(frame.index_of(drawn.front()), frame.index_of(portrait.front())) << in_name << " over the portrait";
      return drawn.front()->box;
    };
    const auto lock = corner_of("img_lock");
    const auto hidden = corner_of("img_hidden");
    const auto symbol = corner_of("img_symbol");
    const auto wearer = corner_of("img_pic_hero");
    EXPECT_EQ(lock.has_value(), r.lock) << r.what;
    EXPECT_EQ(hidden.has_value(), r.hidden) << r.what;
    EXPECT_EQ(symbol.has_value(), r.symbol) << r.what;
    EXPECT_EQ(wearer.has_value(), r.wearer) << r.what;
    // The middle splits the portrait into quarters. Screen y grows downward, so a y below mid_y
    // means the upper half.
    const float mid_x = box.x + box.w / 2.0f, mid_y = box.y + box.h / 2.0f;
    if (lock) {
      EXPECT_TRUE(lock->x >= box.x && lock->x + lock->w < mid_x && lock->y >= box.y && lock->y + lock->h < mid_y);
    }
    // The unidentified mark and the grade symbol share the top right corner; no row shows both.
    // Half a pixel of overhang is allowed at the outer edges.
    for (const auto& top_right : {hidden, symbol}) {
      if (!top_right) continue;
      EXPECT_TRUE(top_right->x > mid_x && top_right->x + top_right->w <= box.x + box.w + 0.5f &&
                  top_right->y >= box.y - 0.5f && top_right->y + top_right->h < mid_y)
          << r.what;
    }
    if (wearer) {
      EXPECT_TRUE(wearer->x > mid_x && wearer->x + wearer->w <= box.x + box.w && wearer->y > mid_y &&
                  wearer->y + wearer->h <= box.y + box.h)
          << r.what;
    }
  }
  // The last two rows draw no wearer, yet the image still holds the sprite from the first: hiding
  // the mark does not clear it.
  EXPECT_EQ(sprite_of(image("img_pic_hero")), "hero-7");
}

TEST_F(pictures_fixture, a_trophy_shows_a_stat_symbol_only_for_a_hero_stat_with_a_stat) {
  // Three links are followed in turn: trophy to ability, ability to stat, stat to icon. Trophy 1
  // goes through ability 4 to stat 9 and shows "stat-9". Trophy 0 has the same ability but is
  // NORMAL, trophy 2 ends at a base ability without a stat, and trophy 3 has no row.
  links.trophy_data = [](int32_t i) -> std::optional<ns_ui::trophy_row> {
    if (i == 0) return ns_ui::trophy_row{ns_trophy::trophy_enum::NORMAL, 4};
    if (i == 1) return ns_ui::trophy_row{ns_trophy::trophy_enum::HERO_STAT, 4};
    if (i == 2) return ns_ui::trophy_row{ns_trophy::trophy_enum::HERO_STAT, 5};
    return std::nullopt;
  };
  links.ability_data = [](int32_t i) { return ns_ui::ability_row{i, i == 5 ? 40 : -1, i == 5}; };
  links.stat_type = [](int32_t ability) { return ability == 4 ? 9 : -1; };  // base 40 maps to nothing
  links.stat_icon = [](int32_t stat) { return sprite_named("stat-" + std::to_string(stat)); };
  auto* root = engine::create_object("pic_trophy");
  auto* symbol = engine::create_object("symbol", root)->add_component<engine::image>();
  root->set_active(false);
  auto* trophy = root->add_component<ns_pic::pic_trophy>();
  trophy->set_img_symbol(symbol);
  root->set_active(true);
  // The symbol is hidden from waking on, before any trophy was set.
  EXPECT_FALSE(symbol->owner()->active_self());
  struct row {
    int trophy;
    bool shown;
  };
  // A shown row stands between hidden ones, so both turning the symbol on and turning it off again
  // are tested.
  for (const row r : {row{0, false}, row{1, true}, row{2, false}, row{3, false}}) {
    EXPECT_EQ(trophy->set_symbol(r.trophy), r.shown) << r.trophy;
    EXPECT_EQ(symbol->owner()->active_self(), r.shown) << r.trophy;
  }
  // Trophies 2 and 3 hid the symbol but left the sprite of trophy 1 on it.
  EXPECT_EQ(sprite_of(symbol), "stat-9");
}

}  // namespace
