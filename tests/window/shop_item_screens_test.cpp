// Shop, trophy and item screens of the composed client read from what the
// window drew (the painter's record of a frame) after taps as a person
// makes them: shop entries keep their reward pictures, amounts and
// descriptions inside them, pick entries their descriptions, the trophy
// screens show their pictures on the panel with their prices, the period
// and gift popups keep their parts on their panels and a one-button popup
// centres its OK, and the equipment popups show their tick box, their
// selected mark, their pictures on their panels and speak of equipment.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/hero_screens_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "goods/user_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "services/trophy_info.h"
#include "services/trophy_manage.h"
#include "ui/popup_mgr.h"
#include "ui/popup_place.h"
#include "painted_checks.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

// An owned sword of the devserver's equipment table.
constexpr int32_t ITEM = 900;
// The line height the painter gives the 8 px face font: a card description drawn
// in lines any lower is too small to read.
constexpr float MIN_LINE = 10.0f;


std::string box_text(const SDL_FRect& in_box) {
  return std::to_string(static_cast<int>(in_box.x)) + "," + std::to_string(static_cast<int>(in_box.y)) + " " +
         std::to_string(static_cast<int>(in_box.w)) + "x" + std::to_string(static_cast<int>(in_box.h));
}

class shop_item_screens : public painted_hero_screens_test {
 protected:
  // Everything the object and its parts drew lies inside the box.
  static ::testing::AssertionResult drawn_inside(const frame_record& in_frame, const engine::game_object& in_root,
                                                 const SDL_FRect& in_box) {
    for (const drawn& d : in_frame.items)
      if (d.source && is_under(d.source->owner(), &in_root) && !within(d.box, in_box))
        return ::testing::AssertionFailure() << test_support::path_of(d.source->owner()) << " \"" << d.content
                                             << "\" drawn at " << box_text(d.box) << " outside " << box_text(in_box);
    return ::testing::AssertionSuccess();
  }
  // The active objects of that name under the root.
  std::vector<engine::game_object*> active_named(std::string_view in_name, const engine::game_object& in_root) {
    std::vector<engine::game_object*> out;
    for (const auto& obj : app_.world().objects())
      if (obj->name() == in_name && obj->active_in_hierarchy() && is_under(obj.get(), &in_root)) out.push_back(obj.get());
    return out;
  }
  static SDL_FRect panel_of(index in_popup) { return box_of(*shown_root(in_popup)->find_child(ns_popup::PANEL_NAME)); }
  // The popup's own parts (not its dark ground or panel) all drawn on its panel.
  static ::testing::AssertionResult parts_on_panel(const frame_record& in_frame, index in_popup) {
    const engine::game_object* root = shown_root(in_popup);
    if (!root) return ::testing::AssertionFailure() << "popup " << static_cast<int>(in_popup) << " is not shown";
    const SDL_FRect panel = panel_of(in_popup);
    for (const engine::game_object* part : root->children())
      if (part->name() != ns_popup::PANEL_NAME && part->active_in_hierarchy())
        if (auto inside = drawn_inside(in_frame, *part, panel); !inside) return inside;
    return ::testing::AssertionSuccess();
  }
  // The text drawn by the popup's texts (its own and its parts').
  static std::string texts_of(const frame_record& in_frame, const engine::game_object& in_root) {
    std::string out;
    for (const drawn& d : in_frame.items)
      if (d.what == drawn::kind::text && d.source && is_under(d.source->owner(), &in_root)) out += d.content + "\n";
    return out;
  }
  // The trophy's cell of that kind tapped: its overview shows its parts on
  // its panel and the price of its cost button inside the button.
  template <class Cell>
  ::testing::AssertionResult open_overview_of(int32_t in_trophy, index in_overview, const char* in_button) {
    const Cell* cell = nullptr;
    for (const auto& obj : app_.world().objects())
      if (auto* c = obj->get_component<Cell>(); c && obj->active_in_hierarchy() && c->trophy_index() == in_trophy) cell = c;
    if (!cell) return ::testing::AssertionFailure() << "no cell of trophy " << in_trophy;
    if (auto tapped = tap(*cell->owner()); !tapped) return tapped;
    wait_shown(in_overview);
    const frame_record& frame = painted(in_button);
    if (auto on_panel = parts_on_panel(frame, in_overview); !on_panel) return on_panel;
    const engine::game_object* button = shown_root(in_overview)->find_child(in_button);
    const std::string price = button->find_child("txt")->get_component<engine::text>()->get_text();
    if (price.empty() || read_in(frame, box_of(*button)) != price)
      return ::testing::AssertionFailure() << in_button << " reads \"" << read_in(frame, box_of(*button)) << "\", not its price \""
                                           << price << "\"";
    return ::testing::AssertionSuccess();
  }
  void wait_shown(index in_popup) {
    ASSERT_TRUE(shown_and_settled(in_popup)) << static_cast<int>(in_popup);
    settle(20);
  }
};

