/*
 * Builds the object trees of the trophy, attendance, notice, event and review popups and of the
 * cells their lists repeat, and registers each builder under a popup index or a template name. A
 * popup builder starts with build_popup_root, adds named children and adds the popup's own
 * component last, when everything it may look up by name exists. Tabbed popups go through
 * build_contents, build_tabs and build_list_part, in that order. Where a component needs values
 * before it wakes, its object is kept inactive until they are set.
 */
#include "services/trophy_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "services/album.h"
#include "services/attendance_manage.h"
#include "services/event_take_popup.h"
#include "services/game_notice_parts.h"
#include "services/review_request.h"
#include "services/trophy_manage.h"
#include "services/trophy_overview.h"
#include "ui/btn_goods.h"
#include "ui/grid_place.h"
#include "ui/part_looks.h"
#include "ui/pic_items.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_services {
namespace {

using index = ns_popup::popup_enum::index;
using engine::vec2;
namespace at = ns_ui::at;

// The tab bar at the top takes 48 and a part at the bottom 336, together 384 of this 390, so 6
// stay free between them. Raising either height by more than that makes them overlap.
constexpr vec2 CONTENTS_SIZE{720.0f, 390.0f};
constexpr vec2 TAB_BAR_SIZE{720.0f, 48.0f};
// With GAP before each tab, the left edges fall at 8, 216 and 424 and the third tab ends at 624. A
// fourth would end at 832, past the bar's 720.
constexpr vec2 TAB_SIZE{200.0f, 44.0f};
constexpr vec2 PART_SIZE{720.0f, 336.0f};
// Leaves 46 free at the foot of a 336 high part, where the attendance popup puts its help text.
constexpr vec2 LIST_SIZE{720.0f, 290.0f};
// Seven cells across a list's width, the seventh whole inside the view.
constexpr vec2 CELL_SIZE{100.0f, 120.0f};
// Pinned GAP below the top of a 100 by 120 cell, the picture covers 8 to 104 down and leaves 2 on
// either side.
constexpr vec2 PIC_SIZE{96.0f, 96.0f};
// Two 36 high texts, each GAP from its own edge, cover 8 to 44 and 48 to 84 of the 92. Across,
// they end at 488 and the button starts at 700 - 8 - 170 = 522, so a long title stays clear of it.
constexpr vec2 NOTICE_ROW_SIZE{700.0f, 92.0f};
constexpr vec2 TEXT_SIZE{480.0f, 36.0f};
constexpr vec2 BUTTON_SIZE{170.0f, 60.0f};
constexpr float GAP = 8.0f;
constexpr float LV_HEIGHT = 22.0f;
// A cell's ground, dark under its picture's own colours.
constexpr engine::color CELL_COLOUR{0.18f, 0.2f, 0.3f, 1.0f};

engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

engine::text* text_of(engine::game_object& in_parent, const char* in_name) {
  return ns_popup::build_text(in_parent, in_name)->get_component<engine::text>();
}

// A trophy picture "pic" with its image, level and name texts: pinned at
// a cell's top, or left for a popup to stack on its panel.
ns_pic::pic_trophy* build_pic_trophy(engine::game_object& in_parent, bool in_is_pinned_at_top) {
  engine::game_object* obj = child(in_parent, "pic");
  // Pinned before its parts, which keep their places in it.
  if (in_is_pinned_at_top) ns_ui::pin_in_parent(*obj, at::TOP, {0.0f, -GAP}, PIC_SIZE);
  auto* img = child(*obj, "img_pic")->add_component<engine::image>();
  engine::text* lv = text_of(*obj, "txt_lv");
  // The level along the picture's bottom edge, clear of what the picture shows.
  engine::rect_transform* lv_rect = ns_ui::stretch_over_parent(*lv->owner());
  // Both vertical anchors now lie on the bottom edge, so the size delta below is the plain height
  // of 22, while the width still follows the picture. The position then lifts the strip by half
  // its height, to cover 0 to 22; without that it would hang half outside.
  lv_rect->set_anchor_max({1.0f, 0.0f});
  lv_rect->set_size_delta({0.0f, LV_HEIGHT});
  lv_rect->set_anchored_position({0.0f, LV_HEIGHT / 2.0f});
  engine::text* name = text_of(*obj, "txt_name");
  auto* symbol = child(*obj, "img_symbol")->add_component<engine::image>();
  // The stat's symbol in the picture's top left corner, clear of the level along its foot.
  constexpr vec2 SYMBOL_SIZE{28.0f, 28.0f};
  ns_ui::pin_in_parent(*symbol->owner(), at::TOP_LEFT, {4.0f, -4.0f}, SYMBOL_SIZE);
  // pic_trophy is added while the object is inactive, so it wakes only at set_active(true), with
  // its image, texts and symbol already handed over.
  obj->set_active(false);
  auto* pic = obj->add_component<ns_pic::pic_trophy>();
  pic->set_img_pic(img);
  pic->set_txt_lv(lv, true);
  pic->set_txt_name(name, false);
  pic->set_img_symbol(symbol);
  obj->set_active(true);
  return pic;
}

// A cost button: goods icon and amount.
void build_cost_button(engine::game_object& in_root, const char* in_name) {
  // The amount is shown in a child of the button named txt, which is where the shop test reads the
  // price.
  engine::game_object* button = ns_popup::build_picture_button(in_root, in_name);
  ns_ui::make_goods_button<btn_type2>(*button);
}

// The close button, the contents under the panel's top line with its tab bar.
engine::game_object* build_contents(engine::game_object& in_root) {
  const vec2 close_size{90.0f, 40.0f};
  // Half the difference of the two sizes would put the button flush in the top right corner of a
  // centred panel; taking off GAP moves it 8 inwards on both axes, whatever the panel's size.
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_close"), at::MIDDLE,
                       {(ns_popup::PANEL_SIZE.x - close_size.x) / 2.0f - GAP,
                        (ns_popup::PANEL_SIZE.y - close_size.y) / 2.0f - GAP},
                       close_size);
  // The names are part of the contract: build_tabs finds "tab" under this object, and a list is
  // reached by a path such as contents/shop/list.
  engine::game_object* contents = child(in_root, "contents");
  // The centre sits 20 below the middle, so the contents reach 175 above it and 215 below, which
  // leaves the top line to the close button.
  ns_ui::pin_in_parent(*contents, at::MIDDLE, {0.0f, -20.0f}, CONTENTS_SIZE);
  ns_ui::pin_in_parent(*child(*contents, "tab"), at::TOP, {0.0f, 0.0f}, TAB_BAR_SIZE);
  return contents;
}

