#include "battle/frame/result_list_templates.h"

#include <string>

#include "engine/ref.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "ui/pic_enums.h"
#include "ui/layout_refresh.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/text_common.h"
#include "ui/ui_place.h"

namespace ns_scene_ingame::result {
namespace {

// A unit item is as tall as the popup's row for it: the hero's card at the
// top, the soldiers' row under it, where the soldiers' smaller cards stand
// side by side (a hero has up to three soldiers).
constexpr engine::vec2 UNIT_SIZE{100.0f, 120.0f};
constexpr float SOLDIER_GAP = 2.0f;
constexpr engine::color GAUGE_BG_COLOR{0.15f, 0.15f, 0.2f, 1.0f};
constexpr engine::color GAUGE_COLOR{0.3f, 0.75f, 0.35f, 1.0f};

// One card kind's measures, its parts stacked from the top: the level-up
// mark, the picture (its level at its foot), the experience text, the gauge.
// Every text is read at the smallest legible size at least; a soldier's
// narrow card breaks its experience ("+69 exp") onto two lines, and its
// level-up mark is a drawn arrow pointing up, since the words do not fit
// its width at a legible size.
struct card_geometry {
  engine::vec2 card;
  engine::vec2 pic;
  float text_height;
  float exp_height;
  int font_size;
  float gauge_height;
  float grow_size;
  bool worded_mark;
};
constexpr card_geometry HERO_CARD{{100.0f, 60.0f}, {64.0f, 24.0f}, 14.0f, 14.0f, 12, 4.0f, 24.0f, true};
constexpr float SOLDIER_WIDTH = (UNIT_SIZE.x - 2.0f * SOLDIER_GAP) / 3.0f;
constexpr card_geometry SOLDIER_CARD{
    {SOLDIER_WIDTH, UNIT_SIZE.y - HERO_CARD.card.y}, {SOLDIER_WIDTH, 14.0f}, 14.0f, 28.0f, 11, 4.0f, 10.0f, false};

engine::text* text_node(engine::game_object& in_parent, const char* in_name, const card_geometry& in_geometry) {
  auto* txt = ns_popup::build_text(in_parent, in_name)->get_component<engine::text>();
  txt->set_font_size(in_geometry.font_size);
  return txt;
}

engine::image* image_node(engine::game_object& in_parent, const char* in_name) {
  return ui_node(in_parent, in_name)->add_component<engine::image>();
}

// The object takes taps over its rectangle for the card's click.
template <class Card>
void on_tap(engine::game_object& io_obj, Card* in_card) {
  const engine::ref<Card> self(in_card);
  ns_ui::make_clear_tap(io_obj)->add_on_click([self] {
    if (self) self->onClick();
  });
}

// A reward card, as tall as the popup's row for it: its picture at the top,
// its text in the band under it, kept to one line. A clear face over both
// takes the card's tap (the picture's own click would open the overview
// without the guide's step).
constexpr engine::vec2 REWARD_SIZE{120.0f, 120.0f};
constexpr float REWARD_TEXT_HEIGHT = 30.0f;

void build_reward_item(engine::game_object& in_root) {
  using namespace ns_ui::at;
  in_root.add_component<engine::rect_transform>()->set_size_delta(REWARD_SIZE);
  engine::game_object* pic = ui_node(in_root, "pic");
  ns_ui::pin_in_parent(*pic, TOP, {0.0f, 0.0f}, {REWARD_SIZE.x, REWARD_SIZE.y - REWARD_TEXT_HEIGHT});
  engine::game_object* txt = ns_popup::build_pinned_text(in_root, "txt", BOTTOM, {0.0f, 0.0f},
                                                         {REWARD_SIZE.x, REWARD_TEXT_HEIGHT});
  auto* label = txt->get_component<engine::text>();
  label->set_best_fit(true);
  label->set_best_fit_min_size(8);
  ns_ui::make_decoration(*txt);
  auto* card = in_root.add_component<reward::item>();
  card->set_parts(pic, label);
  engine::game_object* face = ui_node(in_root, "tap");
  ns_ui::stretch_over_parent(*face);
  on_tap(*face, card);
}

// The parts every unit card shows; the card decides whether its grow button shows.
unit::unit_item_abstract::parts card_parts(engine::game_object& in_root, const card_geometry& in_geometry) {
  using namespace ns_ui::at;
  const engine::vec2 text_size{in_geometry.card.x, in_geometry.text_height};
  const engine::vec2 gauge_size{in_geometry.card.x * 0.9f, in_geometry.gauge_height};
  unit::unit_item_abstract::parts parts;
  // The mark a unit that went up a level shows.
  if (in_geometry.worded_mark) {
    parts.txt_level_up = text_node(in_root, "txt_level_up", in_geometry)->owner();
    parts.txt_level_up->add_component<text_common>()->set_str_lang("LEVELUP");
    ns_ui::pin_in_parent(*parts.txt_level_up, TOP, {0.0f, 0.0f}, text_size);
  } else {
    engine::image* arrow = image_node(in_root, "txt_level_up");
    ns_ui::make_arrow(*arrow, engine::image_shape::arrow_up);
    parts.txt_level_up = arrow->owner();
    ns_ui::pin_in_parent(*parts.txt_level_up, TOP, {0.0f, 0.0f}, {in_geometry.text_height, in_geometry.text_height});
  }
  parts.txt_exp = text_node(in_root, "txt_exp", in_geometry);
  ns_ui::pin_in_parent(*parts.txt_exp->owner(), BOTTOM, {0.0f, in_geometry.gauge_height},
                       {in_geometry.card.x, in_geometry.exp_height});
  parts.img_gauge_bg = image_node(in_root, "img_gauge_bg");
  ns_ui::pin_in_parent(*parts.img_gauge_bg->owner(), BOTTOM, {0.0f, 0.0f}, gauge_size);
  parts.img_gauge_bg->set_color(GAUGE_BG_COLOR);
  parts.img_gauge = image_node(in_root, "img_gauge");
  parts.img_gauge->set_color(GAUGE_COLOR);
  // Filled from the left to the unit's share of its level.
  parts.img_gauge->set_type(engine::image_type::filled);
  parts.img_gauge->set_fill_method(engine::fill_method::horizontal);
  ns_ui::pin_in_parent(*parts.img_gauge->owner(), BOTTOM, {0.0f, 0.0f}, gauge_size);
  engine::game_object* grow = ns_popup::build_label_button(in_root, "btn_grow");
  ns_ui::pin_in_parent(*grow, TOP_RIGHT, {0.0f, 0.0f}, {in_geometry.grow_size, in_geometry.grow_size});
  parts.btn_grow = grow->add_component<btn_common>();
  return parts;
}

template <class Pic>
Pic* picture(engine::game_object& in_root, const card_geometry& in_geometry) {
  engine::game_object* obj = ui_node(in_root, "pic");
  ns_ui::pin_in_parent(*obj, ns_ui::at::TOP, {0.0f, -in_geometry.text_height}, in_geometry.pic);
  auto* pic = obj->add_component<Pic>();
  engine::image* img = image_node(*obj, "img_pic");
  ns_ui::stretch_over_parent(*img->owner());
  // The card takes the tap; the portrait only shows (and a blank card shows none).
  img->set_raycast_target(false);
  pic->set_img_pic(img);
  engine::text* lv = text_node(*obj, "txt_lv", in_geometry);
  ns_ui::pin_in_parent(*lv->owner(), ns_ui::at::BOTTOM, {0.0f, 0.0f}, {in_geometry.pic.x, in_geometry.text_height});
  pic->set_txt_lv(lv, true);
  return pic;
}

// A hero's card hangs from its unit item's top; a soldier's card is placed by
// the soldiers' row, left to right. A tap anywhere on the card but its grow
// button opens the unit's screen.
template <class Card, class Pic>
void build_card(engine::game_object& in_root, const card_geometry& in_geometry) {
  ns_ui::pin_in_parent(in_root, ns_ui::at::TOP, {0.0f, 0.0f}, in_geometry.card);
  Pic* pic = picture<Pic>(in_root, in_geometry);
  auto* card = in_root.add_component<Card>();
  card->set_parts(card_parts(in_root, in_geometry));
  card->set_pic(pic);
  on_tap(in_root, card);
}

}  // namespace

engine::game_object* ui_node(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

int register_result_item_templates(const item_paths& in_paths) {
  int count = engine::register_template(in_paths.reward, build_reward_item);
  count += engine::register_template(in_paths.unit, [in_paths](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta(UNIT_SIZE);
    engine::game_object* soldiers = ui_node(in_root, "soldiers");
    ns_ui::pin_in_parent(*soldiers, ns_ui::at::BOTTOM_LEFT, {0.0f, 0.0f}, {UNIT_SIZE.x, SOLDIER_CARD.card.y});
    // The row's layout places the cards from its centre; a row of no width
    // at the item's left edge puts them from that edge rightwards.
    engine::game_object* row = ui_node(*soldiers, "soldier_row");
    ns_ui::pin_in_parent(*row, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, SOLDIER_CARD.card.y});
    row->add_component<engine::horizontal_layout_group>()->set_spacing(SOLDIER_GAP);
    row->add_component<layout_refresh>();
    in_root.add_component<unit::item>()->set_parts(std::string(in_paths.hero), std::string(in_paths.soldier), row);
  });
  count += engine::register_template(in_paths.hero, [](engine::game_object& in_root) {
    build_card<unit::hero_item, ns_pic::pic_hero>(in_root, HERO_CARD);
  });
  count += engine::register_template(in_paths.soldier, [](engine::game_object& in_root) {
    build_card<unit::soldier_item, ns_pic::pic_soldier>(in_root, SOLDIER_CARD);
  });
  return count;
}

list_parts build_result_lists(engine::game_object& in_root, const item_paths& in_paths) {
  list_parts parts;
  // The cards side by side, from the row's middle rightwards.
  engine::game_object* reward_row = ui_node(in_root, "reward");
  reward_row->add_component<engine::horizontal_layout_group>();
  reward_row->add_component<layout_refresh>();
  parts.rewards = reward_row->add_component<reward::list>();
  parts.rewards->set_prefab_item(std::string(in_paths.reward));
  engine::game_object* unit_root = ui_node(in_root, "unit");
  // The list takes its start position along from this origin when it is
  // filled, which puts its cards from the row's left edge rightwards (a
  // layout starts at its rectangle's centre).
  engine::game_object* origin = ui_node(*unit_root, "list_origin");
  ns_ui::pin_in_parent(*origin, {0.0f, 0.5f}, {-unit::list::LIST_START_X, 0.0f}, {0.0f, 0.0f});
  engine::game_object* unit_row = ui_node(*origin, "list");
  ns_ui::pin_in_parent(*unit_row, ns_ui::at::MIDDLE, {0.0f, 0.0f}, {0.0f, 0.0f});
  auto* layout = unit_row->add_component<engine::horizontal_layout_group>();
  unit_row->add_component<layout_refresh>();
  parts.units = unit_root->add_component<unit::list>();
  parts.units->set_parts(std::string(in_paths.unit), unit_row, layout);
  return parts;
}

}  // namespace ns_scene_ingame::result
