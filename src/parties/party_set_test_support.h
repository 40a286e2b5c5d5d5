#pragma once
// Tests only: a general formation editor built from its template under a
// host, over the packaged hero table, the party stores, the popup layers and
// hero models of a test kind, on a screen that taps reach; readers of what
// the player sees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/chemistry_links.h"
#include "abilities/chemistry_mgr.h"
#include "engine/ui_graphic.h"
#include "frame/scene_mgr.h"
#include "parties/party_set.h"
#include "parties/party_set_grid.h"
#include "parties/party_set_inventory.h"
#include "parties/party_set_links.h"
#include "parties/party_set_overview.h"
#include "parties/party_set_tab_team.h"
#include "parties/party_set_templates.h"
#include "parties/party_set_test_kit.h"
#include "parties/party_test_support.h"
#include "heroes/hero_mgr.h"
#include "support/tap.h"
#include "support/text_place.h"
#include "frame/layer_mgr.h"
#include "ui/screen_layer.h"
#include "ui/ui_place.h"
#include "ui/picture_links.h"
#include "ui/popup_test_support.h"

namespace party_set_test {

namespace ps = map::stage_select::party_set;
using S = ns_scene::scene_enum;

inline constexpr int STAGE = 5;  // the one stage the test table has

class editor_fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    screen_ = make_tappable_screen({1280.0f, 720.0f});
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::GAME);
    party_test::set_up_parties();
    for (const char* path : {"prefab/popup/party/party_load", "prefab/popup/party/party_manage"})
      engine::register_template(path, [](engine::game_object& in_root) {
        ns_popup::build_popup_root(in_root);
        in_root.add_component<popup_test::test_popup>();
      });
    plug_hero_models(kinds_);
    plug_hero_sort();
    ns_ui::picture_links::instance().hero_pic = [](int32_t i) {
      return i >= 0 ? std::make_shared<const engine::sprite>(engine::sprite{"hero-" + std::to_string(i), "test"})
                    : nullptr;
    };
    ps::party_set_links& l = ps::party_set_links::instance();
    l.has_stage = [](int32_t stage) { return stage == STAGE; };
  }
  void TearDown() override {
    unplug_editor_kit();
    ns_ui::picture_links::instance().reset_to_defaults();
    ns_chemistry::chemistry_links::instance().reset_to_defaults();
    ns_chemistry::chemistry_mgr::instance().reset();
    party_test::tear_down_parties();
    popup_fixture::TearDown();
  }

  // Owns the heroes and places the first ones into the party slots of GAME set 0.
  static void own(std::initializer_list<int32_t> in_heroes) {
    for (int32_t hero : in_heroes) party_test::own(hero);
  }

  ps::party_set* build(ps::editor_kind in_kind = ps::editor_kind::GENERAL) {
    // The editor fills the screen on a layer behind the popups, as in the stage select.
    host_ = ns_ui::make_layer(screen_, "host", layer_mgr::UI_BTM);
    host_->set_sibling_index(0);
    engine::game_object* root = ps::build_party_set_template(*host_, in_kind);
    step(1);
    return root->get_component<ps::party_set>();
  }
  static bool refresh(ps::party_set_abstract* in_editor, std::vector<int32_t> in_entries) {
    std::vector<std::any> list(in_entries.begin(), in_entries.end());
    return in_editor->refresh(util_mgr::instance().make_obj_list(std::span<const std::any>(list)));
  }
  engine::game_object* at(const std::string& in_path) const { return host_->find_child("party_set/" + in_path); }
  template <class T>
  T* get(const std::string& in_path) const {
    engine::game_object* obj = at(in_path);
    return obj ? obj->get_component<T>() : nullptr;
  }
  ps::party_item* grid(int i) const { return get<ps::party_item>("party_list/item" + std::to_string(i)); }
  ps::joker_item* joker(int i) const { return get<ps::joker_item>("joker_list/items_" + std::to_string(i)); }
  ps::have::have_list* owned_list() const { return get<ps::have::have_list>("inventory/part_have/list"); }

  // The hero index the item's picture shows, -1 for the empty picture.
  static int pictured(const ps::slot_item_abstract* in_item) {
    const auto* img = in_item->owner()->find_child("pic/img_pic")->get_component<engine::image>();
    const std::string name(img->sprite_name());
    return name.rfind("hero-", 0) == 0 ? std::stoi(name.substr(5)) : -1;
  }
  static bool shown(const engine::game_object* in_obj) { return in_obj && in_obj->active_self(); }
  // Per grid item: 'A' arrow, 'X' remove button, '.' neither (both: '!').
  std::string marks(int in_count = 9) const {
    std::string out;
    for (int i = 0; i < in_count; ++i) {
      const ps::slot_item_abstract* item = in_count == 9 ? static_cast<ps::slot_item_abstract*>(grid(i)) : joker(i);
      const bool arrow = shown(item->img_arrow());
      const bool remove = shown(item->btn_unequip());
      out += arrow && remove ? '!' : arrow ? 'A' : remove ? 'X' : '.';
    }
    return out;
  }
  std::vector<int> owned_records() const {
    std::vector<int> out;
    const ps::have::have_list* list = owned_list();
    for (int i = 0; i < list->data_count(); ++i) out.push_back(list->GetDataType(i)->hero_index());
    return out;
  }
  std::string text_at(const std::string& in_path) const { return get<engine::text>(in_path)->get_text(); }
  static std::string toast() {
    ns_popup::popup* p = mgr().get_item(ns_popup::popup_enum::index::NOTICE);
    return p && p->owner()->active_self() ? p->owner()->find_child("txt")->get_component<engine::text>()->get_text()
                             : std::string();
  }

  // A person's tap at the control's centre (see support/tap.h), a frame
  // after the last change so that redrawn items stand in their places.
  ::testing::AssertionResult press(const engine::game_object* in_control) {
    if (!in_control) return ::testing::AssertionFailure() << "no such control";
    step();
    return test_support::tap(*in_control, [this] { step(); });
  }
  ::testing::AssertionResult press(const engine::component* in_item) {
    return press(in_item ? in_item->owner() : nullptr);
  }

  // A graphic the frame draws: on an object active in the hierarchy, enabled.
  static bool drawn(const engine::game_object* in_obj) {
    if (!in_obj || !in_obj->active_in_hierarchy()) return false;
    const auto* graphic = in_obj->get_component<engine::graphic>();
    return graphic && graphic->enabled();
  }
  // The child mark is drawn, with a size, inside its owner's rectangle.
  static ::testing::AssertionResult mark_drawn_in(const engine::game_object* in_owner,
                                                  const char* in_mark = "img_check") {
    const engine::game_object* mark = in_owner ? in_owner->find_child(in_mark) : nullptr;
    if (!drawn(mark)) return ::testing::AssertionFailure() << in_mark << " is not drawn";
    test_support::screen_box own, box;
    if (!test_support::screen_box_of(*mark, own) || !test_support::screen_box_of(*in_owner, box))
      return ::testing::AssertionFailure() << in_mark << " has no screen rectangle";
    if (own.right - own.left < 2.0f || own.top - own.bottom < 2.0f)
      return ::testing::AssertionFailure() << in_mark << " has no size: " << test_support::box_text(own);
    if (own.left < box.left || own.right > box.right || own.bottom < box.bottom || own.top > box.top)
      return ::testing::AssertionFailure() << in_mark << " at " << test_support::box_text(own) << " leaves "
                                           << test_support::box_text(box);
    return ::testing::AssertionSuccess();
  }
  // The brief shows the hero's name and detail inside it, its detail and
  // auto-equip buttons each reached by a tap.
  ::testing::AssertionResult brief_shows(int in_hero) const {
    const engine::game_object* brief = at("hero_brief");
    if (!brief || !brief->active_in_hierarchy()) return ::testing::AssertionFailure() << "the brief is hidden";
    const auto& heroes = ns_unit::hero::hero_mgr::instance();
    if (text_at("hero_brief/txt_name") != heroes.str_name_with_job(heroes.get_data(in_hero).get()))
      return ::testing::AssertionFailure() << "the brief names " << text_at("hero_brief/txt_name");
    if (text_at("hero_brief/txt_lv_info").find('\n') == std::string::npos)
      return ::testing::AssertionFailure() << "the detail lacks its level line";
    for (const char* text : {"txt_name", "txt_lv_info"})
      if (auto inside = test_support::text_inside(*get<engine::text>("hero_brief/" + std::string(text)), *brief); !inside)
        return inside;
    for (const char* name : {"btn_detail", "btn_equip_auto"}) {
      engine::vec2 centre;
      if (auto reached = test_support::reachable(*brief->find_child(name), centre); !reached) return reached;
    }
    return ::testing::AssertionSuccess();
  }

  engine::game_object* screen_ = nullptr;
  engine::game_object* host_ = nullptr;
  test_support::test_catalogue kinds_;
};

}  // namespace party_set_test