// Needs contents made by build_contents, since the "tab" child is used without a null check. Tabs
// are laid from left to right in the order of the names.
void build_tabs(engine::game_object& in_contents, std::initializer_list<const char*> in_names) {
  engine::game_object* tabs = in_contents.find_child("tab");
  int at_index = 0;
  for (const char* name : in_names) {
    engine::game_object* tab = ns_popup::build_button(*tabs, name);
    // The 44 high tab sits 2 below the top of the 48 high bar, which centres it.
    ns_ui::pin_in_parent(*tab, at::TOP_LEFT, {GAP + static_cast<float>(at_index++) * (TAB_SIZE.x + GAP), -2.0f},
                         TAB_SIZE);
    tab->add_component<tab_abstract>();
  }
}

// A part over one list with its entry template; the part's component comes
// last, once its list exists. in_setup runs on the list before it wakes.
template <class Part, class List, class Setup>
engine::game_object* build_list_part(engine::game_object& in_contents, const char* in_name,
                                     std::string_view in_template, Setup&& in_setup) {
  engine::game_object* part = child(in_contents, in_name);
  // The list is created under an inactive part, which is what keeps it asleep until its templates
  // and its kind are set. Activating the part earlier would wake it without them.
  part->set_active(false);
  // Parts of one popup all get this same place and lie over each other; the tabs switch between
  // them.
  ns_ui::pin_in_parent(*part, at::BOTTOM, {0.0f, 0.0f}, PART_SIZE);
  engine::game_object* list_obj = child(*part, "list");
  ns_ui::pin_in_parent(*list_obj, at::TOP, {0.0f, 0.0f}, LIST_SIZE);
  auto* rows = list_obj->add_component<List>();
  // The name has to be one that register_entry_templates registers, because the list makes its
  // entries from it.
  rows->templates = {std::string(in_template)};
  in_setup(*rows, *part);
  part->add_component<Part>();
  part->set_active(true);
  return part;
}

