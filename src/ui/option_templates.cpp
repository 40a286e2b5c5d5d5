/*
 * Builds the object trees of the options, language and resolution popups and registers them by
 * popup index. Each builder lays down the common popup root, adds the named children and puts the
 * controlling component on last. The child names are a contract with those components: option
 * looks its parts up by the same strings. The language list also relies on an item template, which
 * is registered before the builders.
 */
#include "ui/option_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "ui/grid_place.h"
#include "ui/lang_select.h"
#include "ui/option.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/resolution_select.h"
#include "ui/ui_place.h"

namespace option {

namespace {

using index = ns_popup::popup_enum::index;

// The veil over a switch while it is off: the caption still reads through it.
constexpr engine::color OFF_COLOR{0.0f, 0.0f, 0.0f, 0.6f};

// A switch button with its caption and its "off" picture over the whole
// button, under the caption.
void build_toggle(engine::game_object& in_root, const char* in_name, const char* in_key) {
  // Returns early when no button was built, since the veil and the menu_toggle both hang on it.
  engine::game_object* btn = ns_popup::build_captioned_button(in_root, in_name, in_key);
  if (!btn) return;
  engine::game_object* off = ns_ui::add_part(*btn, "img_off");
  ns_ui::stretch_over_parent(*off);
  // Index 0 puts the veil before its siblings in drawing order, which keeps the caption on top.
  off->set_sibling_index(0);
  auto* veil = off->add_component<engine::image>();
  veil->set_color(OFF_COLOR);
  // The veil covers the whole button; as a raycast target it would take the clicks meant for the
  // button.
  veil->set_raycast_target(false);
  btn->add_component<menu_toggle>()->set_img_off(veil);
}

// A child name paired with the language key of its caption.
struct captioned {
  const char* name;
  const char* key;
};

// These four get a menu_toggle and the rest below are plain buttons. A new button also needs a row
// in the BUTTONS table of option, or its click does nothing.
void build_option(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_version");
  ns_popup::build_text(in_root, "txt_help");
  for (const captioned& c : {captioned{"btn_bgm", "OPTION_BGM"}, {"btn_effect", "OPTION_EFFECT"},
                             {"btn_damage", "OPTION_DAMAGE"}, {"btn_push", "OPTION_PUSH"}})
    build_toggle(in_root, c.name, c.key);
  ns_popup::build_close_button(in_root);
  for (const captioned& c : {captioned{"btn_coupon", "OPTION_COUPON"}, {"btn_review", "REVIEW"}, {"btn_zv", "OPTION_ZV"},
                             {"btn_tirn", "TIRN_VESSIN"}, {"btn_cafe", "OPTION_CAFE"},
                             {"btn_resolution", "OPTION_RESOLUTION"}, {"btn_mail", "OPTION_MAIL"},
                             {"btn_facebook", "OPTION_FACEBOOK"}, {"btn_developer", "OPTION_DEVELOPER"},
                             {"btn_lang_select", "LANG_SELECT"}, {"btn_account", "OPTION_ACCOUNT"}})
    ns_popup::build_captioned_button(in_root, c.name, c.key);
  engine::create_object("obj_uid_viewer", &in_root);
  // Added after the children, so they exist by the time init looks them up.
  in_root.add_component<option>();
}

// Four cells of 160 with three gaps of 8 span 664 units.
constexpr int LANG_COLUMNS = 4;
constexpr engine::vec2 LANG_ITEM_SIZE{160.0f, 44.0f};
constexpr float LANG_GAP = 8.0f;

void build_lang_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_close_button(in_root);
  // The languages in one row, laid out in the panel with its other parts.
  engine::game_object* list = ns_ui::add_part(in_root, "menu");
  list->add_component<ns_ui::grid_place>()->set_grid(LANG_COLUMNS, LANG_ITEM_SIZE, LANG_GAP);
  list->add_component<ns_lang_select::menu>()->set_item_template(std::string(ns_lang_select::ITEM_TEMPLATE));
  in_root.add_component<ns_lang_select::lang_select>();
}

// The sizes in two rows of two, each button wide enough for its caption
// ("Large window 2040 x 1152") on one line at every window size.
constexpr engine::vec2 SIZE_BUTTON{320.0f, 64.0f};
constexpr float SIZE_GAP = 24.0f;

void build_resolution_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_close_button(in_root);
  // Centres the block of two by two on the panel: it is 2 * 320 + 24 = 664 wide and 2 * 64 + 24 =
  // 152 high, and half of what remains goes to each side.
  const float left = (ns_popup::PANEL_SIZE.x - 2.0f * SIZE_BUTTON.x - SIZE_GAP) / 2.0f;
  const float top = (ns_popup::PANEL_SIZE.y - 2.0f * SIZE_BUTTON.y - SIZE_GAP) / 2.0f;
  int at = 0;
  for (const captioned& c : {captioned{"btn_full_screen", "RESOLUTION_FULL_SCREEN"},
                             {"btn_windowed", "RESOLUTION_WINDOWED"}, {"btn_windowed_small", "RESOLUTION_WINDOWED_SMALL"},
                             {"btn_windowed_big", "RESOLUTION_WINDOWED_BIG"}}) {
    // The remainder gives the column and the quotient the row: at 0 and 1 fill the top row, 2 and
    // 3 the bottom. Item 3 sits 344 right of and 88 below item 0.
    ns_popup::place_on_panel(*ns_popup::build_captioned_button(in_root, c.name, c.key),
                             left + static_cast<float>(at % 2) * (SIZE_BUTTON.x + SIZE_GAP),
                             top + static_cast<float>(at / 2) * (SIZE_BUTTON.y + SIZE_GAP), SIZE_BUTTON);
    ++at;
  }
  in_root.add_component<resolution_select>();
}

// A popup builder takes effect only through a row here.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::OPTION, build_option},
    {index::LANG_SELECT, build_lang_select},
    {index::RESOLUTION_SELECT, build_resolution_select},
};

}  // namespace

// The item template is checked first, so a second call does not register it again. The returned
// count comes from the builder rows alone.
int register_option_popup_templates() {
  if (!engine::has_template(ns_lang_select::ITEM_TEMPLATE))
    engine::register_template(ns_lang_select::ITEM_TEMPLATE, ns_lang_select::build_item);
  return ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace option
