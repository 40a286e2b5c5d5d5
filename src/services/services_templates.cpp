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
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"

namespace ns_services {
namespace {

using index = ns_popup::popup_enum::index;

engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// A tab button with its count dot "alarm".
template <class Tab>
void build_tab(engine::game_object& in_tabs, const char* in_name) {
  engine::game_object* tab = ns_popup::build_button(in_tabs, in_name);
  engine::game_object* dot = child(*tab, "alarm");
  dot->add_component<alarm_count>()->set_txt_count(dot->add_component<engine::text>());
  tab->add_component<Tab>();
}

// A part over one list; the part is added last, once its list exists.
template <class Part, class List>
engine::game_object* build_list_part(engine::game_object& in_contents, const char* in_name,
                                     std::initializer_list<const char*> in_texts = {},
                                     std::initializer_list<const char*> in_buttons = {}) {
  engine::game_object* part = child(in_contents, in_name);
  part->set_active(false);
  child(*part, "list")->add_component<List>()->templates = {std::string(List::ITEM_TEMPLATE)};
  for (const char* name : in_texts) ns_popup::build_text(*part, name);
  for (const char* name : in_buttons) ns_popup::build_button(*part, name);
  part->add_component<Part>();
  part->set_active(true);
  return part;
}

void build_mission_manage(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_button(in_root, "btn_close");
  engine::game_object* contents = child(in_root, "contents");
  engine::game_object* tabs = child(*contents, "tab");
  build_tab<ns_mission::tab_mission_daily>(*tabs, "item_mission_daily");
  build_tab<ns_mission::tab_mission>(*tabs, "item_mission");
  build_list_part<ns_mission::daily::part_mission_daily, ns_mission::daily::list>(*contents, "mission_daily",
                                                                                   {"txt_help"});
  build_list_part<ns_mission::mission::part_mission, ns_mission::mission::list>(*contents, "mission");
  in_root.add_component<ns_mission::mission_manage>();
}

void build_message_box(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_button(in_root, "btn_close");
  engine::game_object* contents = child(in_root, "contents");
  engine::game_object* tabs = child(*contents, "tab");
  ns_popup::build_button(*tabs, "item_inven")->add_component<tab_abstract>();
  build_list_part<ns_message_box::inven::part_inven, ns_message_box::inven::list>(*contents, "inven", {},
                                                                                  {"btn_take_all"});
  in_root.add_component<ns_message_box::message_box_manage>();
}

void build_coupon_use(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  child(in_root, "input_coupon")->add_component<engine::input_field>();
  for (const char* name : {"btn_confirm", "btn_paste", "btn_close"}) ns_popup::build_button(in_root, name);
  in_root.add_component<ns_coupon::coupon_use>();
}

// The reward row's parts: picture anchor, reward text, description.
void build_reward_row(engine::game_object& in_root) {
  child(in_root, "pic_obj_transform");
  ns_popup::build_text(in_root, "txt_reward");
  ns_popup::build_text(in_root, "txt_desc");
  ns_popup::build_button(in_root, "btn_take");
}

int register_row_templates() {
  int made = engine::register_template(ns_mission::daily::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    build_reward_row(in_root);
    child(in_root, "img_complete")->add_component<engine::image>();
    in_root.add_component<ns_mission::daily::item>();
  });
  made += engine::register_template(ns_mission::mission::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    build_reward_row(in_root);
    ns_popup::build_button(in_root, "btn_move");
    in_root.add_component<ns_mission::mission::item>();
  });
  made += engine::register_template(ns_message_box::inven::list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    build_reward_row(in_root);
    in_root.add_component<ns_message_box::inven::item>();
  });
  return made;
}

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
