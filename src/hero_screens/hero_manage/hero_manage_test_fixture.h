#pragma once
// Tests only: the packaged tables and the devserver on loopback (the party
// popups' fixture) with the real hero management and soldier popups in
// place of their stand-ins, the growth tab's star add and transcendence
// parts built in, and readers of what the popups show.
#include <string>
#include <vector>

#include "abilities/tactics_popup_templates.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "hero_screens/hero_ability.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "hero_screens/hero_manage/star_add.h"
#include "hero_screens/hero_manage/transcedence.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_templates.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_mgr.h"
#include "heroes/soldier_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/equipment_party_utils.h"
#include "parties/party_mgr.h"
#include "parties/party_popups_test_support.h"

namespace hero_manage_test {

using ns_hero_ui::manage::hero_manage;
using idx = ns_popup::popup_enum::index;
using S = ns_scene::scene_enum;
constexpr int32_t SCENE = 2;

class fixture : public party_popup_test::fixture {
 protected:
  std::vector<const char*> stand_in_paths() const override {
    return {"prefab/popup/shop/shop", "prefab/popup/option/option", "prefab/popup/session/disconnect_popup",
            "prefab/popup/scene/result_clear"};
  }
  void SetUp() override {
    party_popup_test::fixture::SetUp();
    ns_equipment::equipment_mgr::instance().set_utils(ns_equipment::make_party_equipment_utils());
    auto& links = ns_hero_ui::hero_screen_links::instance();
    links.build_star_add = ns_hero_ui::manage::hero_ability::star_add::build_star_add_part;
    links.build_transcedence = ns_hero_ui::manage::hero_ability::transcedence::build_transcedence_part;
    ns_tactics::register_tactics_popup_templates();
    ns_hero_ui::register_hero_screen_templates();
  }
  void TearDown() override {
    game_info_mgr::instance().set_use_double_click(false);
    ns_hero_ui::hero_screen_links::instance().reset_to_defaults();
    ns_equipment::equipment_mgr::instance().set_utils({});
    party_popup_test::fixture::TearDown();
  }

  hero_manage* open_manage(int32_t in_scene, int32_t in_hero) {
    return open<hero_manage>(idx::HERO_MANAGE, {in_scene, in_hero});
  }
  static ns_unit::hero::hero_mgr& heroes() { return ns_unit::hero::hero_mgr::instance(); }
  static ns_unit::hero::hero_info* hero_info(int32_t in_hero) {
    return ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero)).get();
  }
  // The first hero of the table whose weapon kind is the one asked.
  static int32_t hero_with_weapon(int32_t in_sub_type) {
    for (int32_t h = 0; h < 41; ++h)
      if (ns_equipment::equipment_mgr::instance().get_weapon_sub_type(h) == in_sub_type) return h;
    return -1;
  }
  // The first soldier kind the hero's slot takes.
  static int32_t soldier_for(int32_t in_hero, int32_t in_slot) {
    const auto hero_row = heroes().get_data(in_hero);
    for (int32_t kind = 0; kind < 49; ++kind) {
      const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(kind);
      if (row && ns_soldier_equip::soldier_equip_mgr::is_enable_equip(hero_row.get(), row.get(), in_slot) ==
                     ns_soldier_equip::soldier_equip_enum::SUCC)
        return kind;
    }
    return -1;
  }
  static void click(const ns_popup::popup* in_popup, const std::string& in_path) {
    if (auto* btn = part<engine::button>(in_popup, in_path)) btn->click();
  }
};

}  // namespace hero_manage_test
