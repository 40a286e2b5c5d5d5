#include "ui/option_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "ui/grid_place.h"
#include "ui/lang_select.h"
#include "ui/option.h"
#include "ui/popup_templates.h"
#include "ui/resolution_select.h"
#include "ui/ui_place.h"

namespace option {

namespace {

using index = ns_popup::popup_enum::index;

// A switch button with its "off" picture.
void build_toggle(engine::game_object& in_root, const char* in_name) {
  engine::game_object* btn = ns_popup::build_button(in_root, in_name);
  if (!btn) return;
  engine::game_object* off = engine::create_object("img_off", btn);
  btn->add_component<menu_toggle>()->set_img_off(off->add_component<engine::image>());
}

void build_option(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_version");
  ns_popup::build_text(in_root, "txt_help");
  for (const char* name : {"btn_bgm", "btn_effect", "btn_damage", "btn_push"}) build_toggle(in_root, name);
  for (const char* name : {"btn_close", "btn_coupon", "btn_review", "btn_zv", "btn_tirn", "btn_cafe", "btn_resolution",
                           "btn_mail", "btn_facebook", "btn_developer", "btn_lang_select", "btn_account"})
    ns_popup::build_button(in_root, name);
  engine::create_object("obj_uid_viewer", &in_root);
  in_root.add_component<option>();
}

constexpr int LANG_COLUMNS = 4;
constexpr engine::vec2 LANG_ITEM_SIZE{160.0f, 44.0f};
constexpr float LANG_GAP = 8.0f;

void build_lang_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_button(in_root, "btn_close");
  // The languages in one row, laid out in the panel with its other parts.
  engine::game_object* list = ns_ui::add_part(in_root, "menu");
  list->add_component<ns_ui::grid_place>()->set_grid(LANG_COLUMNS, LANG_ITEM_SIZE, LANG_GAP);
  list->add_component<ns_lang_select::menu>()->set_item_template(std::string(ns_lang_select::ITEM_TEMPLATE));
  in_root.add_component<ns_lang_select::lang_select>();
}

void build_resolution_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"btn_close", "btn_full_screen", "btn_windowed", "btn_windowed_small", "btn_windowed_big"})
    ns_popup::build_button(in_root, name);
  in_root.add_component<resolution_select>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::OPTION, build_option},
    {index::LANG_SELECT, build_lang_select},
    {index::RESOLUTION_SELECT, build_resolution_select},
};

}  // namespace

int register_option_popup_templates() {
  if (!engine::has_template(ns_lang_select::ITEM_TEMPLATE))
    engine::register_template(ns_lang_select::ITEM_TEMPLATE, ns_lang_select::build_item);
  return ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace option
