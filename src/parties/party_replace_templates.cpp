#include "parties/party_replace_templates.h"

#include <string>

#include "abilities/stat_item.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "parties/party_replace.h"
#include "parties/party_set_links.h"
#include "ui/check_box.h"
#include "ui/pic_units.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"

namespace ns_party::relace {

namespace {

constexpr engine::vec2 ROW_SIZE{900.0f, 120.0f};
constexpr engine::vec2 LIST_SIZE{900.0f, 720.0f};

engine::game_object* node(engine::game_object& in_parent, const char* in_name, engine::vec2 in_size = {}) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>()->set_size_delta(in_size);
  return obj;
}

engine::text* text_of(engine::game_object& in_parent, const char* in_name) {
  return ns_popup::build_text(in_parent, in_name)->get_component<engine::text>();
}

void build_picture(engine::game_object& in_row) {
  engine::game_object* obj = node(in_row, "pic", {100.0f, 100.0f});
  auto* portrait = node(*obj, "img_pic")->add_component<engine::image>();
  engine::text* lv = text_of(*obj, "txt_lv");
  auto* mark = node(*obj, "img_equip")->add_component<engine::image>();
  auto* pic = obj->add_component<ns_pic::pic_hero>();
  pic->set_img_pic(portrait);
  pic->set_txt_lv(lv, true);
  pic->set_img_equip(mark, true);
}

void build_stat(engine::game_object& in_row, const char* in_name) {
  engine::game_object* obj = node(in_row, in_name, {200.0f, 30.0f});
  engine::text* name = text_of(*obj, "txt_name");
  engine::text* value = text_of(*obj, "txt_value");
  engine::text* diff = text_of(*obj, "txt_diff");
  auto* stat = obj->add_component<ns_stat::stat_item_diff>();
  stat->set_txt_name(name);
  stat->set_txt_value(value);
  stat->set_txt_diff(diff);
}

void build_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  build_picture(in_root);
  text_of(in_root, "txt_name");
  text_of(in_root, "txt_info");
  for (const char* name : {"stat_atk", "stat_def", "stat_hp"}) build_stat(in_root, name);
  ns_popup::build_button(in_root, "btn_replace");
  ns_popup::build_button(in_root, "btn_info");
  text_of(in_root, "txt_equipped")->set_text(lang_mgr::instance().get_text("EQUIPPED"));
  in_root.add_component<item>();
}

void build_replace_panel(engine::game_object& in_contents) {
  engine::game_object* panel = node(in_contents, "replace");
  panel->set_active(false);
  engine::game_object* sort = node(*panel, "sort");
  if (const auto& make_sort = map::stage_select::party_set::party_set_links::instance().make_hero_sort)
    make_sort(sort);
  build_check_box(*panel, "check_empty");
  node(*panel, "list", LIST_SIZE)->add_component<list>()->templates = {std::string(item::TEMPLATE)};
  panel->add_component<replace>();
  panel->set_active(true);
}

// The close button in the panel's corner, made last so it stands in front
// of the list.
void build_party_replace(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  engine::game_object* contents = node(in_root, "contents");
  engine::game_object* tabs = node(*contents, "tab");
  ns_popup::build_button(*tabs, "item_replace")->add_component<tab_abstract>();
  build_replace_panel(*contents);
  ns_popup::build_close_button(in_root);
  in_root.add_component<party_replace>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::PARTY_REPLACE, build_party_replace},
};

}  // namespace

int register_party_replace_templates() {
  int count = 0;
  if (!engine::has_template(item::TEMPLATE)) count += engine::register_template(item::TEMPLATE, build_row) == 1 ? 1 : 0;
  return count + ns_popup::register_popup_builders(BUILDERS);
}

engine::game_object* build_check_box(engine::game_object& in_panel, const char* in_name) {
  engine::game_object* obj = ns_popup::build_button(in_panel, in_name);
  auto* mark = node(*obj, "img_check")->add_component<engine::image>();
  auto* box = obj->add_component<check_box>();
  box->set_refs(mark, obj->find_child("txt")->get_component<engine::text>());
  obj->get_component<engine::button>()->add_on_click([box_ref = engine::ref<check_box>(box)] {
    if (check_box* target = box_ref.get()) target->onClick();
  });
  return obj;
}

}  // namespace ns_party::relace
