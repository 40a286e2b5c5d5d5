#include "items/obj_make_popup_templates.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "goods/take_info.h"
#include "items/obj_make_manage.h"
#include "items/obj_make_overview.h"
#include "items/obj_make_result.h"
#include "ui/btn_labels.h"
#include "ui/popup_templates.h"

namespace ns_obj_make {
namespace {

using index = ns_popup::popup_enum::index;

void build_arrow(engine::game_object& in_root, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_root);
  obj->add_component<engine::button>();
  auto* mesh = engine::create_object("txt", obj)->add_component<engine::text_mesh>();
  obj->add_component<btn_arrow>()->set_txt(mesh);
}

void build_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_desc"}) ns_popup::build_text(in_root, name);
  engine::create_object("pic_obj_transform", &in_root);
  build_arrow(in_root, "btn_arrow_left");
  build_arrow(in_root, "btn_arrow_right");
  engine::game_object* panel = engine::create_object("take_info", &in_root);
  engine::create_object("list", panel);
  panel->add_component<ns_reward::overview::take_info>();
  ns_popup::build_button(in_root, "btn_view");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<obj_make_overview>();
}

void build_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_desc"}) ns_popup::build_text(in_root, name);
  engine::create_object("pic_obj_transform", &in_root);
  ns_popup::build_button(in_root, "btn_info");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<obj_make_result>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::OBJ_MAKE_MANAGE, build_obj_make_manage},
    {index::OBJ_MAKE_OVERVIEW, build_overview},
    {index::OBJ_MAKE_RESULT, build_result},
};

}  // namespace

int register_obj_make_popup_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_obj_make
