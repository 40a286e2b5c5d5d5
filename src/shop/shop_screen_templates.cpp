#include "shop/shop_screen_templates.h"

#include <string>
#include <type_traits>

#include "battle/frame/blink.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/sprite_name_common.h"
#include "shop/banner/shop_banner.h"
#include "shop/gacha_box/gacha_box_popups.h"
#include "shop/goods_period_slot.h"
#include "shop/popup/contents.h"
#include "shop/popup/part_box.h"
#include "shop/popup/shop.h"
#include "shop/popup/shop_lists.h"
#include "ui/btn_common.h"
#include "ui/btn_goods.h"
#include "ui/grid_place.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/tween_alpha_ui_image.h"
#include "ui/tween_move.h"
#include "ui/ui_place.h"

namespace ns_shop {
namespace {

using index = ns_popup::popup_enum::index;
using engine::vec2;
namespace at = ns_ui::at;

// The panel's inside: a tab bar over the tab panels; a package panel has a
// sub tab bar over its lists. Rows are upright cards side by side.
constexpr vec2 CONTENTS_SIZE{720.0f, 400.0f};
constexpr vec2 TAB_BAR_SIZE{720.0f, 44.0f};
constexpr vec2 TAB_SIZE{130.0f, 40.0f};
constexpr vec2 PART_SIZE{720.0f, 352.0f};
constexpr vec2 SUB_PART_SIZE{720.0f, 308.0f};
constexpr vec2 LIST_SIZE{720.0f, 270.0f};
constexpr vec2 ROW_SIZE{170.0f, 260.0f};
// A box's summary runs to a score of lines: its list takes the part's height
// above the counter, and a box card half the list's width, its summary in
// two columns, so the lines read at the small window size too.
constexpr vec2 BOX_LIST_SIZE{720.0f, 312.0f};
constexpr vec2 BOX_ROW_SIZE{356.0f, 304.0f};
constexpr vec2 BOX_PIC_SIZE{28.0f, 28.0f};
constexpr float BOX_DESC_TOP = -40.0f;
constexpr int BOX_DESC_MIN_SIZE = 12;
constexpr vec2 ROW_LINE_SIZE{160.0f, 28.0f};
constexpr vec2 ROW_DESC_SIZE{160.0f, 64.0f};
constexpr vec2 ROW_PIC_SIZE{60.0f, 60.0f};
constexpr vec2 ROW_BUTTON_SIZE{150.0f, 36.0f};
constexpr vec2 HELP_SIZE{400.0f, 32.0f};
constexpr vec2 BANNER_SIZE{300.0f, 100.0f};
constexpr float GAP = 8.0f;
constexpr int FIT_MIN_SIZE = 8;

constexpr const char* ROW_1 = "prefab/ui/shop/item_inapp_1";
constexpr const char* ROW_2 = "prefab/ui/shop/item_inapp_2";
constexpr const char* ROW_3 = "prefab/ui/shop/item_inapp_3";
constexpr const char* ROW_GOLD = "prefab/ui/shop/item_gold";
constexpr const char* ROW_BOX = "prefab/ui/shop/item_box";
constexpr const char* REWARD_ITEM = "prefab/ui/shop/reward_item";
// Where the description starts on a card of one product.
constexpr float DESC_TOP = -146.0f;
// A package's card, two to a view: its rewards in one row of boxes wide
// enough for an amount such as "x1,000,000" at a legible size, its contents'
// lines across the card under them, down to the buy button.
constexpr vec2 PACKAGE_ROW_SIZE{(LIST_SIZE.x - GAP) / 2.0f, ROW_SIZE.y};
constexpr vec2 REWARD_SIZE{72.0f, 72.0f};
constexpr float REWARD_SPACING = 4.0f;
// The most rewards a package holds.
constexpr int REWARD_COLUMNS = 4;
// The rewards' left and right margin inside their row.
constexpr float REWARD_INSET =
    (PACKAGE_ROW_SIZE.x - REWARD_COLUMNS * (REWARD_SIZE.x + REWARD_SPACING) + REWARD_SPACING) / 2.0f;
// Where the rewards start under the title, and the contents' lines under them.
constexpr float REWARD_TOP = -40.0f;
constexpr float PACKAGE_DESC_TOP = REWARD_TOP - REWARD_SIZE.y - GAP;
constexpr vec2 PACKAGE_DESC_SIZE{PACKAGE_ROW_SIZE.x - 2.0f * GAP,
                                 PACKAGE_ROW_SIZE.y + PACKAGE_DESC_TOP - ROW_BUTTON_SIZE.y - 2.0f * GAP};

// A card's size and where its description stands.
struct card_look {
  vec2 size;
  float desc_top;
  vec2 desc_size;
};
constexpr card_look PRODUCT_CARD{ROW_SIZE, DESC_TOP, ROW_DESC_SIZE};
constexpr card_look PACKAGE_CARD{PACKAGE_ROW_SIZE, PACKAGE_DESC_TOP, PACKAGE_DESC_SIZE};
constexpr const char* BANNER_ITEM = "prefab/ui/shop/banner_item";

engine::game_object* text_at(engine::game_object& in_parent, const char* in_name, vec2 in_anchor, vec2 in_offset,
                             vec2 in_size) {
  engine::game_object* obj = ns_popup::build_text(in_parent, in_name);
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  return obj;
}

engine::game_object* button_at(engine::game_object& in_parent, const char* in_name, vec2 in_anchor, vec2 in_offset,
                               vec2 in_size) {
  engine::game_object* obj = ns_popup::build_button(in_parent, in_name);
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  return obj;
}

engine::text* label_of(engine::game_object& in_button) {
  engine::game_object* txt = in_button.find_child("txt");
  return txt ? txt->get_component<engine::text>() : nullptr;
}

// A goods button: the currency icon "img_goods" left of the amount.
btn_type3* goods_button(engine::game_object& in_button) { return ns_ui::make_goods_button<btn_type3>(in_button); }


// A row of tab buttons under a bar.
void build_tabs(engine::game_object& in_bar, std::initializer_list<const char*> in_names) {
  int at_index = 0;
  for (const char* name : in_names) {
    button_at(in_bar, name, at::TOP_LEFT, {GAP + static_cast<float>(at_index++) * (TAB_SIZE.x + GAP), -2.0f}, TAB_SIZE)
        ->add_component<tab_abstract>();
  }
}

// --- rows ---------------------------------------------------------------------------------

// A long title or reward line shrinks to stay inside its entry.
void fit_in_entry(engine::game_object& io_text) {
  auto* txt = io_text.get_component<engine::text>();
  txt->set_best_fit(true);
  txt->set_best_fit_min_size(FIT_MIN_SIZE);
}

// The display part's common children, on a card of in_card's look.
void build_display_common(engine::game_object& in_display, const card_look& in_card = PRODUCT_CARD) {
  constexpr vec2 HELP_SIZE{28.0f, 28.0f};
  ns_ui::stretch_over_parent(in_display);
  // The title keeps clear of the help button in the top right corner, and stays centred.
  constexpr float LINE_MARGIN = ROW_SIZE.x - ROW_LINE_SIZE.x;
  const vec2 title_size{in_card.size.x - LINE_MARGIN - 2.0f * HELP_SIZE.x, ROW_LINE_SIZE.y};
  fit_in_entry(*text_at(in_display, "txt_title", at::TOP, {0.0f, -GAP}, title_size));
  engine::game_object* label = ns_ui::add_part(in_display, "obj_event");
  ns_ui::pin_in_parent(*label, at::TOP_LEFT, {0.0f, 0.0f}, {50.0f, 24.0f});
  text_at(*label, "txt", at::MIDDLE, {}, {50.0f, 24.0f});
  label->add_component<object_event>();
  ns_ui::add_part(in_display, "obj_bubble")->add_component<object_bubble>();
  fit_in_entry(*text_at(in_display, "txt_desc", at::TOP, {0.0f, in_card.desc_top}, in_card.desc_size));
  text_at(in_display, "txt_help", at::BOTTOM, {0.0f, 48.0f}, ROW_LINE_SIZE);
  button_at(in_display, "btn_help", at::TOP_RIGHT, {0.0f, 0.0f}, HELP_SIZE);
}

void build_picture(engine::game_object& in_display, const char* in_name, vec2 in_offset) {
  ns_ui::pin_in_parent(*ns_ui::add_part(in_display, in_name), at::TOP, in_offset, ROW_PIC_SIZE);
}

// The rewards in a row from the list's left, each picture in its own box
// inside the entry (so each takes its own tap), above the description.
void build_reward_list(engine::game_object& in_display, vec2 in_anchor, vec2 in_offset, int in_columns) {
  const float width = static_cast<float>(in_columns) * (REWARD_SIZE.x + REWARD_SPACING) - REWARD_SPACING;
  engine::game_object* list = ns_ui::add_part(in_display, "reward_list");
  ns_ui::pin_in_parent(*list, in_anchor, in_offset, {width, REWARD_SIZE.y});
  engine::game_object* rows = ns_ui::add_part(*list, "contents_transform");
  ns_ui::stretch_over_parent(*rows);
  rows->add_component<ns_ui::grid_place>()->set_grid(in_columns, REWARD_SIZE, REWARD_SPACING);
  list->add_component<manage::reward>()->set_prefab_item(REWARD_ITEM);
}

template <class Layout>
void build_display(engine::game_object& in_display);

template <>
void build_display<contents_item_1>(engine::game_object& in_display) {
  build_display_common(in_display);
  build_picture(in_display, "img_pic", {-40.0f, -40.0f});
  in_display.find_child("img_pic")->add_component<engine::image>();
  build_picture(in_display, "pic_obj_transform", {40.0f, -40.0f});
  text_at(in_display, "txt_value", at::TOP, {0.0f, -104.0f}, ROW_LINE_SIZE);
  in_display.add_component<contents_item_1>();
}

template <>
void build_display<contents_item_2>(engine::game_object& in_display) {
  build_display_common(in_display, PACKAGE_CARD);
  build_reward_list(in_display, at::TOP, {0.0f, REWARD_TOP}, REWARD_COLUMNS);
  in_display.add_component<contents_item_2>();
}

template <>
void build_display<contents_item_3>(engine::game_object& in_display) {
  build_display_common(in_display, PACKAGE_CARD);
  // The package's picture in the first box, its rewards beside it.
  ns_ui::pin_in_parent(*ns_ui::add_part(in_display, "img_pic"), at::TOP_LEFT, {REWARD_INSET, REWARD_TOP}, REWARD_SIZE)
      ->owner()
      ->add_component<engine::image>();
  build_reward_list(in_display, at::TOP_RIGHT, {-REWARD_INSET, REWARD_TOP}, REWARD_COLUMNS - 1);
  in_display.add_component<contents_item_3>();
}

template <>
void build_display<contents_item_4>(engine::game_object& in_display) {
  build_display_common(in_display);
  build_picture(in_display, "pic_obj_transform", {0.0f, -40.0f});
  text_at(in_display, "txt_value", at::TOP, {0.0f, -104.0f}, ROW_LINE_SIZE);
  in_display.add_component<contents_item_4>();
}

// A buy part over a display layout, filling in_root.
template <class Layout>
void build_buy(engine::game_object& in_root) {
  ns_ui::stretch_over_parent(in_root);
  build_display<Layout>(*ns_ui::add_part(in_root, "contents"));
  engine::game_object* dark = ns_ui::add_part(in_root, "img_dark");
  ns_ui::stretch_over_parent(*dark);
  dark->add_component<engine::image>()->set_color(engine::color{0.0f, 0.0f, 0.0f, 0.5f});
  // The sold-out shade dims the rewards; their pictures still show what they are on a tap.
  ns_ui::make_decoration(*dark);
  engine::game_object* buy = button_at(in_root, "btn_buy", at::BOTTOM, {0.0f, GAP}, ROW_BUTTON_SIZE);
  buy->add_component<btn_common>()->set_txt(label_of(*buy));
  in_root.add_component<contents_buy>();
}

void row_root(engine::game_object& in_root, vec2 in_size = ROW_SIZE) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(in_size);
  in_root.add_component<engine::image>()->set_color(engine::color{0.18f, 0.2f, 0.3f, 1.0f});
}

// The package layouts' cards are wider than a single product's.
template <class Layout>
constexpr vec2 ROW_SIZE_OF = std::is_same_v<Layout, contents_item_2> || std::is_same_v<Layout, contents_item_3>
                                 ? PACKAGE_ROW_SIZE
                                 : ROW_SIZE;

template <class Layout>
void build_inapp_row(engine::game_object& in_root) {
  row_root(in_root, ROW_SIZE_OF<Layout>);
  build_buy<Layout>(*ns_ui::add_part(in_root, "contents"));
  in_root.add_component<item_inapp>();
}

void build_gold_row(engine::game_object& in_root) {
  row_root(in_root);
  build_display<contents_item_1>(*ns_ui::add_part(in_root, "contents"));
  goods_button(*button_at(in_root, "btn_buy", at::BOTTOM, {0.0f, GAP}, ROW_BUTTON_SIZE));
  in_root.add_component<gold::item>();
}

void build_box_row(engine::game_object& in_root) {
  row_root(in_root, BOX_ROW_SIZE);
  engine::game_object* box = ns_ui::add_part(in_root, "type_gacha_box");
  ns_ui::stretch_over_parent(*box);
  text_at(*box, "txt_title", at::TOP, {0.0f, -GAP}, ROW_LINE_SIZE);
  // The picture in the corner left of the title, as the odds button stands right of it.
  ns_ui::pin_in_parent(*ns_ui::add_part(*box, "img_pic"), at::TOP_LEFT, {0.0f, 0.0f}, BOX_PIC_SIZE)
      ->owner()
      ->add_component<engine::image>();
  // The summary in two columns between the title and the buy button, shrunk to stay there.
  const vec2 column{(BOX_ROW_SIZE.x - 3.0f * GAP) / 2.0f,
                    BOX_ROW_SIZE.y + BOX_DESC_TOP - ROW_BUTTON_SIZE.y - 2.0f * GAP};
  struct column_at {
    const char* name;
    vec2 anchor;
    float x;
  };
  for (const column_at& at_side :
       {column_at{"txt_desc", at::TOP_LEFT, GAP}, column_at{"txt_desc_more", at::TOP_RIGHT, -GAP}}) {
    engine::text* desc =
        text_at(*box, at_side.name, at_side.anchor, {at_side.x, BOX_DESC_TOP}, column)->get_component<engine::text>();
    fit_in_entry(*desc->owner());
    desc->set_best_fit_min_size(BOX_DESC_MIN_SIZE);
    desc->set_alignment(engine::text_anchor::upper_left);
  }
  button_at(*box, "btn_prob", at::TOP_RIGHT, {0.0f, 0.0f}, {40.0f, 28.0f});
  goods_button(*button_at(*box, "btn_buy", at::BOTTOM, {0.0f, GAP}, ROW_BUTTON_SIZE));
  ns_scene_ingame::build_bright(*box);
  box->add_component<box::type_gacha_box>();
  // A key stone package keeps a package card's width in the middle of the wider row.
  engine::game_object* stone = ns_ui::add_part(in_root, "type_key_stone");
  ns_ui::pin_in_parent(*stone, at::MIDDLE, {0.0f, 0.0f}, {ROW_SIZE.x, BOX_ROW_SIZE.y});
  build_buy<contents_item_4>(*ns_ui::add_part(*stone, "contents"));
  stone->add_component<box::type_key_stone>();
  in_root.add_component<box::item>();
}

void build_reward_item(engine::game_object& in_root) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(REWARD_SIZE);
  ns_ui::stretch_over_parent(*ns_ui::add_part(in_root, "pic_obj_transform"));
  in_root.add_component<manage::reward_item>();
}

