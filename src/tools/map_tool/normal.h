#pragma once
// ns_map_tool::control::normal: the control panel's first tab. It shows the
// selected stage's index, name text and composed name, highest level, and
// the experience and gold series, and writes the name text and the level
// into the stage as they are typed. The name key, stage type and battle type
// selectors sit in its area and follow the selection themselves.
#include <string>
#include <string_view>

#include "ui/part_abstract.h"

namespace engine {
class input_field;
class text;
}  // namespace engine

namespace ns_map_tool::control {

class name_type;

class normal : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.normal";

  struct widgets {
    engine::text* txt_index = nullptr;
    engine::input_field* input_stage = nullptr;
    engine::text* txt_full_name = nullptr;
    engine::input_field* input_max_lv = nullptr;
    engine::text* txt_exp_start = nullptr;
    engine::text* txt_exp_add = nullptr;
    engine::text* txt_gold_start = nullptr;
    engine::text* txt_gold_add = nullptr;
  };
  // Takes the widgets and binds the two inputs.
  void set_widgets(const widgets& in_widgets);
  // The name key selector whose entries count the stages using each key.
  void set_name_list(name_type* in_names) { names_ = in_names; }

  bool add_event() override;
  void init() override {}
  // The first element is the selected stage or null (then reset).
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool reset() override;
  void onStageInput(const std::string& in_text);
  // The text as a number, 1 when empty or not a number; nothing is raised.
  void onMaxLvInput(const std::string& in_text);
  void onNameRefresh();
  // Shows the name; the selected stage's map caption follows.
  void set_full_name(const std::string& in_text);
  // Recounts the name keys' entries.
  void refresh_name_list();

 private:
  widgets w_;
  name_type* names_ = nullptr;
  // While refresh fills the inputs, their change reports write nothing.
  bool is_setting_using_data_ = false;
};

}  // namespace ns_map_tool::control
