#include "parties/party_tab_template_kit.h"

#include <memory>

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_templates.h"

namespace ns_party::tab_template {

namespace {
constexpr engine::vec2 PORTRAIT_SIZE{100.0f, 100.0f};
constexpr const char* SPRITE_SHEET = "atlas/general/common/common";
}  // namespace

engine::game_object* node(engine::game_object* in_parent, const char* in_name, engine::vec2 in_size) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  obj->add_component<engine::rect_transform>()->set_size_delta(in_size);
  return obj;
}

engine::image* image_node(engine::game_object* in_parent, const char* in_name) {
  return node(in_parent, in_name)->add_component<engine::image>();
}

engine::text* text_node(engine::game_object* in_parent, const char* in_name) {
  return ns_popup::build_text(*in_parent, in_name)->get_component<engine::text>();
}

engine::game_object* button_node(engine::game_object* in_parent, const char* in_name) {
  return ns_popup::build_button(*in_parent, in_name);
}

engine::image* sprite_holder(engine::game_object* in_parent, const char* in_name, const std::string& in_sprite) {
  engine::image* img = image_node(in_parent, in_name);
  img->set_sprite(std::make_shared<const engine::sprite>(engine::sprite{in_sprite, SPRITE_SHEET}));
  img->owner()->set_active(false);
  return img;
}

void chemistry_holders(engine::game_object* in_parent, const std::string& in_prefix) {
  sprite_holder(in_parent, "img_super", in_prefix + "_super");
  sprite_holder(in_parent, "img_normal", in_prefix + "_normal");
  sprite_holder(in_parent, "img_bad", in_prefix + "_bad");
}

void tappable_root(engine::game_object& in_root, engine::vec2 in_size) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(in_size);
  in_root.add_component<engine::image>()->set_raycast_target(true);
  in_root.add_component<engine::button>();
}

ns_pic::pic_hero* hero_picture(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "pic", PORTRAIT_SIZE);
  engine::image* portrait = image_node(obj, "img_pic");
  engine::text* lv = text_node(obj, "txt_lv");
  engine::image* mark = image_node(obj, "img_equip");
  auto* pic = obj->add_component<ns_pic::pic_hero>();
  pic->set_img_pic(portrait);
  pic->set_txt_lv(lv, true);
  pic->set_img_equip(mark, false);
  return pic;
}

bool register_once(const char* in_path, void (*in_build)(engine::game_object&)) {
  if (engine::has_template(in_path)) return false;
  return engine::register_template(in_path, in_build) == 1;
}

}  // namespace ns_party::tab_template
