#include "items/obj_make_popup_templates.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "goods/take_info.h"
#include "items/obj_make_manage.h"
#include "items/obj_make_overview.h"
#include "items/obj_make_result.h"
#include "ui/btn_labels.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_obj_make {
namespace {

using index = ns_popup::popup_enum::index;

// An arrow at the panel's left or right edge, half way up: a box that takes the tap, its label over it.
void build_arrow(engine::game_object& in_root, const char* in_name, float in_side) {
  constexpr engine::vec2 ARROW_SIZE{48.0f, 48.0f};
  constexpr float MARGIN = 12.0f;
  const float x = in_side * ((ns_popup::PANEL_SIZE.x - ARROW_SIZE.x) / 2.0f - MARGIN);
  engine::game_object* obj = ns_ui::add_pinned(in_root, in_name, ns_ui::at::MIDDLE, {x, 0.0f}, ARROW_SIZE);
  ns_ui::make_arrow(*obj->add_component<engine::image>(),
                    in_side < 0.0f ? ns_ui::arrow::LEFT : ns_ui::arrow::RIGHT);
  obj->add_component<engine::button>();
  engine::game_object* label = ns_ui::add_part(*obj, "txt");
  ns_ui::stretch_over_parent(*label);
  auto* mesh = label->add_component<engine::text_mesh>();
  ns_ui::make_decoration(*label);
  obj->add_component<btn_arrow>()->set_txt(mesh);
}

void build_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_desc"}) ns_popup::build_text(in_root, name);
  // The recipe's picture between the arrows, below the texts the panel
  // stacks from its top: a bare anchor let it spread over the panel.
  constexpr engine::vec2 PIC{120.0f, 120.0f};
  ns_ui::add_pinned(in_root, "pic_obj_transform", ns_ui::at::MIDDLE, {0.0f, -40.0f}, PIC);
  build_arrow(in_root, "btn_arrow_left", -1.0f);
  build_arrow(in_root, "btn_arrow_right", 1.0f);
  engine::game_object* panel = engine::create_object("take_info", &in_root);
  engine::create_object("list", panel);
  panel->add_component<ns_reward::overview::take_info>();
  ns_popup::build_button(in_root, "btn_view");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<obj_make_overview>();
}

// The reward's name along the top, its picture under it and what was
// received under the picture; the buttons along the bottom.
void build_result(engine::game_object& in_root) {
  constexpr float EDGE = 20.0f;
  // The picture is drawn at its scale over this place: it takes 160 x 160.
  constexpr engine::vec2 PIC{160.0f / obj_make_result::PIC_SCALE, 160.0f / obj_make_result::PIC_SCALE};
  const engine::vec2 panel = ns_popup::PANEL_SIZE;
  ns_popup::build_popup_root(in_root);
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_title"), EDGE, EDGE, {panel.x - 2.0f * EDGE, 40.0f});
  ns_popup::place_on_panel(*ns_ui::add_part(in_root, "pic_obj_transform"), (panel.x - PIC.x) / 2.0f, 70.0f + (160.0f - PIC.y) / 2.0f, PIC);
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_desc"), EDGE, 250.0f, {panel.x - 2.0f * EDGE, 80.0f});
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
