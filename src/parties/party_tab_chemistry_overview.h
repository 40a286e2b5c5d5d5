#pragma once
// Beside the party tab's grid: the three slot-buff percentages (filled once
// at creation), the team chemistry text of the shown result and the help
// button. Children read at creation: txt_super, txt_normal, txt_bad,
// txt_team and btn_help.
#include <any>
#include <string>

#include "abilities/chemistry_data.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/tutorial_enum.h"

namespace ns_party::part_party {

class chemistry_overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  bool remove_event() override;

  void show();
  void hide();
  // The team text of the result; hidden without one.
  void set_info(const ns_chemistry::chemistry_data* in_data);

  // "+20%" for a ratio of 0.2; no sign for 0 or less.
  static std::string str_slot_buff(ns_chemistry::chemistry_enum::slot_buff_type in_type);
  // "Party chemistry 0/140     team HP -20%": score, maximum and the team buff.
  static std::string str_team_buff(const ns_chemistry::chemistry_data& in_data);

  void onHelpClick();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);

 protected:
  void awake() override;

 private:
  void set_slot_buff_texts();

  engine::ref<engine::text> txt_super_;
  engine::ref<engine::text> txt_normal_;
  engine::ref<engine::text> txt_bad_;
  engine::ref<engine::text> txt_team_;
  engine::ref<engine::button> btn_help_;
};

}  // namespace ns_party::part_party