void build_banner_item(engine::game_object& in_root) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(BANNER_SIZE);
  in_root.add_component<engine::image>()->set_color(engine::color{0.35f, 0.22f, 0.12f, 1.0f});
  in_root.add_component<engine::button>();
  // A ground until the entry's picture is given.
  ns_ui::make_ground(*ns_ui::pin_in_parent(*ns_ui::add_part(in_root, "img_pic"), {0.0f, 0.5f}, {GAP, 0.0f}, {80.0f, 80.0f})
                          ->owner()
                          ->add_component<engine::image>());
  text_at(in_root, "txt_title", at::TOP_RIGHT, {-GAP, -GAP}, {190.0f, 40.0f});
  text_at(in_root, "txt_reward", at::BOTTOM_RIGHT, {-GAP, GAP}, {190.0f, 40.0f});
  auto* tween = in_root.add_component<tween_move>();
  tween->set_is_play_auto(false);
  tween->set_duration(0.3f);
  in_root.add_component<banner::item>();
}

// --- panels -------------------------------------------------------------------------------

template <class List>
List* build_list(engine::game_object& in_part, const char* in_row, vec2 in_size = LIST_SIZE) {
  engine::game_object* list = ns_ui::add_part(in_part, "list");
  ns_ui::pin_in_parent(*list, at::TOP, {0.0f, 0.0f}, in_size);
  auto* rows = list->add_component<List>();
  rows->templates = {std::string(in_row)};
  rows->padding = {GAP, 0.0f, 0.0f};
  return rows;
}

