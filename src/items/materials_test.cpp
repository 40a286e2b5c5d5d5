/*
 * Checks the material managers and their overview popups against real language texts and atlas
 * pictures. The fixture loads English and the common atlas, registers the popup templates and
 * resets the two count stores, because these are singletons that outlive a single test. Some tests
 * ask the managers directly; others open a popup, step a few frames and read its widgets through
 * the popup manager. The refresh test adds a link between store and manager, which TearDown
 * removes again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui_graphic.h"
#include "engine/ui_outline.h"
#include "frame/atlas_mgr.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_store_links.h"
#include "items/card_ingredient_mgr.h"
#include "items/card_ingredient_overview.h"
#include "items/equipment_analyze_mgr.h"
#include "items/material_popup_templates.h"
#include "items/soul_stone_mgr.h"
#include "items/soul_stone_overview.h"
#include "ui/popup_test_support.h"

namespace {

using ns_card_ingredient::card_ingredient_mgr;
using ns_equipment_analyze::equipment_analyze_mgr;
using ns_soul_stone::soul_stone_mgr;
using popup_test::index;

class materials_test : public popup_test::popup_fixture {
 protected:
  // The base fixture is set up first. English has to be loaded because the expected names below
  // are English strings.
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().load(lang_enum::ENG);
    ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON, "general/common", "common");
    ns_items::register_material_popup_templates();
    ns_soul_stone::soul_stone_info_mgr::instance().reset();
    ns_card_ingredient::card_ingredient_info_mgr::instance().reset();
  }
  // Clears the links so that a callback set by one test does not fire in the next one.
  void TearDown() override {
    ns_goods::goods_store_links::instance() = {};
    popup_fixture::TearDown();
  }
  static std::string text_of(index in_popup, const char* in_name) {
    const ns_popup::popup* p = mgr().get_item(in_popup);
    const engine::game_object* obj = p ? p->owner()->find_child(in_name) : nullptr;
    const engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : "<none>";
  }
};

TEST_F(materials_test, names_pictures_and_colours_by_key) {
  const equipment_analyze_mgr& tickets = equipment_analyze_mgr::instance();
  // Keys outside the known range give a null picture or an empty name, not a crash or a
  // substitute.
  EXPECT_EQ(tickets.get_pic(2), nullptr);
  EXPECT_EQ(tickets.str_name(-1), "");
  ASSERT_NE(tickets.get_pic(1), nullptr);
  EXPECT_EQ(tickets.get_pic(1)->name, "equipment_analyze-1");
  const soul_stone_mgr& stones = soul_stone_mgr::instance();
  // The count is grouped by thousands, so 12345 is shown as 12,345. A negative count or a negative
  // key gives an empty string.
  EXPECT_EQ(stones.str_name(1, 12345), "Mint soul stone x12,345");
  EXPECT_EQ(stones.str_name(1, -1), "");
  EXPECT_EQ(stones.str_name(-1, 3), "");
  EXPECT_EQ(stones.get_pic(3)->name, "soul_stone-purple");
  EXPECT_EQ(card_ingredient_mgr::instance().get_pic(0)->name, "card_ingredient-1");
  // Keys 1 to 4 have their own colours. The keys 0, 7 and -1 stand for everything outside that
  // range and share #FFFF00.
  const std::pair<int32_t, std::string> colours[] = {
      {0, "#FFFF00"}, {7, "#FFFF00"}, {-1, "#FFFF00"}, {1, "#FFFFFF"}, {2, "#11D9D9"}, {3, "#FF9900"}, {4, "#DE0067"}};
  for (const auto& [key, colour] : colours) EXPECT_EQ(card_ingredient_mgr::get_color(key), colour) << key;
}

TEST_F(materials_test, a_count_change_is_announced_one_frame_later) {
  std::vector<int32_t> heard;
  auto& links = ns_goods::goods_store_links::instance();
  // The store reaches the manager through this link, so the test wires it by hand before it
  // changes a count.
  links.card_ingredient_refresh = [](int32_t k) { card_ingredient_mgr::instance().dispatch_refresh(k); };
  const subscription sub = card_ingredient_mgr::instance().event_refresh.connect([&](int32_t k) { heard.push_back(k); });
  ASSERT_TRUE(ns_card_ingredient::card_ingredient_info_mgr::instance().add_item(3, 5, false, false, ""));
  // Nothing may be heard inside add_item itself; the event arrives while frames are stepped, and
  // just once, with the changed key 3.
  EXPECT_TRUE(heard.empty());
  step(2);
  EXPECT_EQ(heard, std::vector<int32_t>{3});
}

TEST_F(materials_test, the_overviews_show_name_and_the_count_of_the_moment_they_opened) {
  ns_soul_stone::soul_stone_info_mgr::instance().add_item(1, 1200, false, false, "");
  ASSERT_TRUE(show(index::SOUL_STONE_OVERVIEW, {int32_t{1}}));
  step(2);
  EXPECT_EQ(text_of(index::SOUL_STONE_OVERVIEW, "txt_name"), "<Mint soul stone>");
  // The expected text comes from the language table, so a new wording does not break the test. The
  // 3 is the length of "{0}", which is replaced by 1,200.
  std::string have = lang_mgr::instance().get_text("INGREDIENT_HAVE");
  have.replace(have.find("{0}"), 3, "1,200");
  EXPECT_EQ(text_of(index::SOUL_STONE_OVERVIEW, "txt_count"), have);
  const auto* soul = dynamic_cast<ns_soul_stone::soul_stone_overview*>(mgr().get_item(index::SOUL_STONE_OVERVIEW));
  ASSERT_NE(soul, nullptr);
  EXPECT_FALSE(soul->owner()->find_child("txt_desc")->active_self());
  EXPECT_EQ(soul->owner()->find_child("img_pic")->get_component<engine::image>()->sprite_name(), "soul_stone-mint");
  const std::string shown = text_of(index::SOUL_STONE_OVERVIEW, "txt_count");
  // The count drops from 1200 to 3 while the popup is open, yet the text must stay the same after
  // three more frames.
  ns_soul_stone::soul_stone_info_mgr::instance().set_count(1, 3, false, true);
  step(3);
  EXPECT_EQ(text_of(index::SOUL_STONE_OVERVIEW, "txt_count"), shown);

  ASSERT_TRUE(show(index::CARD_INGREDIENT_OVERVIEW, {int32_t{4}}));
  step(2);
  const ns_popup::popup* ingredient = mgr().get_item(index::CARD_INGREDIENT_OVERVIEW);
  ASSERT_NE(ingredient, nullptr);
  const engine::game_object* name = ingredient->owner()->find_child("txt_name");
  EXPECT_EQ(name->get_component<engine::text>()->get_text(), "<Card dust A>");
  // Kind 4 has the colour #DE0067. As it is not black, the outline must be on as well.
  EXPECT_EQ(name->get_component<engine::text>()->get_color(),
            util_mgr::instance().convert_color_using_string("#DE0067", engine::color{}));
  EXPECT_TRUE(name->get_component<engine::outline>()->enabled());
  EXPECT_EQ(text_of(index::CARD_INGREDIENT_OVERVIEW, "txt_desc"), "");
}

TEST_F(materials_test, an_overview_without_parameters_opens_nothing) {
  // The result of show is not looked at; what counts is that no popup exists after the frames in
  // which it would have opened.
  show(index::SOUL_STONE_OVERVIEW, {});
  show(index::CARD_INGREDIENT_OVERVIEW, {});
  step(2);
  EXPECT_EQ(mgr().get_item(index::SOUL_STONE_OVERVIEW), nullptr);
  EXPECT_EQ(mgr().get_item(index::CARD_INGREDIENT_OVERVIEW), nullptr);
}

}  // namespace
