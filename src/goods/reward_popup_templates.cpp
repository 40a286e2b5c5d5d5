#include <memory>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "goods/reward_box_popups.h"
#include "goods/reward_gacha.h"
#include "goods/reward_overview.h"
#include "goods/reward_take_result.h"
#include "goods/reward_templates.h"
#include "goods/take_info.h"
#include "engine/ui_graphic.h"
#include "ui/grid_place.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_reward {
namespace {

using index = ns_popup::popup_enum::index;

constexpr engine::vec2 PIC_SIZE{100.0f, 100.0f};
constexpr int TAKE_COLUMNS = 6;
constexpr engine::vec2 TAKE_ITEM_SIZE{110.0f, 130.0f};
constexpr float TAKE_GAP = 8.0f;
constexpr engine::color OPAQUE_PANEL{0.13f, 0.15f, 0.2f, 1.0f};

void build_texts(engine::game_object& in_root, std::initializer_list<const char*> in_names) {
  for (const char* name : in_names) ns_ui::make_decoration(*ns_popup::build_text(in_root, name));
}

// Where a reward's picture is made: below the texts the panel stacks from
// its top, above its buttons.
void build_pic_anchor(engine::game_object& in_root) {
  ns_ui::add_pinned(in_root, "pic_obj_transform", ns_ui::at::MIDDLE, {0.0f, -100.0f}, PIC_SIZE);
}

void build_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_texts(in_root, {"txt_name", "txt_count", "txt_desc"});
  build_pic_anchor(in_root);
  engine::game_object* panel = engine::create_object("take_info", &in_root);
  engine::create_object("list", panel);
  panel->add_component<overview::take_info>();
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<overview::reward_overview>();
}

// The rewards in rows of six on the panel, under the mail help line; more
// rows than show scroll. The panel is opaque: nothing of the screen behind
// shows through between the rows.
void build_take_result(engine::game_object& in_root) {
  constexpr engine::vec2 LIST_SIZE{TAKE_COLUMNS * (TAKE_ITEM_SIZE.x + TAKE_GAP) - TAKE_GAP,
                                   2.0f * TAKE_ITEM_SIZE.y + TAKE_GAP};
  constexpr float HELP_HEIGHT = 32.0f;
  constexpr float EDGE = 24.0f;
  ns_popup::build_popup_root(in_root);
  in_root.find_child(ns_popup::PANEL_NAME)->get_component<engine::image>()->set_color(OPAQUE_PANEL);
  engine::game_object* help = ns_popup::build_text(in_root, "txt_help");
  ns_popup::place_on_panel(*help, EDGE, EDGE, {ns_popup::PANEL_SIZE.x - 2.0f * EDGE, HELP_HEIGHT});
  ns_ui::make_decoration(*help);
  engine::game_object* list = ns_ui::add_part(in_root, "list");
  ns_popup::place_on_panel(*list, (ns_popup::PANEL_SIZE.x - LIST_SIZE.x) / 2.0f, EDGE + HELP_HEIGHT + TAKE_GAP,
                           LIST_SIZE);
  auto* rows = list->add_component<take_result::list>();
  rows->templates = {take_result::item::TEMPLATE};
  rows->padding = {TAKE_GAP, TAKE_GAP, 0.0f};
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<take_result::reward_take_result>();
}

void build_take_result_single(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_texts(in_root, {"txt_name", "txt_count", "txt_desc", "txt_help"});
  build_pic_anchor(in_root);
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<take_result::reward_take_result_single>();
}

void build_image(engine::game_object& in_root, const char* in_name) {
  if (engine::game_object* obj = engine::create_object(in_name, &in_root)) obj->add_component<engine::image>();
}

template <class P>
void build_box_popup(engine::game_object& in_root, std::initializer_list<const char*> in_texts,
                     std::initializer_list<const char*> in_buttons) {
  ns_popup::build_popup_root(in_root);
  build_image(in_root, "img_pic");
  build_texts(in_root, in_texts);
  for (const char* name : in_buttons) ns_popup::build_button(in_root, name);
  in_root.add_component<P>();
}

