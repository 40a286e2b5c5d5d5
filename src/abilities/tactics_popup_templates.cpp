#include "abilities/tactics_popup_templates.h"

#include "abilities/tactics_save_popup.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_templates.h"

namespace ns_tactics {

namespace {

using index = ns_popup::popup_enum::index;

constexpr engine::vec2 SLOT_SIZE{120.0f, 120.0f};
constexpr engine::vec2 GRID_SIZE{600.0f, 360.0f};

void build_slot_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(SLOT_SIZE);
  engine::game_object* btn = engine::create_object("btn", &in_root);
  btn->add_component<engine::rect_transform>()->set_size_delta(SLOT_SIZE);
  btn->add_component<engine::image>()->set_raycast_target(true);
  btn->add_component<engine::button>();
  ns_popup::build_text(*btn, "Text");
  engine::create_object("img_arrow", &in_root)->add_component<engine::image>();
  in_root.add_component<save::slot_item>();
}

void build_tactics_save(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  engine::game_object* contents = engine::create_object("contents", &in_root);
  contents->add_component<engine::rect_transform>();
  ns_popup::build_text(*contents, "txt_title");
  ns_popup::build_button(*contents, "btn_accept");
  engine::game_object* slot = engine::create_object("slot", contents);
  slot->add_component<engine::rect_transform>();
  engine::game_object* list = engine::create_object("list", slot);
  list->add_component<engine::rect_transform>()->set_size_delta(GRID_SIZE);
  list->add_component<save::slot_list>()->templates = {save::slot_list::ITEM_TEMPLATE};
  in_root.add_component<save::tactics_save>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::TACTICS_SAVE, build_tactics_save},
};

}  // namespace

int register_tactics_popup_templates() {
  int count = 0;
  if (!engine::has_template(save::slot_list::ITEM_TEMPLATE))
    count += engine::register_template(save::slot_list::ITEM_TEMPLATE, build_slot_item) == 1 ? 1 : 0;
  return count + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_tactics