// Each entry's reward pictures start at its left and stay inside it, each
// takes its own tap; the amounts stand apart from each other and the
// description lines inside the entry (the period tab's third picture lay
// under the second entry, long lines ran into the next entry).
TEST_F(shop_item_screens, shop_entries_keep_their_pictures_amounts_and_descriptions_inside_them) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_menu_shop());
  wait_shown(index::SHOP);
  for (const char* tab : {"item_daily", "item_period"}) {
    // The daily tab shows first.
    if (std::string_view(tab) != "item_daily") {
      ASSERT_TRUE(tap(index::SHOP, tab));
    }
    settle(20);
    const frame_record& frame = painted(tab);
    // The entries in the list's view (the list keeps the next one ready beyond its edge, masked).
    std::vector<engine::game_object*> entries;
    for (engine::game_object* entry : active_named("item_inapp_2", *shown_root(index::SHOP)))
      if (within(box_of(*entry), box_of(*entry->parent()))) entries.push_back(entry);
    ASSERT_GE(entries.size(), 2u) << tab;
    for (const engine::game_object* entry : entries) {
      const SDL_FRect box = box_of(*entry);
      EXPECT_TRUE(drawn_inside(frame, *entry, box)) << tab;
      std::vector<SDL_FRect> amounts;
      for (engine::game_object* reward : active_named("reward_item", *entry)) {
        engine::game_object* pic = reward->find_child("pic_obj_transform")->children().front();
        engine::vec2 centre;
        EXPECT_TRUE(test_support::reachable(*pic, centre)) << tab;
        if (const engine::game_object* amount = pic->find_child("txt"))
          for (const drawn* run : frame.of(amount->get_component<engine::text>())) amounts.push_back(run->box);
      }
      ASSERT_FALSE(amounts.empty()) << tab;
      for (size_t i = 0; i < amounts.size(); ++i)
        for (size_t j = i + 1; j < amounts.size(); ++j)
          EXPECT_FALSE(overlap(amounts[i], amounts[j])) << tab << ": amounts at " << box_text(amounts[i]) << " and "
                                                        << box_text(amounts[j]);
    }
  }
}

