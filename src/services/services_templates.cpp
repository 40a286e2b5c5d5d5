/*
 * Builds the mission, mail box and coupon popups and their list rows in code, and registers the
 * builders under a popup index or a row template name. The two list popups share one path: root,
 * contents with a tab bar, tabs, parts, and last the managing component. Child names are the
 * contract with the classes that look them up, such as "alarm" for the tabs or "txt_reward" for
 * reward_row, so a name has to change on both sides.
 */
#include "services/services_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "services/coupon_use.h"
#include "services/message_box_manage.h"
#include "services/mission_daily_list.h"
#include "services/mission_list.h"
#include "services/mission_manage.h"
#include "services/mission_tabs.h"
#include "ui/alarm_count.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_services {
namespace {

using index = ns_popup::popup_enum::index;
using engine::vec2;
namespace at = ns_ui::at;

// The panel's inside: a tab bar over the part, the part's list over its
// bottom line (help text or take-all button); rows are list-wide strips.
constexpr vec2 CONTENTS_SIZE{720.0f, 390.0f};
constexpr vec2 TAB_BAR_SIZE{720.0f, 48.0f};
constexpr vec2 TAB_SIZE{200.0f, 44.0f};
// The bar's 48 and the part's 336 make 384 of the contents' 390, which leaves 6 between them.
constexpr vec2 PART_SIZE{720.0f, 336.0f};
// 3 * 92 = 276. The 60 left in the part hold the 44 high bottom line, so a higher row or list must
// keep within that.
constexpr vec2 LIST_SIZE{720.0f, 276.0f};  // three rows
constexpr vec2 BOTTOM_LINE_SIZE{300.0f, 44.0f};
constexpr vec2 ROW_SIZE{700.0f, 92.0f};
constexpr vec2 ROW_PIC_SIZE{80.0f, 80.0f};
constexpr vec2 ROW_TEXT_SIZE{400.0f, 36.0f};
constexpr vec2 ROW_BUTTON_SIZE{170.0f, 60.0f};
constexpr vec2 ROW_MARK_SIZE{40.0f, 40.0f};
constexpr float GAP = 8.0f;

engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// The in_at-th tab button of the bar, from the left.
engine::game_object* place_tab(engine::game_object& in_tabs, const char* in_name, int in_at) {
  engine::game_object* tab = ns_popup::build_button(in_tabs, in_name);
  // Each tab starts 208 after the one before: tab 0 at x 8, tab 1 at 216. Three fit the bar, as
  // the third ends at 624 of 720.
  ns_ui::pin_in_parent(*tab, at::TOP_LEFT, {GAP + static_cast<float>(in_at) * (TAB_SIZE.x + GAP), -2.0f}, TAB_SIZE);
  return tab;
}

// The close button in the panel's top right corner, the contents under the
// panel's top line with its tab bar.
engine::game_object* build_contents(engine::game_object& in_root) {
  const vec2 close_size{90.0f, 40.0f};
  // Measured between centres, half the size difference puts the button's edges on the panel's
  // edges; GAP then draws it 8 inwards on both axes.
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_close"), at::MIDDLE,
                       {(ns_popup::PANEL_SIZE.x - close_size.x) / 2.0f - GAP,
                        (ns_popup::PANEL_SIZE.y - close_size.y) / 2.0f - GAP},
                       close_size);
  engine::game_object* contents = child(in_root, "contents");
  ns_ui::pin_in_parent(*contents, at::MIDDLE, {0.0f, -20.0f}, CONTENTS_SIZE);
  // The bar is named "tab"; the popup builders fetch it back from the contents under that name.
  ns_ui::pin_in_parent(*child(*contents, "tab"), at::TOP, {0.0f, 0.0f}, TAB_BAR_SIZE);
  return contents;
}

// A tab button with its count dot "alarm".
template <class Tab>
void build_tab(engine::game_object& in_tabs, const char* in_name, int in_at) {
  engine::game_object* tab = place_tab(in_tabs, in_name, in_at);
  engine::game_object* dot = child(*tab, "alarm");
  ns_ui::pin_in_parent(*dot, at::TOP_RIGHT, {4.0f, 4.0f}, {28.0f, 28.0f});
  dot->add_component<alarm_count>()->set_txt_count(dot->add_component<engine::text>());
  // The tab comes after its dot, because its init looks for the child "alarm" and would leave the
  // alarm unset without it.
  tab->add_component<Tab>();
}

