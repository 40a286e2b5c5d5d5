/*
 * Builds the battle hand in code: for each slot a fixed item box, a card body that can move inside
 * it, and a tap area on top. The object names are a contract with ingame_item::init, which finds
 * its widgets by them, so a renamed object is no longer found. Order matters as well: an item's
 * children are made before its ingame_item is added, and the list gets its items before it wakes.
 */
#include "item_screens/card/ingame_hand_template.h"

#include <string>
#include <vector>

#include "battle/frame/blink.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/card/ingame_item.h"
#include "item_screens/card/ingame_list.h"
#include "ui/tween_alpha_ui_image.h"
#include "ui/ui_place.h"

namespace ns_card_ui::ingame {
namespace {

using namespace ns_ui::at;
constexpr engine::vec2 CARD_SIZE{80.0f, 110.0f};
constexpr float CARD_STEP = 90.0f;
// The card's height plus its full rise, 110 + 30 = 140, so a raised card still fits in its item
// box.
constexpr float ITEM_HEIGHT = CARD_SIZE.y + ingame_item::POS_Y_SKILL_READY;

engine::game_object* child(engine::game_object& in_parent, const char* in_name, engine::vec2 in_size) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  ns_ui::pin_in_parent(*obj, BOTTOM, {0.0f, 0.0f}, in_size);
  return obj;
}

void build_blink(engine::game_object& io_body) {
  engine::game_object* obj = child(io_body, "blink", CARD_SIZE);
  // Its parts are given before it wakes, which hides it.
  obj->set_active(false);
  auto* img = obj->add_component<engine::image>();
  // The decorative graphics turn raycasts off so that they do not take touches.
  img->set_raycast_target(false);
  auto* tween = obj->add_component<tween_alpha_ui_image>();
  obj->add_component<ns_scene_ingame::blink>()->set_parts(img, tween, false);
  obj->set_active(true);
}

ingame_item* build_item(engine::game_object& io_hand, int in_slot) {
  const std::string name = "item_" + std::to_string(in_slot);
  engine::game_object* item = engine::create_object(name, &io_hand);
  // Slot 2 is the middle of five, which puts the cards at x = -180, -90, 0, 90 and 180 with gaps
  // of 10 between them. The 2.0 has to change along with HAND_SIZE.
  ns_ui::pin_in_parent(*item, BOTTOM, {(static_cast<float>(in_slot) - 2.0f) * CARD_STEP, 0.0f},
                       {CARD_SIZE.x, ITEM_HEIGHT});
  // The body's anchored y is its height over the resting place (0 lowered, 30 raised).
  engine::game_object* body = engine::create_object("card_obj", item);
  auto* rest = body->add_component<engine::rect_transform>();
  // The body is anchored by its centre at 55 / 140 of the item's height. At y = 0 it covers
  // heights 0 to 110 of the box, and at y = 30 it covers 30 to 140. The two anchors are equal, so
  // size_delta is the card's plain size.
  const float rest_share = CARD_SIZE.y * 0.5f / ITEM_HEIGHT;
  rest->set_anchor_min({0.5f, rest_share});
  rest->set_anchor_max({0.5f, rest_share});
  rest->set_pivot({0.5f, 0.5f});
  rest->set_size_delta(CARD_SIZE);
  rest->set_anchored_position({0.0f, 0.0f});
  // Eight units larger than the card and lowered by four, which leaves a rim of four on every
  // side. It is created before the contents so that it lies behind them.
  engine::game_object* bright = child(*body, "obj_bright", {CARD_SIZE.x + 8.0f, CARD_SIZE.y + 8.0f});
  bright->get_component<engine::rect_transform>()->set_anchored_position({0.0f, -4.0f});
  auto* glow = bright->add_component<engine::image>();
  glow->set_color({1.0f, 0.85f, 0.3f, 0.8f});
  glow->set_raycast_target(false);
  engine::game_object* contents = child(*body, "contents", CARD_SIZE);
  overview::build_card_view(*contents, CARD_SIZE, overview::view_options{.use_info = false, .use_type_tap = false});
  build_blink(*body);
  // Made after the face so that it darkens it. The number is its child, so hiding this object
  // hides both.
  engine::game_object* cooltime = child(*body, "cooltime_obj", CARD_SIZE);
  auto* shade = cooltime->add_component<engine::image>();
  shade->set_color({0.0f, 0.0f, 0.0f, 0.55f});
  shade->set_raycast_target(false);
  // The number sits in the card's lower part, clear of the level on the face's top.
  engine::game_object* number = child(*cooltime, "txt_cooltime", {CARD_SIZE.x, CARD_SIZE.y * 0.6f});
  auto* txt = number->add_component<engine::text>();
  txt->set_font_size(36);
  txt->set_alignment(engine::text_anchor::middle_center);
  txt->set_raycast_target(false);
  // The tap area stays still while the body moves, and lies over it.
  engine::game_object* btn = engine::create_object("btn", item);
  // It fills the whole 80 by 140 item box, so it covers the card in its lowered and its raised
  // position.
  ns_ui::stretch_over_parent(*btn);
  ns_ui::make_clear_tap(*btn);
  // Added last because waking runs ingame_item::init, which looks the children up by name.
  return item->add_component<ingame_item>();
}

}  // namespace

ingame_list* build_card_hand(engine::game_object& io_root) {
  std::vector<ingame_item*> items;
  for (int slot = 0; slot < HAND_SIZE; ++slot) items.push_back(build_item(io_root, slot));
  // The list wakes after its items are given.
  const bool was_active = io_root.active_self();
  io_root.set_active(false);
  auto* list = io_root.add_component<ingame_list>();
  list->set_items(items);
  io_root.set_active(was_active);
  return list;
}

}  // namespace ns_card_ui::ingame