TEST_F(shop_item_screens, pick_entries_keep_their_descriptions_inside_them) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_map_menu("btn_pick"));
  wait_shown(index::PICK_SHOP);
  ASSERT_TRUE(tap(index::PICK_SHOP, "item_equipment"));
  settle(20);
  const frame_record& frame = painted("pick_equipment");
  int checked = 0;
  for (engine::game_object* desc : active_named("txt_desc", *shown_root(index::PICK_SHOP))) {
    const engine::game_object* entry = desc->parent();
    const SDL_FRect box = box_of(*entry);
    if (!within(box, {0.0f, 0.0f, static_cast<float>(WIDTH), static_cast<float>(HEIGHT)})) continue;
    const auto runs = frame.of(desc->get_component<engine::text>());
    ASSERT_FALSE(runs.empty()) << test_support::path_of(desc);
    for (const drawn* run : runs)
      EXPECT_TRUE(within(run->box, box)) << "\"" << run->content << "\" at " << box_text(run->box) << " outside "
                                         << box_text(box);
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

// The trophy cells show their pictures' stand-ins (not white patches); an
// overview shows its picture on its panel and its price beside its icon; a
// buy the player cannot pay shows the one-button shortage popup, its OK in
// the middle of its panel.
TEST_F(shop_item_screens, trophy_screens_show_their_pictures_on_the_panel_and_their_prices) {
  ASSERT_TRUE(to_the_map());
  ns_trophy::trophy_info_mgr_my::instance().load_from_server(0, 1);
  ASSERT_TRUE(server_->apply("trophy_add_req", {{"idx", "0"}, {"goods_type", "-1"}, {"goods_index", "-1"},
                                                {"goods_value", "-1"}}));
  ASSERT_TRUE(tap_map_menu("btn_trophy"));
  wait_shown(index::TROPHY_MANAGE);
  const frame_record& cells = painted("trophy_manage");
  int shown = 0;
  for (engine::game_object* pic : active_named("img_pic", *shown_root(index::TROPHY_MANAGE))) {
    const auto drew = cells.of(pic->get_component<engine::image>());
    if (drew.empty()) continue;
    EXPECT_NE(drew.back()->what, drawn::kind::patch) << "a white cell at " << box_text(drew.back()->box);
    ++shown;
  }
  EXPECT_GT(shown, 10);

  // The owned trophy 0: its overview with the level-up price.
  ASSERT_TRUE(open_overview_of<ns_trophy::manage::item>(0, index::TROPHY_OVERVIEW_HAVE, "btn_level_up"));
  ASSERT_TRUE(tap(index::TROPHY_OVERVIEW_HAVE, "btn_close"));
  settle(30);

  // The shop tab's trophy 2, bought without the gold for it.
  ns_user::user_info_mgr::instance().set_goods(0, 0);
  ASSERT_TRUE(tap(index::TROPHY_MANAGE, "item_shop"));
  settle(20);
  ASSERT_TRUE(open_overview_of<ns_trophy::manage::shop_item>(2, index::TROPHY_OVERVIEW, "btn_buy"));
  ASSERT_TRUE(tap(index::TROPHY_OVERVIEW, "btn_buy"));
  wait_shown(index::COMMON_CONFIRM_POPUP);
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  wait_shown(index::COMMON_POPUP);
  const frame_record& shortage = painted("shortage_popup");
  EXPECT_TRUE(parts_on_panel(shortage, index::COMMON_POPUP));
  const engine::game_object* ok = shown_root(index::COMMON_POPUP)->find_child("btn_yes");
  const SDL_FRect panel = panel_of(index::COMMON_POPUP), ok_box = box_of(*ok);
  EXPECT_NEAR(ok_box.x + ok_box.w / 2.0f, panel.x + panel.w / 2.0f, 1.0f) << "OK stands off the middle";
  EXPECT_FALSE(shown_root(index::COMMON_POPUP)->find_child("btn_no")->active_in_hierarchy());
}

// The shop's period slot opens its package's overview, the special tab's
// help button the gift overview: title, close, rewards, Take and help on
// their panels.
TEST_F(shop_item_screens, period_and_gift_popups_keep_their_parts_on_their_panels) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_menu_shop());
  wait_shown(index::SHOP);
  ASSERT_TRUE(tap(index::SHOP, "period1"));
  wait_shown(index::GOODS_PERIOD_OVERVIEW_1);
  EXPECT_TRUE(parts_on_panel(painted("period_overview"), index::GOODS_PERIOD_OVERVIEW_1));
  ASSERT_TRUE(tap(index::GOODS_PERIOD_OVERVIEW_1, "btn_close"));
  settle(30);
  ASSERT_TRUE(tap(index::SHOP, "item_special"));
  settle(20);
  ASSERT_TRUE(tap(index::SHOP, "btn_help"));
  wait_shown(index::AD_OVERVIEW);
  EXPECT_TRUE(parts_on_panel(painted("gift_overview"), index::AD_OVERVIEW));
  ASSERT_TRUE(tap(index::AD_OVERVIEW, "btn_close"));
}

