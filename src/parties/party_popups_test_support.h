/*
 * Prepares everything a party popup needs to run in a test, then offers helpers to fill, open and
 * inspect it. SetUp goes from the scene and the tables to emptied stores, then the picture link
 * and templates, and opens the server link last. Tests own heroes or soldiers, open a popup by its
 * index, look up its objects by path, and compare the requests that link_ recorded. The stores and
 * the picture link are shared by the whole process, so TearDown has to put them back.
 */
#pragma once
// Tests only: the party popups over the packaged tables (heroes, soldiers,
// equipment, cards), the popup layers, the party stores, hero pictures named
// "hero-{index}", the devserver on loopback in protocol mode, and readers of
// what the player sees.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/ui_graphic.h"
#include "frame/scene_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/card_test_support.h"
#include "items/equipment_test_fixture.h"
#include "parties/party_popup_templates.h"
#include "parties/party_test_support.h"
#include "support/request_session.h"
#include "ui/picture_links.h"
#include "ui/popup_test_support.h"

namespace party_popup_test {

using S = ns_scene::scene_enum;
using index = ns_popup::popup_enum::index;
using fields = test_support::sent_form;

class fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    // The component has to exist first, because the next line dereferences the scene manager's
    // instance.
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    party_test::set_up_parties();
    equipment_test::load_catalogue();
    card_test::load_card_tables();
    ns_unit::soldier::local_data::instance().load_data();
    // The stores are singletons. Emptying them here as well as in TearDown keeps a test
    // independent of what ran before it.
    reset_stores();
    // Index 3 gives a sprite named "hero-3", so a test can tell from the name which hero is drawn;
    // a negative index gives no picture.
    ns_ui::picture_links::instance().hero_pic = [](int32_t i) {
      return i >= 0 ? std::make_shared<const engine::sprite>(engine::sprite{"hero-" + std::to_string(i), "test"})
                    : nullptr;
    };
    ns_party::register_party_popup_templates();
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    // googletest runs TearDown even after a failed assertion in SetUp, so this line is also
    // reached when the link did not open.
    link_.close();
    reset_stores();
    ns_ui::picture_links::instance().reset_to_defaults();
    party_test::tear_down_parties();
    popup_fixture::TearDown();
  }
  static void reset_stores() {
    equipment_test::reset_stores();
    ns_equipment_equip::equipment_equip_info_mgr_my::instance().init();
    ns_unit::soldier::soldier_info_mgr_my::instance().reset();
    ns_soldier_equip::soldier_equip_info_mgr_my::instance().init();
    ns_card::card_info_mgr_my::instance().init();
    ns_card_equip::card_equip_info_mgr_my::instance().init();
  }

  static void own(std::initializer_list<int32_t> in_heroes) {
    for (int32_t hero : in_heroes) party_test::own(hero);
  }
  // Shows the popup with int parameters and lets it settle past its fade-in.
  template <class T>
  T* open(index in_index, std::vector<int32_t> in_params) {
    // Each number is boxed as int32_t; std::any hands a value back only as the exact type it was
    // stored with.
    std::vector<std::any> list(in_params.begin(), in_params.end());
    mgr().show_using_params(in_index, list);
    step(60);
    // Null when the popup is missing or is not a T, so tests have to check the result before using
    // it.
    return dynamic_cast<T*>(mgr().get_item(in_index));
  }
  static bool is_shown(index in_index) {
    ns_popup::popup* p = mgr().get_item(in_index);
    // The popup must exist, have its own object active and count as shown in the manager; one of
    // these alone is not enough.
    return p && p->owner()->active_self() && mgr().is_show(in_index);
  }
  // Null for an unknown path as well as for an object without a T. The popup itself must not be
  // null.
  template <class T>
  static T* part(const ns_popup::popup* in_popup, const std::string& in_path) {
    engine::game_object* obj = in_popup->owner()->find_child(in_path);
    return obj ? obj->get_component<T>() : nullptr;
  }
  static std::string text_at(const ns_popup::popup* in_popup, const std::string& in_path) {
    const engine::text* txt = part<engine::text>(in_popup, in_path);
    return txt ? txt->get_text() : "<none>";
  }
  static bool active(const ns_popup::popup* in_popup, const std::string& in_path) {
    // Looks at the object's own flag only; an inactive parent is not noticed here.
    engine::game_object* obj = in_popup->owner()->find_child(in_path);
    return obj && obj->active_self();
  }
  // The live toast's text, "" without one.
  static std::string toast() {
    ns_popup::popup* p = mgr().get_item(index::NOTICE);
    return p && p->owner()->active_self() ? p->owner()->find_child("txt")->get_component<engine::text>()->get_text()
                                          : std::string();
  }
  static std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  // An owned soldier of the kind at level 1.
  static void own_soldier(int32_t in_inventory_index, int32_t in_kind) {
    ns_unit::soldier::soldier_info_mgr_my::instance().load_from_server(
        in_inventory_index, ns_unit::soldier::soldier_enum::index(in_kind), 0, 0, false, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0);
  }

  void drain() { link_.drain(app_, 0.05f); }
  std::vector<fields> sent(const std::string& in_name) const { return link_.sent(in_name); }
  static std::string value(const fields& in_fields, const std::string& in_key) {
    return test_support::request_session::value(in_fields, in_key);
  }

  // googletest builds a new fixture object for every test, so each test has its own link.
  test_support::request_session link_;
};

}  // namespace party_popup_test
