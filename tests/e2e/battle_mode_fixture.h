#pragma once
// The battle modes' end-to-end tests: the composed client as the returning
// player with stage 4 cleared (the arena's and the tower's map places open),
// the popups' buttons, the party warning's auto fill on the way into a
// mode's scene, and the recorded requests' fields.
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage_battle/brain.h"
#include "composed_client_fixture.h"
#include "stage_play.h"
#include "ui/popup_mgr.h"

namespace e2e_support {

class battle_mode_test : public composed_client_test {
 protected:
  using index = ns_popup::popup_enum::index;

  void TearDown() override {
    ns_scene_game::brain::set_enter_listener(nullptr);
    composed_client_test::TearDown();
  }
  bool script_stage_4_cleared() {
    return script_basic_info("|0|12|11|40|1|1|1|-1|end|", "|0|12|11|40|1|1|1|-1|4|3|2|-1|end|");
  }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // The popup's start button, tapped, then (an empty party) the party
  // warning's auto fill, tapped, until the scene is loaded.
  bool start_into(index in_popup, std::string_view in_scene) {
    const ::testing::AssertionResult started = tap(in_popup, "btn_start");
    EXPECT_TRUE(started);
    if (!started) return false;
    test_support::hook_tap auto_fill;
    const int hook = app_.add_tick_hook(engine::tick_phase::input, [&auto_fill] {
      ns_popup::popup* warning = is_show(index::PARTY_WARNING) ? ns_popup::popup_mgr::instance().get_item(index::PARTY_WARNING) : nullptr;
      if (warning != nullptr && !warning->did_click()) auto_fill("btn_auto_all", warning->owner());
    });
    const bool entered = run_until([this, in_scene] { return app_.scene_name() == in_scene; }, 1800, 1);
    app_.remove_tick_hook(hook);
    // A press the warning's going left held would swallow the next tap's press.
    if (auto_fill(nullptr)) tap_step()();
    return entered;
  }
  std::vector<devserver::recorded_request> sent(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  static std::string value(const devserver::recorded_request& in_request, const std::string& in_key) {
    for (const auto& [k, v] : in_request.fields)
      if (k == in_key) return v;
    return "<none>";
  }
};

}  // namespace e2e_support