// The key button: a title, the key's picture and "owned/needed".
void build_key_button(engine::game_object& in_root) {
  engine::game_object* btn = engine::create_object("btn_direct_open", &in_root);
  btn->add_component<engine::button>();
  engine::text* title = ns_popup::build_text(*btn, "txt_title")->get_component<engine::text>();
  build_image(*btn, "img_goods");
  engine::text* cost = ns_popup::build_text(*btn, "txt_cost")->get_component<engine::text>();
  btn->add_component<btn_type4>()->set_refs(title, btn->find_child("img_goods")->get_component<engine::image>(), cost);
}

// A box's panel: its picture at the top left, the name beside it with the
// description (the remaining time, the prize) under the name, the list's
// lines (when it has one) across the panel below the picture, each from its
// top left.
void place_box_texts(engine::game_object& io_root, const char* in_detail, const char* in_list = "txt_reward_list") {
  constexpr float EDGE = 20.0f;
  constexpr engine::vec2 BOX_PIC{120.0f, 120.0f};
  constexpr float NAME_HEIGHT = 40.0f;
  constexpr float TEXT_X = EDGE + BOX_PIC.x + EDGE;
  constexpr float TEXT_WIDTH = ns_popup::PANEL_SIZE.x - TEXT_X - EDGE;
  constexpr float LIST_TOP = EDGE + BOX_PIC.y + EDGE;
  // Above the panel's button row.
  constexpr float LIST_HEIGHT = ns_popup::PANEL_SIZE.y - LIST_TOP - 80.0f;
  ns_popup::place_on_panel(*io_root.find_child("img_pic"), EDGE, EDGE, BOX_PIC);
  ns_popup::place_on_panel(*io_root.find_child("txt_name"), TEXT_X, EDGE, {TEXT_WIDTH, NAME_HEIGHT});
  ns_popup::place_on_panel(*io_root.find_child(in_detail), TEXT_X, EDGE + NAME_HEIGHT + 8.0f,
                           {TEXT_WIDTH, BOX_PIC.y - NAME_HEIGHT - 8.0f});
  if (in_list != nullptr)
    ns_popup::place_on_panel(*io_root.find_child(in_list), EDGE, LIST_TOP, {ns_popup::PANEL_SIZE.x - 2.0f * EDGE, LIST_HEIGHT});
  for (const char* name : {"txt_name", in_detail, in_list})
    if (name != nullptr) io_root.find_child(name)->get_component<engine::text>()->set_alignment(engine::text_anchor::upper_left);
}

void build_box_overview(engine::game_object& in_root) {
  build_box_popup<ns_reward_box::reward_box_overview>(in_root, {"txt_name", "txt_desc", "txt_reward_list"},
                                                      {"btn_close"});
  place_box_texts(in_root, "txt_desc");
}
void build_box_overview_have(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_image(in_root, "img_pic");
  build_texts(in_root, {"txt_name", "txt_cooltime", "txt_reward_list"});
  place_box_texts(in_root, "txt_cooltime");
  ns_popup::build_button(in_root, "btn_open");
  ns_popup::build_button(in_root, "btn_close");
  build_key_button(in_root);
  in_root.add_component<ns_reward_box::reward_box_overview_have>();
}
// The opened box's picture, its name beside it and the prize under the name.
void build_box_result(engine::game_object& in_root) {
  build_box_popup<ns_reward_box::reward_box_result>(in_root, {"txt_name", "txt_reward"}, {"btn_confirm", "btn_use"});
  place_box_texts(in_root, "txt_reward", nullptr);
}
// The key's picture, its name and the box it opens beside it, the count held below.
void build_key_overview(engine::game_object& in_root) {
  build_box_popup<ns_reward_box_key::reward_box_key_overview>(in_root, {"txt_name", "txt_count", "txt_desc"},
                                                              {"btn_close"});
  place_box_texts(in_root, "txt_desc", "txt_count");
}

// The card flip's row: at most five cards of 130 x 200 pixels.
constexpr int CARD_COLUMNS = 5;
constexpr engine::vec2 CARD_SIZE{130.0f, 200.0f};
constexpr float CARD_GAP = 16.0f;
constexpr engine::vec2 CARD_ROW_SIZE{CARD_COLUMNS * CARD_SIZE.x + (CARD_COLUMNS - 1) * CARD_GAP, CARD_SIZE.y};