// A list panel; the part is added last, once its list exists.
template <class Part, class List>
engine::game_object* build_list_part(engine::game_object& in_parent, const char* in_name, const char* in_row,
                                     vec2 in_size, bool in_has_help = false) {
  engine::game_object* part = ns_ui::add_part(in_parent, in_name);
  part->set_active(false);
  ns_ui::pin_in_parent(*part, at::BOTTOM, {0.0f, 0.0f}, in_size);
  build_list<List>(*part, in_row);
  if (in_has_help) text_at(*part, "txt_help", at::BOTTOM, {0.0f, 0.0f}, HELP_SIZE);
  part->add_component<Part>();
  part->set_active(true);
  return part;
}

void build_part_package(engine::game_object& in_contents) {
  engine::game_object* part = ns_ui::add_part(in_contents, "part_package");
  part->set_active(false);
  ns_ui::pin_in_parent(*part, at::BOTTOM, {0.0f, 0.0f}, PART_SIZE);
  engine::game_object* bar = ns_ui::add_part(*part, "tab");
  ns_ui::pin_in_parent(*bar, at::TOP, {0.0f, 0.0f}, TAB_BAR_SIZE);
  build_tabs(*bar, {"item_daily", "item_weekly", "item_monthly", "item_period", "item_special"});
  using namespace package;
  build_list_part<daily::part_daily, daily::list>(*part, "part_daily", ROW_2, SUB_PART_SIZE, true);
  build_list_part<weekly::part_weekly, weekly::list>(*part, "part_weekly", ROW_2, SUB_PART_SIZE, true);
  build_list_part<monthly::part_monthly, monthly::list>(*part, "part_monthly", ROW_2, SUB_PART_SIZE, true);
  build_list_part<period::part_period, period::list>(*part, "part_period", ROW_2, SUB_PART_SIZE);
  // The special packages' rows show a picture each (layout 3).
  build_list_part<special::part_special, special::list>(*part, "part_special", ROW_3, SUB_PART_SIZE)
      ->find_child("list")
      ->get_component<special::list>()
      ->sprite_list = {"pic-special-1", "pic-special-2", "pic-special-3", "pic-special-4"};
  part->add_component<part_package>();
  part->set_active(true);
}