// Generic in the list type, so that it fits whatever List a part is built with.
constexpr auto NO_SETUP = [](auto&, engine::game_object&) {};

void build_trophy_manage(engine::game_object& in_root) {
  using namespace ns_trophy::manage;
  ns_popup::build_popup_root(in_root);
  engine::game_object* contents = build_contents(in_root);
  // One tab for each part built below, in the same order.
  build_tabs(*contents, {"item_manage", "item_manage_hero", "item_shop"});
  // The first two parts share their part type, list type and cell template, so the kind set before
  // waking is all that tells their lists apart.
  build_list_part<part_list, list>(*contents, "manage", trophy_manage::ITEM_TEMPLATE,
                                   [](list& l, engine::game_object&) { l.set_kind(list_kind::MANAGE); });
  build_list_part<part_list, list>(*contents, "manage_hero", trophy_manage::ITEM_TEMPLATE,
                                   [](list& l, engine::game_object&) { l.set_kind(list_kind::MANAGE_HERO); });
  build_list_part<part_list, shop_list>(*contents, "shop", trophy_manage::SHOP_ITEM_TEMPLATE,
                                        [](shop_list& l, engine::game_object&) { l.set_kind(list_kind::SHOP); });
  in_root.add_component<trophy_manage>();
}

// Makes the three children that overview_widgets holds, and no popup component: each caller adds
// that after its own widgets.
void build_overview_common(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  text_of(in_root, "txt_name");
  build_pic_trophy(in_root, false);
  text_of(in_root, "txt_desc");
}

void build_trophy_overview(engine::game_object& in_root) {
  build_overview_common(in_root);
  text_of(in_root, "txt_ability");
  // Built for every trophy, including one that is not for sale; the popup then switches the button
  // off.
  build_cost_button(in_root, "btn_buy");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<ns_trophy::overview::trophy_overview>();
}

void build_trophy_overview_have(engine::game_object& in_root) {
  build_overview_common(in_root);
  // The ability now and after the level-up on one line, the arrow between
  // them, above the buttons' row.
  constexpr vec2 ABILITY_SIZE{320.0f, 36.0f};
  constexpr vec2 ARROW_SIZE{40.0f, 20.0f};
  constexpr float ABILITY_TOP = 250.0f;
  // The left edge of an arrow centred on the panel. Both texts are measured outwards from it, so
  // the line takes 320 + 8 + 40 + 8 + 320 = 696 across, which the panel has to hold.
  constexpr float ARROW_X = (ns_popup::PANEL_SIZE.x - ARROW_SIZE.x) / 2.0f;
  ns_popup::place_on_panel(*text_of(in_root, "txt_ability_current")->owner(), ARROW_X - GAP - ABILITY_SIZE.x,
                           ABILITY_TOP, ABILITY_SIZE);
  engine::game_object* arrow = child(in_root, "obj_ability_arrow");
  // The arrow's picture is taken from the common atlas at this moment, so the atlas has to be
  // loaded before the popup is built.
  ns_ui::make_arrow(*arrow->add_component<engine::image>(), ns_ui::arrow::RIGHT);
  // The arrow is 20 high beside 36 high texts, so it starts 8 lower, at 258, to be centred on
  // their line.
  ns_popup::place_on_panel(*arrow, ARROW_X, ABILITY_TOP + (ABILITY_SIZE.y - ARROW_SIZE.y) / 2.0f, ARROW_SIZE);
  ns_popup::place_on_panel(*text_of(in_root, "txt_ability_next")->owner(), ARROW_X + ARROW_SIZE.x + GAP, ABILITY_TOP,
                           ABILITY_SIZE);
  build_cost_button(in_root, "btn_level_up");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<ns_trophy::overview::trophy_overview_have>();
}