// A part over one list; the part is added last, once its list exists.
template <class Part, class List>
engine::game_object* build_list_part(engine::game_object& in_contents, const char* in_name,
                                     std::initializer_list<const char*> in_texts = {},
                                     std::initializer_list<const char*> in_buttons = {}) {
  engine::game_object* part = child(in_contents, in_name);
  // The part stays inactive while its children are made and is switched on once it is complete.
  part->set_active(false);
  ns_ui::pin_in_parent(*part, at::BOTTOM, {0.0f, 0.0f}, PART_SIZE);
  engine::game_object* list = child(*part, "list");
  ns_ui::pin_in_parent(*list, at::TOP, {0.0f, 0.0f}, LIST_SIZE);
  auto* rows = list->add_component<List>();
  // The list names its rows by the same ITEM_TEMPLATE that register_row_templates registers, so
  // the two can't drift apart.
  rows->templates = {std::string(List::ITEM_TEMPLATE)};
  // Every text and button gets the same spot on the bottom line. Two names for one part would lie
  // on top of each other; the callers here pass one at most.
  for (const char* name : in_texts) ns_ui::pin_in_parent(*ns_popup::build_text(*part, name), at::BOTTOM, {}, BOTTOM_LINE_SIZE);
  for (const char* name : in_buttons)
    ns_ui::pin_in_parent(*ns_popup::build_button(*part, name), at::BOTTOM, {}, BOTTOM_LINE_SIZE);
  part->add_component<Part>();
  part->set_active(true);
  return part;
}

// The managing component is added last, when both tabs and both parts exist. The daily side is tab
// 0 and alone has a help text.
void build_mission_manage(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  engine::game_object* contents = build_contents(in_root);
  engine::game_object* tabs = contents->find_child("tab");
  build_tab<ns_mission::tab_mission_daily>(*tabs, "item_mission_daily", 0);
  build_tab<ns_mission::tab_mission>(*tabs, "item_mission", 1);
  build_list_part<ns_mission::daily::part_mission_daily, ns_mission::daily::list>(*contents, "mission_daily",
                                                                                   {"txt_help"});
  build_list_part<ns_mission::mission::part_mission, ns_mission::mission::list>(*contents, "mission");
  in_root.add_component<ns_mission::mission_manage>();
}

void build_message_box(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  engine::game_object* contents = build_contents(in_root);
  // The mail box has a single tab without a count dot, so it takes the plain tab_abstract and
  // place_tab instead of build_tab.
  place_tab(*contents->find_child("tab"), "item_inven", 0)->add_component<tab_abstract>();
  build_list_part<ns_message_box::inven::part_inven, ns_message_box::inven::list>(*contents, "inven", {},
                                                                                  {"btn_take_all"});
  in_root.add_component<ns_message_box::message_box_manage>();
}

// This popup has no contents or tabs: the input and the three buttons sit directly under the root,
// and they are there before coupon_use is added.
void build_coupon_use(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_input(in_root, "input_coupon");
  for (const char* name : {"btn_confirm", "btn_paste", "btn_close"}) ns_popup::build_button(in_root, name);
  in_root.add_component<ns_coupon::coupon_use>();
}

// The reward row's parts: picture anchor, reward text, description.
// A row's button at its right end.
void build_row_button(engine::game_object& in_root, const char* in_name) {
  // The anchor (1, 0.5) is the middle of the row's right edge, so the negative x moves the button
  // inwards.
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, in_name), {1.0f, 0.5f}, {-GAP, 0.0f}, ROW_BUTTON_SIZE);
}

void build_reward_row(engine::game_object& in_root) {
  // The root may already carry a rect_transform, so it is reused rather than added twice.
  in_root.get_or_add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  ns_ui::pin_in_parent(*child(in_root, "pic_obj_transform"), {0.0f, 0.5f}, {GAP, 0.0f}, ROW_PIC_SIZE);
  // 8 + 80 + 8 = 96: the texts start one gap right of the picture. They end at 496, short of the
  // button, which begins at 700 - 8 - 170 = 522.
  const float text_x = GAP * 2 + ROW_PIC_SIZE.x;
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_reward"), at::TOP_LEFT, {text_x, -GAP}, ROW_TEXT_SIZE);
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_desc"), at::BOTTOM_LEFT, {text_x, GAP}, ROW_TEXT_SIZE);
  build_row_button(in_root, "btn_take");
}

int register_row_templates() {
  int made = engine::register_template(ns_mission::daily::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    build_reward_row(in_root);
    engine::game_object* mark = child(in_root, "img_complete");
    // 8 * 2 + 170 = 186 from the right edge, which leaves one gap between the mark and the take
    // button.
    ns_ui::pin_in_parent(*mark, {1.0f, 0.5f}, {-(GAP * 2 + ROW_BUTTON_SIZE.x), 0.0f}, ROW_MARK_SIZE);
    ns_ui::make_mark_frame(*mark->add_component<engine::image>());
    in_root.add_component<ns_mission::daily::item>();
  });
  made += engine::register_template(ns_mission::mission::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    build_reward_row(in_root);
    // btn_move gets exactly the place and size of btn_take, so showing both would lay one over the
    // other.
    build_row_button(in_root, "btn_move");
    in_root.add_component<ns_mission::mission::item>();
  });
  made += engine::register_template(ns_message_box::inven::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    build_reward_row(in_root);
    in_root.add_component<ns_message_box::inven::item>();
  });
  return made;
}

// A new popup needs its builder and a row here; without the row its index has no template from
// this table.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::MISSION_MANAGE, build_mission_manage},
    {index::MESSAGE_BOX, build_message_box},
    {index::COUPON_USE, build_coupon_use},
};

}  // namespace

int register_services_popup_templates() {
  return register_row_templates() + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_services
