#include "items/material_popup_templates.h"

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_outline.h"
#include "items/card_ingredient_overview.h"
#include "items/soul_stone_overview.h"
#include "ui/popup_templates.h"

namespace ns_items {
namespace {

template <class P>
void build_material_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  if (engine::game_object* pic = engine::create_object("img_pic", &in_root)) pic->add_component<engine::image>();
  for (const char* name : {"txt_name", "txt_count", "txt_desc"}) ns_popup::build_text(in_root, name);
  if (engine::game_object* name = in_root.find_child("txt_name")) name->add_component<engine::outline>();
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<P>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::SOUL_STONE_OVERVIEW, build_material_overview<ns_soul_stone::soul_stone_overview>},
    {ns_popup::popup_enum::index::CARD_INGREDIENT_OVERVIEW,
     build_material_overview<ns_card_ingredient::card_ingredient_overview>},
};

}  // namespace

int register_material_popup_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_items
