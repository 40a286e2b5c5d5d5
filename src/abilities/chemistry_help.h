#pragma once
// CHEMISTRY_HELP: the chemistry rules with the live scores and ratios.
// Closing it advances the CHEMISTRY tutorial when that tutorial plays.
#include <string>
#include <string_view>

#include "abilities/chemistry_enum.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace ns_chemistry {

class chemistry_help : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_chemistry.chemistry_help";

  bool set_info(const obj_list&) override { return true; }
  void onCloseClick() override;

  // The whole help text for the language (KR: blank lines between the parts).
  static std::string str_desc(int in_lang_type);
  static std::string str_help_line(chemistry_enum::line_type in_type);
  static std::string str_help_slot(chemistry_enum::slot_buff_type in_type);
  static std::string str_help_team_buff(chemistry_enum::team_buff_type in_type);

 protected:
  // Checks the text and writes the help into it.
  void init() override;

 private:
  bool set_desc();
  engine::ref<engine::text> txt_desc_;
};

// Fills the popup's root with its widgets and component.
void build_chemistry_help(engine::game_object& in_root);

}  // namespace ns_chemistry
