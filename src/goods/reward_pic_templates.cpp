#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic.h"
#include "goods/reward_templates.h"
#include "goods/reward_util_pic.h"
#include "goods/text_fill.h"

namespace ns_reward {
namespace {

void add_image(engine::game_object& in_root, const char* in_name) {
  if (engine::game_object* obj = engine::create_object(in_name, &in_root)) obj->add_component<engine::image>();
}

void add_text(engine::game_object& in_root, const char* in_name) {
  if (engine::game_object* obj = engine::create_object(in_name, &in_root)) obj->add_component<engine::text>();
}

// The frame and the button every picture has, then its own widgets and component.
template <class P>
void build(engine::game_object& in_root, std::initializer_list<const char*> in_images, bool in_has_text) {
  add_image(in_root, "img_slot");
  for (const char* name : in_images) add_image(in_root, name);
  if (in_has_text) add_text(in_root, "txt");
  in_root.add_component<engine::button>();
  in_root.add_component<P>();
}

struct pic_template {
  const char* name;
  void (*build)(engine::game_object& in_root);
};

constexpr pic_template PICS[] = {
    {"pic_normal", [](engine::game_object& r) { build<pic_reward_normal>(r, {"img"}, true); }},
    {"pic_hero_free", [](engine::game_object& r) { build<pic_reward_hero_free>(r, {}, false); }},
    {"pic_card_free", [](engine::game_object& r) { build<pic_reward_card_free>(r, {"img_card", "img_question"}, false); }},
    {"pic_equipment_free",
     [](engine::game_object& r) { build<pic_reward_equipment_free>(r, {"img", "img_symbol", "img_question"}, false); }},
    {"pic_equipment_hidden", [](engine::game_object& r) { build<pic_reward_equipment_hidden>(r, {"img"}, false); }},
    {"pic_equipment_hidden_random",
     [](engine::game_object& r) { build<pic_reward_equipment_hidden_random>(r, {"img"}, false); }},
    {"pic_reward_gacha_one_more", [](engine::game_object& r) { build<pic_reward_gache_one_more>(r, {"img"}, true); }},
    {"pic_soul_stone", [](engine::game_object& r) { build<pic_reward_soul_stone>(r, {"img"}, true); }},
    {"pic_obj_make", [](engine::game_object& r) { build<pic_reward_obj_make>(r, {"img_symbol"}, false); }},
};

}  // namespace

int register_reward_pic_templates() {
  int made = 0;
  for (const pic_template& pic : PICS)
    if (engine::register_template(ns_goods::filled_text(util_pic::PIC_PATH, pic.name), pic.build) == 1) ++made;
  return made;
}

}  // namespace ns_reward
