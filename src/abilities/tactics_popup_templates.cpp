#include "abilities/tactics_popup_templates.h"

#include "abilities/tactics_lists.h"
#include "abilities/tactics_manage.h"
#include "abilities/tactics_save_popup.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "ui/tab_abstract.h"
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

// --- the manage popup --------------------------------------------------------------

constexpr engine::vec2 ROW_SIZE{600.0f, 80.0f};
constexpr engine::vec2 RULE_LIST_SIZE{600.0f, 400.0f};
constexpr engine::vec2 HERO_LIST_SIZE{300.0f, 600.0f};
constexpr engine::vec2 HERO_SIZE{100.0f, 100.0f};

engine::game_object* make_node(engine::game_object* in_parent, const char* in_name, engine::vec2 in_size = {}) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  obj->add_component<engine::rect_transform>()->set_size_delta(in_size);
  return obj;
}

// A rule row: its title and three drop-downs.
void build_rule_row(engine::game_object* in_parent, const char* in_name) {
  engine::game_object* row = make_node(in_parent, in_name, ROW_SIZE);
  ns_popup::build_text(*row, "txt_title");
  for (const char* dd : {"dd_tactics_type1", "dd_tactics_type2", "dd_tactics_type3"})
    make_node(row, dd)->add_component<engine::dropdown>();
  row->add_component<manage::tactics_item>();
}

template <class Row>
void build_list_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  build_rule_row(&in_root, "item");
  in_root.add_component<Row>();
}

struct rule_list_row {
  const char* part;
  const char* row_template;
  void (*build_row)(engine::game_object&);
  void (*add_list)(engine::game_object*, const char*);
};

template <class List>
void add_list(engine::game_object* in_obj, const char* in_template) {
  in_obj->add_component<List>()->templates = {in_template};
}

constexpr rule_list_row RULE_LISTS[] = {
    {"part_attack", "prefab/tactics/attack_item", build_list_row<manage::attack_item>, add_list<manage::attack_list>},
    {"part_skill_attack", "prefab/tactics/skill_attack_item", build_list_row<manage::skill_attack_item>,
     add_list<manage::skill_attack_list>},
    {"part_heal", "prefab/tactics/heal_item", build_list_row<manage::heal_item>, add_list<manage::heal_list>},
    {"part_buff", "prefab/tactics/buff_item", build_list_row<manage::buff_item>, add_list<manage::buff_list>},
    {"part_debuff", "prefab/tactics/debuff_item", build_list_row<manage::debuff_item>,
     add_list<manage::debuff_list>},
};

void build_move_row(engine::game_object* in_parent, const char* in_name, int in_action) {
  engine::game_object* obj = make_node(in_parent, in_name, ROW_SIZE);
  build_rule_row(obj, "item");
  ns_popup::build_text(*obj, "txt_desc");
  obj->add_component<manage::move_item>()->set_action(in_action);
}

void build_tabs(engine::game_object* in_detail) {
  engine::game_object* tabs = make_node(in_detail, "tab");
  for (const char* name : {"item_attack", "item_skill_attack", "item_heal", "item_buff", "item_debuff", "item_move"}) {
    engine::game_object* tab = ns_popup::build_button(*tabs, name);
    engine::create_object("img_check", tab)->add_component<engine::image>();
    tab->add_component<tab_abstract>();
  }
}

void build_detail(engine::game_object* in_parent) {
  engine::game_object* obj = make_node(in_parent, "detail");
  ns_popup::build_text(*obj, "txt_title");
  ns_popup::build_text(*obj, "txt_desc");
  make_node(obj, "pic", HERO_SIZE)->add_component<ns_pic::pic_hero>();
  build_tabs(obj);
  for (const rule_list_row& row : RULE_LISTS) {
    engine::game_object* part = make_node(obj, row.part);
    row.add_list(make_node(part, "list", RULE_LIST_SIZE), row.row_template);
    part->add_component<manage::part_tactics>();
  }
  engine::game_object* move = make_node(obj, "part_move");
  build_move_row(move, "item_normal", tactics_enum::MOVE);
  build_move_row(move, "item_defense", tactics_enum::MOVE_DEFENSE);
  move->add_component<manage::part_move>();
  for (const char* name : {"btn_save", "btn_load", "btn_reset"}) ns_popup::build_button(*obj, name);
  auto* rules = obj->add_component<manage::detail>();
  engine::ref<manage::detail> self(rules);
  obj->find_child("btn_save")->get_component<engine::button>()->add_on_click([self] {
    if (self) self->onSaveClick();
  });
  obj->find_child("btn_load")->get_component<engine::button>()->add_on_click([self] {
    if (self) self->onLoadClick();
  });
}

void build_party_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(HERO_SIZE);
  in_root.add_component<engine::image>()->set_raycast_target(true);
  in_root.add_component<engine::button>();
  make_node(&in_root, "pic", HERO_SIZE)->add_component<ns_pic::pic_hero>();
  engine::create_object("img_select", &in_root)->add_component<engine::image>();
  in_root.add_component<manage::party_item>();
}

}  // namespace

void build_tactics_part(engine::game_object& io_part) {
  engine::game_object* part = &io_part;
  engine::game_object* heroes = make_node(part, "hero");
  make_node(heroes, "party", HERO_LIST_SIZE)->add_component<manage::party_list>()->templates = {
      manage::party_list::ITEM_TEMPLATE};
  heroes->add_component<manage::hero>();
  build_detail(part);
  engine::game_object* help = make_node(part, "help");
  ns_popup::build_text(*help, "txt_title");
  ns_popup::build_text(*help, "txt_desc");
  help->add_component<manage::help>();
  part->add_component<manage::part_manage>();
}

namespace {

void build_tactics_manage(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_tactics_part(*make_node(&in_root, "part_manage"));
  engine::game_object* label = make_node(&in_root, "setting_scene");
  label->add_component<engine::text>();
  label->add_component<ns_card_ui::setting_scene>();
  in_root.add_component<tactics_manage>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::TACTICS_SAVE, build_tactics_save},
    {index::TACTICS_MANAGE, build_tactics_manage},
};

int register_once(const char* in_path, void (*in_build)(engine::game_object&)) {
  if (engine::has_template(in_path)) return 0;
  return engine::register_template(in_path, in_build) == 1 ? 1 : 0;
}

}  // namespace

int register_tactics_popup_templates() {
  int count = register_once(save::slot_list::ITEM_TEMPLATE, build_slot_item);
  count += register_once(manage::party_list::ITEM_TEMPLATE, build_party_item);
  for (const rule_list_row& row : RULE_LISTS) count += register_once(row.row_template, row.build_row);
  return count + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_tactics