void build_part_box(engine::game_object& in_contents) {
  engine::game_object* part = ns_ui::add_part(in_contents, "part_box");
  part->set_active(false);
  ns_ui::pin_in_parent(*part, at::BOTTOM, {0.0f, 0.0f}, PART_SIZE);
  build_list<box::list>(*part, ROW_BOX, BOX_LIST_SIZE);
  // The key stones held, said with their icon and name before the number.
  engine::game_object* counter = ns_ui::add_part(*part, "key_stone_info");
  ns_ui::pin_in_parent(*counter, at::BOTTOM, {0.0f, 0.0f}, HELP_SIZE);
  constexpr vec2 ICON_SIZE{HELP_SIZE.y, HELP_SIZE.y};
  constexpr vec2 NAME_SIZE{200.0f, HELP_SIZE.y};
  engine::game_object* icon = ns_ui::add_pinned(*counter, "img_goods", at::LEFT, {0.0f, 0.0f}, ICON_SIZE);
  ns_ui::make_common_picture(*icon->add_component<engine::image>(), ns_atlas::sprite_name_common::GOODS_KEY_STONE);
  ns_ui::make_decoration(*icon);
  engine::text* name = text_at(*counter, "txt_name", at::LEFT, {ICON_SIZE.x + GAP, 0.0f}, NAME_SIZE)
                           ->get_component<engine::text>();
  name->set_text(lang_mgr::instance().get_text("KEY_STONE"));
  name->set_alignment(engine::text_anchor::middle_left);
  const vec2 value_size{HELP_SIZE.x - ICON_SIZE.x - NAME_SIZE.x - 2.0f * GAP, HELP_SIZE.y};
  text_at(*counter, "txt_value", at::RIGHT, {0.0f, 0.0f}, value_size)
      ->get_component<engine::text>()
      ->set_alignment(engine::text_anchor::middle_left);
  counter->add_component<box::key_stone_info>();
  part->add_component<box::part_box>();
  part->set_active(true);
}

