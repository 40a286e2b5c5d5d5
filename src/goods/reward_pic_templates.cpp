#include <memory>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "goods/reward_pic.h"
#include "goods/reward_templates.h"
#include "goods/reward_util_pic.h"
#include "goods/text_fill.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_reward {
namespace {

using namespace ns_ui::at;

constexpr engine::vec2 SYMBOL_SIZE{28.0f, 28.0f};
// The frame's ground: dark, so a picture without art does not draw as a white block.
constexpr engine::color SLOT_COLOUR{0.14f, 0.16f, 0.22f, 1.0f};
constexpr engine::vec2 QUESTION_SIZE{40.0f, 40.0f};
constexpr float TEXT_HEIGHT = 22.0f;
constexpr float INSET = 6.0f;
constexpr int AMOUNT_MIN_SIZE = 8;
// The amount's font: legible where a result list shows the picture at two thirds of its size.
constexpr int AMOUNT_FONT_SIZE = 17;

// The fixed art of a ticket's picture, drawn by its stand-in while it has none.
void set_art(engine::game_object& io_obj, const char* in_art) {
  io_obj.get_component<engine::image>()->set_sprite(std::make_shared<const engine::sprite>(engine::sprite{in_art, "ui"}));
}

// The art a template's image carries itself (the others get theirs from the reward).
const char* fixed_art(std::string_view in_image) {
  if (in_image == "img_question") return "question";
  if (in_image == "img_card") return "card-free";
  if (in_image == "img_ticket") return "hero-free";
  return nullptr;
}

// What a picture shows over its frame never takes the tap: the frame is the
// picture's hit area, and a picture made not interactable lets taps through
// to its host.
void add_image(engine::game_object& in_root, const char* in_name) {
  const std::string_view name = in_name;
  engine::game_object* obj = nullptr;
  if (name == "img_symbol") {
    obj = ns_ui::add_pinned(in_root, in_name, TOP_LEFT, {0.0f, 0.0f}, SYMBOL_SIZE);
  } else if (name == "img_question") {
    obj = ns_ui::add_pinned(in_root, in_name, MIDDLE, {0.0f, 0.0f}, QUESTION_SIZE);
  } else {
    // The picture itself, a little inside the frame.
    obj = ns_ui::add_part(in_root, in_name);
    ns_ui::stretch_over_parent(*obj)->set_size_delta({-2.0f * INSET, -2.0f * INSET});
  }
  obj->add_component<engine::image>();
  if (const char* art = fixed_art(name)) set_art(*obj, art);
  ns_ui::make_decoration(*obj);
}

// The amount along the frame's bottom edge, shrunk to stay within it.
void add_text(engine::game_object& in_root) {
  engine::game_object* obj = ns_popup::build_text(in_root, "txt");
  auto* amount = obj->get_component<engine::text>();
  amount->set_font_size(AMOUNT_FONT_SIZE);
  amount->set_best_fit(true);
  // "x1,000,000" stays inside a small frame's width.
  amount->set_best_fit_min_size(AMOUNT_MIN_SIZE);
  engine::rect_transform* rect = ns_ui::stretch_over_parent(*obj);
  rect->set_anchor_max({1.0f, 0.0f});
  rect->set_size_delta({0.0f, TEXT_HEIGHT});
  rect->set_anchored_position({0.0f, TEXT_HEIGHT / 2.0f});
  ns_ui::make_decoration(*obj);
}

// The picture covers its host's anchor; its frame behind everything it
// shows, the button taking the frame's taps.
template <class P>
void build(engine::game_object& in_root, std::initializer_list<const char*> in_images, bool in_has_text) {
  ns_ui::stretch_over_parent(in_root);
  ns_ui::stretch_over_parent(*ns_ui::add_part(in_root, "img_slot"))->owner()->add_component<engine::image>()->set_color(SLOT_COLOUR);
  for (const char* name : in_images) add_image(in_root, name);
  if (in_has_text) add_text(in_root);
  in_root.add_component<engine::button>();
  in_root.add_component<P>();
}

struct pic_template {
  const char* name;
  void (*build)(engine::game_object& in_root);
};

constexpr pic_template PICS[] = {
    {"pic_normal", [](engine::game_object& r) { build<pic_reward_normal>(r, {"img"}, true); }},
    {"pic_hero_free", [](engine::game_object& r) { build<pic_reward_hero_free>(r, {"img_ticket"}, false); }},
    {"pic_card_free", [](engine::game_object& r) { build<pic_reward_card_free>(r, {"img_card", "img_question"}, false); }},
    {"pic_equipment_free",
     [](engine::game_object& r) {
       build<pic_reward_equipment_free>(r, {"img", "img_symbol", "img_question"}, false);
       set_art(*r.find_child("img"), "equipment-free");
     }},
    {"pic_equipment_hidden", [](engine::game_object& r) { build<pic_reward_equipment_hidden>(r, {"img"}, false); }},
    {"pic_equipment_hidden_random",
     [](engine::game_object& r) { build<pic_reward_equipment_hidden_random>(r, {"img"}, false); }},
    {"pic_reward_gacha_one_more", [](engine::game_object& r) { build<pic_reward_gache_one_more>(r, {"img"}, true); }},
    {"pic_soul_stone", [](engine::game_object& r) { build<pic_reward_soul_stone>(r, {"img"}, true); }},
    {"pic_obj_make",
     [](engine::game_object& r) {
       build<pic_reward_obj_make>(r, {"img_symbol"}, false);
       // The recipe's mark over the picture of what it makes.
       ns_ui::make_common_picture(*r.find_child("img_symbol")->get_component<engine::image>(), "symbol-obj_make");
     }},
};

}  // namespace

int register_reward_pic_templates() {
  int made = 0;
  for (const pic_template& pic : PICS)
    if (engine::register_template(ns_goods::filled_text(util_pic::PIC_PATH, pic.name), pic.build) == 1) ++made;
  return made;
}

}  // namespace ns_reward
