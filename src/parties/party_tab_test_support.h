#pragma once
// Tests only: the party manage tabs built from their templates under a
// host, over the packaged hero and soldier tables, the party, soldier and
// slot stores, hero and soldier models of a test kind, the party chemistry
// reading the real party store, and capturing popups for what the tabs open.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/chemistry_links.h"
#include "abilities/chemistry_mgr.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/scene_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "parties/party_info_abstract.h"
#include "parties/party_set_test_kit.h"
#include "parties/party_tab_test_kit.h"
#include "parties/party_test_support.h"
#include "parties/party_total_mgr.h"
#include "ui/popup_test_support.h"

namespace party_tab_test {

using S = ns_scene::scene_enum;
using index = ns_popup::popup_enum::index;

// Keeps the integer values it was opened with.
class capture_popup : public ns_popup::popup {
 public:
  bool set_info(const obj_list& in_obj_list) override {
    values.clear();
    if (in_obj_list)
      for (const std::any& value : *in_obj_list) {
        const int32_t* number = std::any_cast<int32_t>(&value);
        values.push_back(number ? *number : -99);
      }
    return true;
  }
  std::vector<int32_t> values;

 protected:
  void init() override {}
};

// The popups the tabs open, registered under their table paths.
inline constexpr std::pair<index, const char*> CAPTURED[] = {
    {index::PARTY_REPLACE, "party/party_replace"},       {index::PARTY_LOAD, "party/party_load"},
    {index::SOLDIER_REPLACE, "soldier/soldier_replace"}, {index::EQUIPMENT_REPLACE, "equipment/equipment_replace"},
    {index::CHEMISTRY_HELP, "chemistry/chemistry_help"}, {index::HERO_DETAIL, "hero/hero_detail"},
    {index::EQUIPMENT_EQUIP_AUTO_CONFIRM, "equipment/equipment_equip_auto_confirm"},
    {index::SOLDIER_OVERVIEW_HAVE, "soldier/soldier_overview_have"},
};

class tab_fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    party_test::set_up_parties();
    ASSERT_EQ(ns_unit::soldier::local_data::instance().load_data(), 1);
    reset_soldiers();
    for (const auto& [popup, path] : CAPTURED)
      engine::register_template(std::string("prefab/popup/") + path, [](engine::game_object& in_root) {
        ns_popup::build_popup_root(in_root);
        in_root.add_component<capture_popup>();
      });
    party_set_test::plug_hero_models(hero_kinds_);
    plug_soldier_models(soldier_kinds_);
    // A hero's type and home come from rows_ (type = hero, home 0 unless
    // set), so a test steers the line types.
    plug_store_chemistry([this](int in_hero) -> std::optional<ns_chemistry::hero_row_view> {
      const auto found = rows_.find(in_hero);
      return found != rows_.end() ? found->second : ns_chemistry::hero_row_view{in_hero, 0};
    });
    host_ = engine::create_object("host");
    host_->add_component<engine::rect_transform>();
  }
  void TearDown() override {
    unplug_tab_kit();
    party_set_test::unplug_editor_kit();
    ns_chemistry::chemistry_mgr::instance().reset();
    reset_soldiers();
    ns_unit::soldier::local_data::instance().dispose();
    party_test::tear_down_parties();
    popup_fixture::TearDown();
  }

  static void reset_soldiers() {
    ns_unit::soldier::soldier_info_mgr_my::instance().reset();
    ns_soldier_equip::soldier_equip_info_mgr_my::instance().init();
  }

  // Owns the heroes (star 1: only soldier slot 0 open; 5: all three).
  static void own(std::initializer_list<int32_t> in_heroes, int in_star = 5) {
    for (int32_t hero : in_heroes)
      party_test::heroes().load_from_server(static_cast<ns_unit::hero::hero_enum::index>(hero), 0, in_star, 0, 0, 0,
                                            0, 0, false);
  }
  // Places owned heroes into the slots of GAME set 0: slot -> hero.
  static void place(std::initializer_list<std::pair<int32_t, int32_t>> in_slots) {
    for (const auto& [slot, hero] : in_slots) {
      own({hero});
      party_test::store().party_set(S::GAME, 0, slot, hero, false, false, false, false);
    }
  }
  static void own_soldier(int32_t in_inventory_index, int32_t in_kind) {
    ns_unit::soldier::soldier_info_mgr_my::instance().load_from_server(
        in_inventory_index, static_cast<ns_unit::soldier::soldier_enum::index>(in_kind), 0, 0, false, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0);
  }
  // A soldier of the player in a hero's slot, on a cell, in the stage scene.
  static void employ(int32_t in_hero, int32_t in_slot, int32_t in_inventory_index, int32_t in_pos) {
    own_soldier(in_inventory_index, 0);
    ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(S::GAME, in_hero, in_slot,
                                                                             in_inventory_index, in_pos);
  }

  static logic::enums::obj_list values(std::vector<int32_t> in_values) {
    std::vector<std::any> list(in_values.begin(), in_values.end());
    return std::make_shared<std::vector<std::any>>(std::move(list));
  }
  engine::game_object* at(const std::string& in_path) const { return host_->find_child(in_path); }
  template <class T>
  T* get(const std::string& in_path) const {
    engine::game_object* obj = at(in_path);
    return obj ? obj->get_component<T>() : nullptr;
  }
  static bool shown(const engine::game_object* in_obj) { return in_obj && in_obj->active_self(); }
  std::string text_at(const std::string& in_path) const {
    const auto* txt = get<engine::text>(in_path);
    return txt ? txt->get_text() : std::string("<none>");
  }
  static engine::vec2 anchored(const engine::game_object* in_obj) {
    return in_obj->get_component<engine::rect_transform>()->anchored_position();
  }
  static bool click(engine::game_object* in_obj) {
    engine::button* btn = in_obj ? in_obj->get_component<engine::button>() : nullptr;
    if (!btn) return false;
    btn->click();
    return true;
  }
  static std::string toast() {
    ns_popup::popup* p = mgr().get_item(index::NOTICE);
    return p && mgr().is_show(index::NOTICE) ? p->owner()->find_child("txt")->get_component<engine::text>()->get_text()
                                             : std::string();
  }
  // The values the popup was opened with; empty when it is not open.
  static std::vector<int32_t> opened(index in_index) {
    auto* p = dynamic_cast<capture_popup*>(mgr().get_item(in_index));
    return p && mgr().is_show(in_index) ? p->values : std::vector<int32_t>{};
  }

  engine::game_object* host_ = nullptr;
  test_support::test_catalogue hero_kinds_;
  test_support::test_catalogue soldier_kinds_;
  std::map<int, ns_chemistry::hero_row_view> rows_;
};

}  // namespace party_tab_test