// An owned period package's day counter, which opens its overview; hidden
// while the package is not owned. The type is set before the slot wakes.
void build_period_slot(engine::game_object& in_root, const char* in_name, ns_goods_period::goods_period_enum::TYPE in_type,
                       float in_x) {
  const vec2 size{110.0f, 40.0f};
  // The slot's own text shows its period.
  engine::game_object* slot = ns_popup::build_label_button(in_root, in_name);
  ns_ui::pin_in_parent(*slot, at::MIDDLE,
                       {-(ns_popup::PANEL_SIZE.x - size.x) / 2.0f + GAP + in_x,
                        (ns_popup::PANEL_SIZE.y - size.y) / 2.0f - GAP},
                       size);
  slot->set_active(false);
  text_at(*slot, "txt_", at::MIDDLE, {}, size);
  slot->add_component<ns_goods_period::goods_period_slot>()->type_ = in_type;
  slot->set_active(true);
}

void build_shop(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  const vec2 close_size{90.0f, 40.0f};
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_close"), at::MIDDLE,
                       {(ns_popup::PANEL_SIZE.x - close_size.x) / 2.0f - GAP,
                        (ns_popup::PANEL_SIZE.y - close_size.y) / 2.0f - GAP},
                       close_size);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  ns_ui::pin_in_parent(*contents, at::MIDDLE, {0.0f, -20.0f}, CONTENTS_SIZE);
  engine::game_object* bar = ns_ui::add_part(*contents, "tab");
  ns_ui::pin_in_parent(*bar, at::TOP, {0.0f, 0.0f}, TAB_BAR_SIZE);
  build_tabs(*bar, {"item_package", "item_star", "item_gold", "item_box"});
  build_part_package(*contents);
  // The star stone and gold cards show the packs' pictures.
  build_list_part<star_stone::part_star_stone, star_stone::list>(*contents, "part_star", ROW_1, PART_SIZE)
      ->find_child("list")
      ->get_component<star_stone::list>()
      ->sprite_list = {"pic-star-1", "pic-star-2", "pic-star-3", "pic-star-4", "pic-star-5", "pic-star-6"};
  build_list_part<gold::part_gold, gold::list>(*contents, "part_gold", ROW_GOLD, PART_SIZE)
      ->find_child("list")
      ->get_component<gold::list>()
      ->sprite_list = {"pic-item-1", "pic-item-2", "pic-item-3", "pic-item-4"};
  build_part_box(*contents);
  build_period_slot(in_root, "period1", ns_goods_period::goods_period_enum::TYPE_1, 0.0f);
  build_period_slot(in_root, "period2", ns_goods_period::goods_period_enum::TYPE_2, 110.0f + GAP);
  in_root.add_component<shop>();
}

