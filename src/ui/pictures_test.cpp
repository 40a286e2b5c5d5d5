#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "ui/pic_items.h"
#include "ui/pic_units.h"
#include "ui/picture_links.h"
#include "ui/star_list.h"

namespace {

using ns_team::team_enum;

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
    root->set_active(false);
    pic = engine::create_object("pic", root)->add_component<engine::image>();
    lv = engine::create_object("lv", root)->add_component<engine::text>();
    mark = engine::create_object("mark", root)->add_component<engine::image>();
    stars = engine::create_object("stars", root)->add_component<ns_pic::star_list>();
    stars->set_sprites(sprite_named("star-0"), sprite_named("star-1"), sprite_named("star-2"));
    for (int i = 0; i < in_stars; ++i) {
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
    links.hero_pic = [](int32_t i) { return i >= 0 ? sprite_named("hero-" + std::to_string(i)) : nullptr; };
    links.str_lv = [](int32_t lv) { return "Lv." + std::to_string(lv); };
    links.owned_hero = [](int32_t team, int32_t i) -> std::optional<ns_ui::hero_record> {
      if (team != team_enum::MY_TEAM) return std::nullopt;
      if (i == 7) return ns_ui::hero_record{7, 5, 2};
      if (i == 8) return ns_ui::hero_record{8, 3, 0};
      return std::nullopt;
    };
  }
  void TearDown() override { links.reset_to_defaults(); }
};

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
  EXPECT_FALSE(l.hero->set_info(ns_pic::hero_index::NONE, 3, team_enum::MY_TEAM));
  EXPECT_EQ(sprite_of(l.pic), "hero-7");
}

TEST_F(pictures_fixture, a_decoration_portrait_without_an_empty_sprite_shows_nothing_until_a_hero_is_set) {
  hero_layout l(0);
  l.hero->set_sprite_empty(nullptr);
  l.pic->set_raycast_target(false);
  l.root->set_active(true);
  EXPECT_FALSE(l.pic->is_active_and_enabled());  // not a blank box
  EXPECT_TRUE(l.hero->set_info(static_cast<ns_pic::hero_index>(7), 12, team_enum::MY_TEAM));
  EXPECT_TRUE(l.pic->is_active_and_enabled());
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
  const row rows[] = {{5, 7, 5, "star-2"}, {4, 7, 4, "star-2"}, {5, 8, 3, "star-0"}};
  for (const row& r : rows) {
    hero_layout l(r.items);
    l.root->set_active(true);
    EXPECT_EQ(l.shown_stars(), 0);
    ASSERT_TRUE(l.hero->set_info(static_cast<ns_pic::hero_index>(r.hero), 1, team_enum::MY_TEAM));
    EXPECT_EQ(l.shown_stars(), r.shown) << r.items << " " << r.hero;
    EXPECT_EQ(sprite_of(l.items[0]->get_component<engine::image>()), r.sprite);
    // The opponent has no such hero: the stars stay as they were.
    EXPECT_FALSE(l.hero->set_star(static_cast<ns_pic::hero_index>(r.hero), team_enum::ENEMY_TEAM));
    EXPECT_EQ(l.shown_stars(), r.shown);
  }
  ns_pic::star_list empty_list;
  EXPECT_FALSE(empty_list.set_info(3, 0));
}

TEST_F(pictures_fixture, the_mark_tells_party_from_joker_and_levels_below_1_hide) {
  ASSERT_NE(ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON, "general/common", "common"), nullptr);
  int32_t scene = 2;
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
  for (const row r : {row{2, 7, "symbol-equip"}, row{2, 8, "symbol-joker"}, row{6, 7, ""}, row{2, 9, ""}}) {
    scene = r.scene;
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
  ASSERT_TRUE(eq->set_info(&item, team_enum::MY_TEAM, -1));
  root->set_active(true);
  EXPECT_EQ(sprite_of(pic), "eq-11");
  EXPECT_EQ(lv->get_text(), "+7");
  EXPECT_EQ(name->get_text(), "Axe");
  const engine::color orange{0xF9 / 255.0f, 0x68 / 255.0f, 0x0C / 255.0f, 1.0f};
  EXPECT_NEAR(name->get_color().r, orange.r, 1e-3f);
  EXPECT_NEAR(name->get_color().g, orange.g, 1e-3f);
  EXPECT_NEAR(name->get_color().b, orange.b, 1e-3f);
  EXPECT_EQ(ns_pic::get_symbol_pos(ns_pic::grade::A), (engine::vec2{-5.6f, -7.2f}));
  EXPECT_FALSE(hidden->owner()->active_self());
  (void)symbol_rect;

  item.is_hidden = true;
  ASSERT_TRUE(eq->set_info(&item, team_enum::MY_TEAM, -1));
  EXPECT_TRUE(hidden->owner()->active_self());
  EXPECT_FALSE(symbol->owner()->active_self());
  EXPECT_FALSE(eq->set_symbol(ns_pic::grade::D));
  EXPECT_FALSE(eq->set_info(static_cast<const ns_ui::equipment_record*>(nullptr), team_enum::MY_TEAM, -1));
  EXPECT_FALSE(eq->set_info(-1, ns_pic::grade::C));
  EXPECT_EQ(ns_pic::get_grade_color_str(99), "#999999");
}

TEST_F(pictures_fixture, a_trophy_shows_a_stat_symbol_only_for_a_hero_stat_with_a_stat) {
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
  EXPECT_FALSE(symbol->owner()->active_self());
  struct row {
    int trophy;
    bool shown;
  };
  for (const row r : {row{0, false}, row{1, true}, row{2, false}, row{3, false}}) {
    EXPECT_EQ(trophy->set_symbol(r.trophy), r.shown) << r.trophy;
    EXPECT_EQ(symbol->owner()->active_self(), r.shown) << r.trophy;
  }
  EXPECT_EQ(sprite_of(symbol), "stat-9");
}

}  // namespace
