#include "battle/frame/result_list_templates.h"

#include <string>

#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "ui/pic_enums.h"
#include "ui/layout_refresh.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_scene_ingame::result {
namespace {

// A unit item is as tall as the popup's row for it: the hero's card, the soldiers' row under it.
constexpr engine::vec2 UNIT_SIZE{100.0f, 120.0f};
constexpr engine::vec2 CARD_SIZE{100.0f, 100.0f};
constexpr engine::vec2 CARD_PIC_SIZE{64.0f, 50.0f};
constexpr engine::vec2 CARD_TEXT_SIZE{100.0f, 16.0f};
constexpr engine::vec2 CARD_GAUGE_SIZE{90.0f, 6.0f};
constexpr engine::color GAUGE_BG_COLOR{0.15f, 0.15f, 0.2f, 1.0f};
constexpr engine::color GAUGE_COLOR{0.3f, 0.75f, 0.35f, 1.0f};

engine::text* text_node(engine::game_object& in_parent, const char* in_name) {
  return ns_popup::build_text(in_parent, in_name)->get_component<engine::text>();
}

engine::image* image_node(engine::game_object& in_parent, const char* in_name) {
  return ui_node(in_parent, in_name)->add_component<engine::image>();
}

void build_reward_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({120.0f, 160.0f});
  engine::game_object* pic = ui_node(in_root, "pic");
  in_root.add_component<reward::item>()->set_parts(pic, text_node(in_root, "txt"));
}

// The parts every unit card shows; the card decides whether its grow button shows.
// Laid out from the top: the level-up mark, the picture, the experience text
// and its gauge at the foot, the grow button in the top right corner.
unit::unit_item_abstract::parts card_parts(engine::game_object& in_root) {
  using namespace ns_ui::at;
  unit::unit_item_abstract::parts parts;
  parts.txt_level_up = ui_node(in_root, "txt_level_up");
  ns_ui::pin_in_parent(*parts.txt_level_up, TOP, {0.0f, 0.0f}, CARD_TEXT_SIZE);
  parts.txt_exp = text_node(in_root, "txt_exp");
  ns_ui::pin_in_parent(*parts.txt_exp->owner(), BOTTOM, {0.0f, CARD_GAUGE_SIZE.y}, CARD_TEXT_SIZE);
  parts.img_gauge_bg = image_node(in_root, "img_gauge_bg");
  ns_ui::pin_in_parent(*parts.img_gauge_bg->owner(), BOTTOM, {0.0f, 0.0f}, CARD_GAUGE_SIZE);
  parts.img_gauge_bg->set_color(GAUGE_BG_COLOR);
  parts.img_gauge = image_node(in_root, "img_gauge");
  parts.img_gauge->set_color(GAUGE_COLOR);
  ns_ui::pin_in_parent(*parts.img_gauge->owner(), BOTTOM, {0.0f, 0.0f}, CARD_GAUGE_SIZE);
  engine::game_object* grow = ns_popup::build_button(in_root, "btn_grow");
  ns_ui::pin_in_parent(*grow, TOP_RIGHT, {0.0f, 0.0f}, {24.0f, 24.0f});
  parts.btn_grow = grow->add_component<btn_common>();
  return parts;
}

template <class Pic>
Pic* picture(engine::game_object& in_root) {
  engine::game_object* obj = ui_node(in_root, "pic");
  ns_ui::pin_in_parent(*obj, ns_ui::at::TOP, {0.0f, -CARD_TEXT_SIZE.y}, CARD_PIC_SIZE);
  auto* pic = obj->add_component<Pic>();
  engine::image* img = image_node(*obj, "img_pic");
  ns_ui::stretch_over_parent(*img->owner());
  pic->set_img_pic(img);
  engine::text* lv = text_node(*obj, "txt_lv");
  ns_ui::pin_in_parent(*lv->owner(), ns_ui::at::BOTTOM, {0.0f, 0.0f}, CARD_TEXT_SIZE);
  pic->set_txt_lv(lv, true);
  return pic;
}

// A card hangs from its holder's top: the hero's from its unit item's, a soldier's from the soldiers' row.
template <class Card, class Pic>
void build_card(engine::game_object& in_root) {
  ns_ui::pin_in_parent(in_root, ns_ui::at::TOP, {0.0f, 0.0f}, CARD_SIZE);
  Pic* pic = picture<Pic>(in_root);
  auto* card = in_root.add_component<Card>();
  card->set_parts(card_parts(in_root));
  card->set_pic(pic);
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
    ns_ui::pin_in_parent(*soldiers, ns_ui::at::BOTTOM, {0.0f, 0.0f}, {CARD_SIZE.x, UNIT_SIZE.y - CARD_SIZE.y});
    in_root.add_component<unit::item>()->set_parts(std::string(in_paths.hero), std::string(in_paths.soldier),
                                                   soldiers);
  });
  count += engine::register_template(in_paths.hero, build_card<unit::hero_item, ns_pic::pic_hero>);
  count += engine::register_template(in_paths.soldier, build_card<unit::soldier_item, ns_pic::pic_soldier>);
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
  parts.units = unit_root->add_component<unit::list>();
  parts.units->set_parts(std::string(in_paths.unit), unit_row, layout);
  return parts;
}

}  // namespace ns_scene_ingame::result