// --- gacha box popups ---------------------------------------------------------------------

void build_close(engine::game_object& in_root) {
  button_at(in_root, "btn_close", at::MIDDLE,
            {ns_popup::PANEL_SIZE.x / 2.0f - 50.0f - GAP, ns_popup::PANEL_SIZE.y / 2.0f - 20.0f - GAP}, {90.0f, 40.0f});
}

void build_pick_prob(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*ns_ui::add_part(in_root, "img_pic"), at::MIDDLE, {-300.0f, 150.0f}, {80.0f, 80.0f})
      ->owner()
      ->add_component<engine::image>();
  text_at(in_root, "txt_title", at::MIDDLE, {0.0f, 190.0f}, {500.0f, 40.0f});
  // A box's odds run to some thirty lines: in two columns under the title
  // they stay legible inside the panel (and shrink, should a box hold more).
  constexpr engine::vec2 COLUMN{275.0f, 380.0f};
  fit_in_entry(*text_at(in_root, "txt_desc", at::MIDDLE, {40.0f - (COLUMN.x + 10.0f) / 2.0f, -30.0f}, COLUMN));
  fit_in_entry(*text_at(in_root, "txt_desc_more", at::MIDDLE, {40.0f + (COLUMN.x + 10.0f) / 2.0f, -30.0f}, COLUMN));
  build_close(in_root);
  in_root.add_component<ns_gacha_box::gacha_box_pick_prob>();
}

