#pragma once
// Shared pieces of the popup tests: an app with the timer service, the
// resource loader, the back-key checker and the six layers, the common popup
// templates, and a plain test popup registered for a few table rows.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "frame/resource_loader.h"
#include "frame/time_updater.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "ui/esc_input_checker.h"
#include "ui/popup.h"
#include "ui/popup_layers.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_templates.h"

namespace popup_test {

constexpr float FRAME = 1.0f / 60.0f;
using index = ns_popup::popup_enum::index;
using layer = ns_popup::popup_enum::layer;
using obj_list = logic::enums::obj_list;

// Refuses a missing list and one whose first value is the text "refuse".
class test_popup : public ns_popup::popup {
 public:
  bool set_info(const obj_list& in_obj_list) override {
    ++set_info_count;
    if (!in_obj_list) return false;
    last = util_mgr::instance().convert_to_type<std::string>(in_obj_list, 0, std::string());
    if (last == "refuse") return false;
    set_is_hide_using_back_btn(util_mgr::instance().convert_to_type<bool>(in_obj_list, 1, true));
    return true;
  }
  int set_info_count = 0;
  std::string last;

 protected:
  void init() override {}
};

class popup_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ns_popup::links::set_pause(false);
    engine::game_object* services = engine::create_object("services");
    services->add_component<time_updater>();
    services->add_component<ns_timer::timer>();
    services->add_component<ns_loader::resource_loader>();
    services->add_component<ns_input_checker::esc_input_checker>();
    ns_popup::build_popup_layers(engine::create_object("ui"));
    ns_popup::register_popup_templates();
    for (const char* path : stand_in_paths())
      engine::register_template(path, [](engine::game_object& in_root) {
        ns_popup::build_popup_root(in_root);
        in_root.add_component<test_popup>();
      });
    mgr().reset();
  }
  void TearDown() override {
    ns_popup::links::set_pause(false);
    mgr().reset();
  }

  // Popups whose class lives above this folder get a bare stand-in; a test
  // of one of them builds the real one instead.
  virtual std::vector<const char*> stand_in_paths() const {
    return {"prefab/popup/hero/hero_manage", "prefab/popup/shop/shop", "prefab/popup/option/option",
            "prefab/popup/session/disconnect_popup", "prefab/popup/scene/result_clear"};
  }

  // Makes the layers' root a screen of that size that taps reach (a canvas
  // with a raycaster, and an event system), for tests that press controls.
  // Returns the root, under which other parts of a test may stand too.
  static engine::game_object* make_tappable_screen(engine::vec2 in_size) {
    engine::set_screen_size(in_size);
    engine::create_object("event_system")->add_component<engine::event_system>();
    engine::game_object* ui = engine::find("ui");
    // Each popup layer is a canvas of its own, fitted again to the screen set
    // here; a canvas over them would nest them and place them twice scaled.
    bool layered = false;
    for (engine::game_object* layer : ui->children())
      if (auto* own = layer->get_component<engine::canvas>()) {
        own->fit_to_screen();
        layered = true;
      }
    if (layered) return ui;
    ui->get_or_add_component<engine::rect_transform>();
    ui->add_component<engine::canvas>();
    ui->add_component<engine::graphic_raycaster>();
    return ui;
  }
  static ns_popup::popup_mgr& mgr() { return ns_popup::popup_mgr::instance(); }
  void step(int in_frames = 1) {
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
  }
  static bool show(index in_index, std::vector<std::any> in_params) {
    return mgr().show_using_params(in_index, in_params);
  }
  static test_popup* get(index in_index) { return dynamic_cast<test_popup*>(mgr().get_item(in_index)); }

  engine::app app_;
};

}  // namespace popup_test
