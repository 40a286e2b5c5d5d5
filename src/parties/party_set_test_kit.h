#pragma once
// Tests and benchmarks only: what the formation editor needs of pieces not
// built yet: a hero sort control offering PARTY, DPS, LV and TYPE, and hero
// models of one test kind for every hero of the table.
#include <string>

#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_set_links.h"
#include "support/test_battle.h"
#include "ui/sort_abstract.h"
#include "units/unit_mgr.h"
#include "units/unit_ui.h"
#include "units/unit_view_links.h"

namespace party_set_test {

class test_hero_sort : public sort_abstract {
 protected:
  void init_sort_type_list() override {
    create_sort_type_list();
    for (auto type : {ns_sort::sort_enum::PARTY, ns_sort::sort_enum::DPS, ns_sort::sort_enum::LV,
                      ns_sort::sort_enum::TYPE})
      init_sort_type_list_internal(type);
  }
};

// The editor's panels get the test sort control.
inline void plug_hero_sort() {
  map::stage_select::party_set::party_set_links::instance().make_hero_sort =
      [](engine::game_object* in_obj) -> sort_abstract* {
    auto* sort = in_obj->add_component<test_hero_sort>();
    sort->set_dropdown(in_obj->add_component<engine::dropdown>());
    sort->init();
    return sort;
  };
}

// A menu unit template at in_path: rectangle, model and button.
inline void register_unit_ui_template(const std::string& in_path) {
  if (engine::has_template(in_path)) return;
  engine::register_template(in_path, [](engine::game_object& io_root) {
    auto* rect = io_root.add_component<engine::rect_transform>();
    engine::game_object* model = engine::create_object("model", &io_root);
    model->add_component<engine::rect_transform>();
    auto* graphic = model->add_component<engine::skeleton_graphic>();
    auto* btn = engine::create_object("btn", &io_root)->add_component<engine::button>();
    io_root.add_component<ns_unit::unit_ui>()->set_parts(rect, graphic, btn);
  });
}

// Every hero of the table (41) has a model of the test kind.
inline void plug_hero_models(test_support::test_catalogue& io_kinds) {
  for (int32_t i = 0; i < 41; ++i) io_kinds.add_kind(i, 1.0f);
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::HERO, &io_kinds);
  ns_unit::unit_view_links::instance().unit_row = [](int32_t in_type, int32_t in_index) {
    return ns_unit::unit_mgr::instance().get_unit_local_data_ptr(in_type, in_index);
  };
  register_unit_ui_template(ns_unit::unit_mgr::instance().get_ui_path(ns_unit::unit_enum::HERO, 0));
}

// Empties what the two above plugged.
inline void unplug_editor_kit() {
  map::stage_select::party_set::party_set_links::instance() = map::stage_select::party_set::party_set_links{};
  ns_unit::unit_mgr::instance().set_catalogue(ns_unit::unit_enum::HERO, nullptr);
  ns_unit::unit_view_links::instance() = ns_unit::unit_view_links{};
}

}  // namespace party_set_test