void build_pick_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*ns_ui::add_part(in_root, "pic_obj_transform"), at::MIDDLE, {0.0f, 100.0f}, {96.0f, 96.0f});
  text_at(in_root, "txt_name", at::MIDDLE, {0.0f, 20.0f}, {500.0f, 40.0f});
  text_at(in_root, "txt_desc", at::MIDDLE, {0.0f, -30.0f}, {500.0f, 40.0f});
  goods_button(*button_at(in_root, "btn_buy", at::MIDDLE, {0.0f, -150.0f}, {200.0f, 48.0f}));
  build_close(in_root);
  ns_scene_ingame::build_bright(in_root);
  in_root.add_component<ns_gacha_box::gacha_box_pick_result>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::SHOP, build_shop},
    {index::GACHA_BOX_PICk_PROB, build_pick_prob},
    {index::GACHA_BOX_PICk_RESULT, build_pick_result},
};

}  // namespace

int register_shop_screen_templates() {
  int made = engine::register_template(ROW_1, build_inapp_row<contents_item_1>);
  made += engine::register_template(ROW_2, build_inapp_row<contents_item_2>);
  made += engine::register_template(ROW_3, build_inapp_row<contents_item_3>);
  made += engine::register_template(ROW_GOLD, build_gold_row);
  made += engine::register_template(ROW_BOX, build_box_row);
  made += engine::register_template(REWARD_ITEM, build_reward_item);
  made += engine::register_template(BANNER_ITEM, build_banner_item);
  return made + ns_popup::register_popup_builders(BUILDERS);
}

engine::game_object* build_shop_banner(engine::game_object& in_parent) {
  engine::game_object* root = ns_ui::add_part(in_parent, "shop_banner");
  // Right edge, below the goods counters and the mode buttons' first place.
  ns_ui::pin_in_parent(*root, at::TOP_RIGHT, {-200.0f, -120.0f}, BANNER_SIZE);
  // A banner slides in and out across the screen's right column; behind the
  // screen's own buttons, a tap on one of them is that button's, slide or not.
  root->set_sibling_index(0);
  root->add_component<banner::shop_banner>()->set_prefab_item(BANNER_ITEM);
  return root;
}

}  // namespace ns_shop
