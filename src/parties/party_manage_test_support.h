#pragma once
// Tests only: the party popups over the popup layers, the scene manager's
// battle-scene list, the packaged hero table and empty party stores.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "frame/scene_mgr.h"
#include "parties/party_test_support.h"
#include "ui/popup_test_support.h"

namespace party_manage_test {

using S = ns_scene::scene_enum;
using popup_test::index;

class party_popup_fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(S::LOBBY);
    party_test::set_up_parties();
  }
  void TearDown() override {
    party_test::tear_down_parties();
    popup_fixture::TearDown();
  }

  // Opens the popup and lets it load and fade in; null when it did not open.
  template <class Popup>
  Popup* open(index in_index, std::vector<std::any> in_params) {
    show(in_index, std::move(in_params));
    step(3);
    auto* popup = dynamic_cast<Popup*>(mgr().get_item(in_index));
    if (popup) step(12);
    return popup;
  }
  template <class T>
  static T* find(const engine::component* in_root, const std::string& in_path) {
    engine::game_object* obj = in_root->owner()->find_child(in_path);
    return obj ? obj->get_component<T>() : nullptr;
  }
  static bool shown(const engine::component* in_component) {
    return in_component && in_component->owner()->active_self();
  }
};

}  // namespace party_manage_test