// The hero chooser's empty-slots box shows its tick beside its caption and
// clears it on a tap; the multi-sale's selected item shows its frame with
// its picture under the shade; the sale popup's picture stands on its
// panel and its help speaks of what is sold, as does the equip state's
// confirmation; the album's tab stands on its panel.
TEST_F(shop_item_screens, equipment_popups_show_their_marks_and_pictures_on_their_panels_and_speak_of_equipment) {
  ASSERT_TRUE(to_the_map());
  ns_equipment::equipment_info_mgr_my::instance().load_from_server(ITEM, 5, 0, 0, false, -1, false);
  auto& equipment = ns_equipment::equipment_mgr::instance();

  ASSERT_GT(equipment.show_equip(1, ITEM), 0);
  wait_shown(index::EQUIPMENT_EQUIP);
  const engine::game_object* box = shown_root(index::EQUIPMENT_EQUIP)->find_child("check_empty");
  const auto* tick = box->find_child("img_check")->get_component<engine::image>();
  const auto* caption = box->find_child("txt")->get_component<engine::text>();
  const frame_record& ticked = painted("chooser_box");
  ASSERT_EQ(ticked.of(tick).size(), 1u) << "the tick is drawn";
  const SDL_FRect tick_box = ticked.of(tick)[0]->box;
  EXPECT_TRUE(within(tick_box, box_of(*box)));
  ASSERT_EQ(ticked.of(caption).size(), 1u);
  EXPECT_FALSE(overlap(tick_box, ticked.of(caption)[0]->box)) << "the tick covers its caption";
  ASSERT_TRUE(tap(*box));
  settle(3);
  EXPECT_TRUE(painted().of(tick).empty()) << "a tap clears the tick";
  ns_popup::popup_mgr::instance().hide(index::EQUIPMENT_EQUIP, false);
  settle(20);

  ASSERT_GT(equipment.show_sell(ITEM), 0);
  wait_shown(index::EQUIPMENT_SELL);
  const frame_record& sale = painted("sale_popup");
  EXPECT_TRUE(parts_on_panel(sale, index::EQUIPMENT_SELL));
  const std::string sale_texts = texts_of(sale, *shown_root(index::EQUIPMENT_SELL));
  EXPECT_EQ(sale_texts.find("card"), std::string::npos) << sale_texts;
  ns_popup::popup_mgr::instance().hide(index::EQUIPMENT_SELL, false);
  settle(20);

  ASSERT_GT(equipment.show_select_sell(), 0);
  wait_shown(index::EQUIPMENT_SELECT_SELL);
  // Select all ticks every filter and selects every candidate: each shows its frame over its shaded picture.
  ASSERT_TRUE(tap(index::EQUIPMENT_SELECT_SELL, "btn_select_all"));
  settle(5);
  engine::game_object* cell = nullptr;
  for (engine::game_object* c : active_named("img_select", *shown_root(index::EQUIPMENT_SELECT_SELL))) cell = c->parent();
  ASSERT_NE(cell, nullptr);
  const auto* mark = cell->find_child("img_select")->get_component<engine::image>();
  const frame_record& picked = painted("select_sell");
  const auto frame_drawn = picked.of(mark);
  ASSERT_FALSE(frame_drawn.empty()) << "the selected mark is drawn";
  EXPECT_EQ(frame_drawn.back()->what, drawn::kind::outline);
  const auto shade = picked.of(cell->find_child("img_dark")->get_component<engine::image>());
  ASSERT_FALSE(shade.empty());
  EXPECT_LT(shade.back()->color.a, 255) << "the shade hides the picture";
  EXPECT_GT(picked.index_of(frame_drawn.back()), picked.index_of(shade.back())) << "the frame lies under the shade";
  ASSERT_TRUE(tap(*cell));
  settle(3);
  EXPECT_TRUE(painted().of(mark).empty()) << "a tap clears the item";
  ns_popup::popup_mgr::instance().hide(index::EQUIPMENT_SELECT_SELL, false);
  settle(20);

  // The item's equip state offers to take it off everywhere.
  ASSERT_GT(equipment.show_equip_state(ITEM), 0);
  wait_shown(index::EQUIPMENT_EQUIP_STATE);
  ASSERT_TRUE(tap(index::EQUIPMENT_EQUIP_STATE, "btn_unequip_all"));
  wait_shown(index::COMMON_CONFIRM_POPUP);
  const std::string asked = texts_of(painted(), *shown_root(index::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(asked.find("card"), std::string::npos) << asked;
  ns_popup::popup_mgr::instance().hide_all(false);
  settle(20);

  ASSERT_TRUE(ns_popup::popup_mgr::instance().show(index::EQUIPMENT_ALBUM, {}));
  wait_shown(index::EQUIPMENT_ALBUM);
  const engine::game_object* album_tab = shown_root(index::EQUIPMENT_ALBUM)->find_child("contents/tab/item_manage");
  EXPECT_TRUE(within(box_of(*album_tab), panel_of(index::EQUIPMENT_ALBUM)));
}

// The card screens' card views keep their descriptions on the card, the
// small ones of the lists too, clear of the face's picture, marks and level,
// and large enough to read (a monster's summon line is the longest).
TEST_F(shop_item_screens, card_views_keep_their_descriptions_on_the_card_legible) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_map_menu("btn_card"));
  wait_shown(index::CARD_MANAGE);
  const frame_record& frame = painted("card_manage");
  int checked = 0;
  bool saw_summon = false;
  for (engine::game_object* front : active_named("front", *shown_root(index::CARD_MANAGE))) {
    const engine::game_object* desc = front->find_child("txt_desc");
    const engine::game_object* face = front->find_child("img_bg");
    if (!desc || !face) continue;
    const SDL_FRect card = box_of(*face);
    std::vector<const drawn*> others;
    for (const char* part : {"img_pic", "img_type", "img_lock", "img_equip", "txt_lv", "txt_title"})
      if (const engine::game_object* obj = front->find_child(part))
        for (const drawn* d : frame.of(obj->get_component<engine::graphic>())) others.push_back(d);
    for (const drawn* run : frame.of(desc->get_component<engine::text>())) {
      EXPECT_TRUE(within(run->box, card)) << "\"" << run->content << "\" at " << box_text(run->box) << " off the card at "
                                          << box_text(card);
      EXPECT_GE(run->box.h, MIN_LINE) << "\"" << run->content << "\" drawn in lines of " << run->box.h << " px";
      for (const drawn* other : others)
        EXPECT_FALSE(overlap(run->box, other->box)) << "\"" << run->content << "\" at " << box_text(run->box) << " over "
                                                    << test_support::path_of(other->source->owner()) << " at "
                                                    << box_text(other->box);
      saw_summon = saw_summon || run->content.find("Summons") != std::string::npos;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_TRUE(saw_summon) << "no monster card's summon line among the lists";
}

}  // namespace
}  // namespace window_test