void build_trophy_overview_random(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  engine::game_object* list = child(in_root, "list");
  // 300 by 120 holds exactly one row of three cells, as many as a reward list record has fields
  // for.
  ns_ui::pin_in_parent(*list, at::MIDDLE, {0.0f, 20.0f}, {3 * CELL_SIZE.x, CELL_SIZE.y});
  list->add_component<ns_ui::grid_place>()->set_grid(3, CELL_SIZE, 0.0f);
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<ns_trophy::overview_random::trophy_overview_random>();
}

void build_attendance_manage(engine::game_object& in_root) {
  namespace gn = ns_attendance::game_notice;
  ns_popup::build_popup_root(in_root);
  engine::game_object* contents = build_contents(in_root);
  build_tabs(*contents, {"item_game_notice", "item_game_guide", "item_inven"});
  // Here both parts use the same list and row template and differ in their part class, the reverse
  // of the trophy popup, so no kind has to be set.
  build_list_part<gn::part_game_notice, gn::list>(*contents, "game_notice", gn::list::ITEM_TEMPLATE, NO_SETUP);
  build_list_part<gn::part_game_guide, gn::list>(*contents, "game_guide", gn::list::ITEM_TEMPLATE, NO_SETUP);
  build_list_part<ns_attendance::part_inven, ns_attendance::list>(
      *contents, "inven", ns_attendance::list::ITEM_TEMPLATE, [](auto&, engine::game_object& in_part) {
        // Placed in the 46 left under the list. The setup call comes before the part's component
        // is added, so part_inven finds the text already there.
        ns_ui::pin_in_parent(*ns_popup::build_text(in_part, "txt_help1"), at::BOTTOM, {}, {400.0f, 40.0f});
      });
  in_root.add_component<ns_attendance::attendance_manage>();
}

void build_game_notice_manage(engine::game_object& in_root) {
  namespace gn = ns_attendance::game_notice;
  ns_popup::build_popup_root(in_root);
  engine::game_object* contents = build_contents(in_root);
  build_tabs(*contents, {"item_notice", "item_diary"});
  build_list_part<ns_game_notice::party_notice, gn::list>(*contents, "notice", gn::list::ITEM_TEMPLATE, NO_SETUP);
  build_list_part<ns_game_notice::party_diary, gn::list>(*contents, "diary", gn::list::ITEM_TEMPLATE, NO_SETUP);
  in_root.add_component<ns_game_notice::game_notice_manage>();
}

void build_event_take(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  text_of(in_root, "txt_desc");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<ns_event::event_take_popup>();
}

void build_review_request(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  text_of(in_root, "txt_desc")->set_text("");
  ns_popup::build_captioned_button(in_root, "btn_review", "REVIEW");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<ns_review::review_request>();
}

// A grid cell: the trophy picture, the whole cell a button.
template <class Item>
void build_trophy_cell(engine::game_object& in_root) {
  // The root is handed in by the template code and may already have a rect_transform, so it is
  // fetched or added, not simply added.
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(CELL_SIZE);
  in_root.add_component<engine::image>()->set_color(CELL_COLOUR);
  in_root.add_component<engine::button>();
  build_pic_trophy(in_root, true);
  // Comes after the picture, so the cell's component can find it. The manage and shop cells look
  // the same and differ only in this type.
  in_root.add_component<Item>();
}