void build_gacha(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_texts(in_root, {"txt_title", "txt_desc"});
  // The cards, face down, in a row across the panel's middle.
  engine::game_object* cards = engine::create_object("card_transform", &in_root);
  ns_ui::pin_in_parent(*cards, {0.5f, 0.5f}, {0.0f, -30.0f}, CARD_ROW_SIZE);
  cards->add_component<ns_ui::grid_place>()->set_grid(CARD_COLUMNS, CARD_SIZE, CARD_GAP);
  in_root.add_component<reward_gacha>();
}

// A card of the flip: its face takes the tap that turns it, the prize's
// picture and name drawn over it once turned.
void build_card(engine::game_object& in_root) {
  // The card's back: a dark face (a plain one would draw as a white block)
  // with its question mark, drawn by the mark's stand-in while it has no art.
  constexpr engine::color CARD_BACK{0.18f, 0.22f, 0.36f, 1.0f};
  engine::game_object* graphic = ns_ui::add_part(in_root, "obj_graphic");
  ns_ui::stretch_over_parent(*graphic);
  engine::image* back = graphic->add_component<engine::image>();
  back->set_raycast_target(true);
  back->set_color(CARD_BACK);
  graphic->add_component<engine::button>();
  engine::image* question =
      ns_ui::add_pinned(in_root, "img_question", ns_ui::at::MIDDLE, {0.0f, 10.0f}, {60.0f, 60.0f})
          ->add_component<engine::image>();
  question->set_sprite(std::make_shared<const engine::sprite>(engine::sprite{"question", "ui"}));
  ns_ui::make_decoration(*question->owner());
  ns_ui::add_pinned(in_root, "pic_obj_transform", ns_ui::at::MIDDLE, {0.0f, 10.0f}, PIC_SIZE);
  engine::game_object* title = ns_popup::build_text(in_root, "txt_title");
  ns_ui::pin_in_parent(*title, ns_ui::at::BOTTOM, {0.0f, 8.0f}, {CARD_SIZE.x - 8.0f, 40.0f});
  ns_ui::make_decoration(*title);
  in_root.add_component<reward_item>();
}

void build_take_info_item(engine::game_object& in_root) {
  ns_popup::build_text(in_root, "txt");
  ns_popup::build_label_button(in_root, "btn");
  in_root.add_component<overview::take_info_item>();
}

void build_take_result_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(TAKE_ITEM_SIZE);
  engine::game_object* name = ns_popup::build_text(in_root, "txt");
  ns_ui::pin_in_parent(*name, ns_ui::at::BOTTOM, {0.0f, 0.0f}, {TAKE_ITEM_SIZE.x, TAKE_ITEM_SIZE.y - PIC_SIZE.y});
  ns_ui::make_decoration(*name);
  ns_ui::add_pinned(in_root, "pic_obj_transform", ns_ui::at::TOP, {0.0f, 0.0f}, PIC_SIZE);
  in_root.add_component<take_result::item>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::REWARD_OVERVIEW, build_overview},
    {index::REWARD_TAKE_RESULT, build_take_result},
    {index::REWARD_TAKE_RESULT_SINGLE, build_take_result_single},
    {index::REWARD_GACHA, build_gacha},
    {index::REWARD_BOX_RESULT, build_box_result},
    {index::REWARD_BOX_OVERVIEW, build_box_overview},
    {index::REWARD_BOX_OVERVIEW_HAVE, build_box_overview_have},
    {index::REWARD_BOX_KEY_OVERVIEW, build_key_overview},
};

}  // namespace

int register_reward_popup_templates() {
  int made = engine::register_template(overview::take_info::ITEM_TEMPLATE, build_take_info_item) == 1 ? 1 : 0;
  made += engine::register_template(take_result::item::TEMPLATE, build_take_result_item) == 1 ? 1 : 0;
  made += engine::register_template(reward_item::TEMPLATE, build_card) == 1 ? 1 : 0;
  return made + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_reward
