#include "battle/frame/offline_mode_result_template.h"

#include <any>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "ui/pic_enums.h"
#include "ui/popup_templates.h"

namespace ns_scene_ingame::result {
namespace {

using lists = offline_mode_lists;

engine::game_object* node(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

engine::text* text_node(engine::game_object& in_parent, const char* in_name) {
  return ns_popup::build_text(in_parent, in_name)->get_component<engine::text>();
}

engine::image* image_node(engine::game_object& in_parent, const char* in_name) {
  return node(in_parent, in_name)->add_component<engine::image>();
}

void build_reward_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({120.0f, 160.0f});
  engine::game_object* pic = node(in_root, "pic");
  in_root.add_component<reward::item>()->set_parts(pic, text_node(in_root, "txt"));
}

// The parts every unit card shows; the grow button stays hidden (no grow buttons here).
unit::unit_item_abstract::parts card_parts(engine::game_object& in_root) {
  unit::unit_item_abstract::parts parts;
  parts.txt_level_up = node(in_root, "txt_level_up");
  parts.txt_exp = text_node(in_root, "txt_exp");
  parts.img_gauge_bg = image_node(in_root, "img_gauge_bg");
  parts.img_gauge = image_node(in_root, "img_gauge");
  engine::game_object* grow = ns_popup::build_button(in_root, "btn_grow");
  parts.btn_grow = grow->add_component<btn_common>();
  return parts;
}

template <class Pic>
Pic* picture(engine::game_object& in_root) {
  engine::game_object* obj = node(in_root, "pic");
  auto* pic = obj->add_component<Pic>();
  pic->set_img_pic(image_node(*obj, "img_pic"));
  pic->set_txt_lv(text_node(*obj, "txt_lv"), true);
  return pic;
}

template <class Card, class Pic>
void build_card(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
  Pic* pic = picture<Pic>(in_root);
  auto* card = in_root.add_component<Card>();
  card->set_parts(card_parts(in_root));
  card->set_pic(pic);
}

void build_unit_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({100.0f, 220.0f});
  engine::game_object* soldiers = node(in_root, "soldiers");
  in_root.add_component<unit::item>()->set_parts(std::string(lists::ITEM_HERO), std::string(lists::ITEM_SOLDIER),
                                                 soldiers);
}

void build_offline_mode_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_time", "txt_help"}) ns_popup::build_text(in_root, name);
  auto* rewards = node(in_root, "reward")->add_component<reward::list>();
  rewards->set_prefab_item(std::string(lists::ITEM_REWARD));
  engine::game_object* unit_root = node(in_root, "unit");
  engine::game_object* unit_row = node(*unit_root, "list");
  auto* layout = unit_row->add_component<engine::horizontal_layout_group>();
  auto* units = unit_root->add_component<unit::list>();
  units->set_parts(std::string(lists::ITEM_UNIT), unit_row, layout);
  auto* holder = in_root.add_component<offline_mode_lists>();
  holder->set_lists(rewards, units);
  in_root.add_component<ns_offline_mode::offline_mode_result>()->set_lists(holder);
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::OFFLINE_MODE_RESULT, build_offline_mode_result},
};

}  // namespace

bool offline_mode_lists::set_reward(int32_t in_gold) {
  reward::list* view = rewards_.get();
  if (!view) return false;
  const auto gold = std::make_shared<ns_reward::reward_full_data>(ns_reward::reward_enum::GOODS,
                                                                  ns_goods::goods_enum::GOLD, in_gold, std::any());
  return view->set_info({gold});
}

bool offline_mode_lists::set_unit(int32_t in_scene_index) {
  unit::list* view = units_.get();
  return view && view->set_info(in_scene_index, false);
}

int register_offline_mode_result_templates() {
  int count = ns_popup::register_popup_builders(BUILDERS);
  count += engine::register_template(lists::ITEM_REWARD, build_reward_item);
  count += engine::register_template(lists::ITEM_UNIT, build_unit_item);
  count += engine::register_template(lists::ITEM_HERO, build_card<unit::hero_item, ns_pic::pic_hero>);
  count += engine::register_template(lists::ITEM_SOLDIER, build_card<unit::soldier_item, ns_pic::pic_soldier>);
  return count;
}

}  // namespace ns_scene_ingame::result