void build_attendance_cell(engine::game_object& in_root) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(CELL_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_day"), at::TOP, {0.0f, -2.0f}, {100.0f, 24.0f});
  // The centre lies 68 from the top of the 120 high cell, so the 80 high picture covers 28 to 108
  // and clears the day text, which ends at 26.
  ns_ui::pin_in_parent(*child(in_root, "pic_obj_transform"), at::MIDDLE, {0.0f, -8.0f}, {80.0f, 80.0f});
  engine::game_object* mark = child(in_root, "img_complete");
  // Shares the picture's centre and is 60 wide against 80, so 10 of the picture stays visible
  // around the mark.
  ns_ui::pin_in_parent(*mark, at::MIDDLE, {0.0f, -8.0f}, {60.0f, 60.0f});
  ns_ui::make_mark_frame(*mark->add_component<engine::image>());
  in_root.add_component<ns_attendance::item>();
}

void build_notice_row(engine::game_object& in_root) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(NOTICE_ROW_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_title"), at::TOP_LEFT, {GAP, -GAP}, TEXT_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_desc"), at::BOTTOM_LEFT, {GAP, GAP}, TEXT_SIZE);
  // Anchored to the middle of the right edge, which leaves 16 above and below the 60 high button
  // in the 92 high row.
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_detail"), {1.0f, 0.5f}, {-GAP, 0.0f}, BUTTON_SIZE);
  in_root.add_component<ns_attendance::game_notice::item>();
}

void build_random_item(engine::game_object& in_root) {
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(CELL_SIZE);
  in_root.add_component<engine::button>();
  auto* img = child(in_root, "img_pic")->add_component<engine::image>();
  engine::text* lv = text_of(in_root, "txt_lv");
  // Here the root itself carries pic_trophy, so the root is what has to be inactive while the
  // image and the level text are handed over. This cell has no name text or symbol, and those two
  // stay unset.
  in_root.set_active(false);
  auto* pic = in_root.add_component<ns_pic::pic_trophy>();
  pic->set_img_pic(img);
  pic->set_txt_lv(lv, true);
  in_root.set_active(true);
  in_root.add_component<ns_trophy::overview_random::item>();
}

// Uses the constants that the lists themselves read, so a renamed template stays matched on both
// sides. The result adds up what the five register_template calls return.
int register_entry_templates() {
  int made = engine::register_template(ns_trophy::manage::trophy_manage::ITEM_TEMPLATE,
                                       build_trophy_cell<ns_trophy::manage::item>);
  made += engine::register_template(ns_trophy::manage::trophy_manage::SHOP_ITEM_TEMPLATE,
                                    build_trophy_cell<ns_trophy::manage::shop_item>);
  made += engine::register_template(ns_trophy::overview_random::trophy_overview_random::ITEM_TEMPLATE,
                                    build_random_item);
  made += engine::register_template(ns_attendance::list::ITEM_TEMPLATE, build_attendance_cell);
  made += engine::register_template(ns_attendance::game_notice::list::ITEM_TEMPLATE, build_notice_row);
  return made;
}

// A new popup in this group needs a builder above and a row here; without the row its builder is
// never registered.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::TROPHY_MANAGE, build_trophy_manage},
    {index::TROPHY_OVERVIEW, build_trophy_overview},
    {index::TROPHY_OVERVIEW_HAVE, build_trophy_overview_have},
    {index::TROPHY_OVERVIEW_RANDOM, build_trophy_overview_random},
    {index::ATTENDANCE, build_attendance_manage},
    {index::GAME_NOTICE_MANAGE, build_game_notice_manage},
    {index::EVENT_TAKE, build_event_take},
    {index::REVIEW_REQUEST, build_review_request},
};

}  // namespace

int register_trophy_popup_templates() {
  // C++ does not fix the order in which the operands of + are evaluated, so none of the three
  // registrations may rely on another having run.
  return register_entry_templates() + ns_popup::register_popup_builders(BUILDERS) + ns_album::register_album_templates();
}

}  // namespace ns_services
