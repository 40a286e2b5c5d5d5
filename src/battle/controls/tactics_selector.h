#pragma once
// A team-wide tactic selector of the battle HUD: a button naming my side's
// current choice that opens its list, a title hidden while the list is open
// and a help button shown then. Written once over a family (attack, move).
#include <any>
#include <string>
#include <string_view>

#include "battle/controls/tactics_sub.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/shared_enums.h"
#include "ui/tutorial_enum.h"

namespace ns_scene_ingame {

template <class Family>
class tactics_selector_base : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = Family::TAG;
  using sub_t = tactics_sub_base<Family>;

  struct parts {
    sub_t* tactics_sub = nullptr;
    engine::image* img_check = nullptr;
    engine::text* txt_title = nullptr;
    engine::text* txt = nullptr;
    engine::game_object* btn_help = nullptr;
  };
  // Set by the template before the object wakes.
  void set_parts(const parts& in_parts);

  // Logs missing parts.
  void init();
  // The hub's, the store's, the tutorial's and the list's closing.
  bool add_event() override;
  // Shows the current choice, closes the list, hides the help button.
  void reset();
  bool refresh_type() { return set_type(Family::current_type()); }
  // The label shows the type's name; false without the label.
  bool set_type(int in_type);
  // The selector's button: sound, the list toggled, the tutorial advanced.
  void onClick();
  bool toggle_sub();
  bool tactics_sub_show();
  bool tactics_sub_hide();
  void onHelpClick();
  // "[{name}] {description}" for every type with a record, one a line.
  static std::string str_help();

  void onBattleTypeSet(map::map_enum::battle_type in_battle_type);
  void onReset() { reset(); }
  void onBattleEnd() { tactics_sub_hide(); }
  // Only my side's choices change the label.
  void onSelect(int in_type, int in_team);
  void onTacticsSubHide() { tactics_sub_hide(); }
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

  sub_t* tactics_sub() const { return tactics_sub_.get(); }
  engine::text* txt() const { return txt_.get(); }

 protected:
  void awake() override;

 private:
  void set_sub_shown(bool in_is_shown);

  engine::ref<sub_t> tactics_sub_;
  engine::ref<engine::image> img_check_;
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_;
  engine::ref<engine::game_object> btn_help_;
};

}  // namespace ns_scene_ingame
