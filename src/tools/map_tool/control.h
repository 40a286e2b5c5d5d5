#pragma once
// ns_map_tool::control::control: the editing side of the stage editor. Its
// buttons and letter shortcuts call the editor's manager: A add, Q add and
// paste, D remove, C copy, V paste, S save, L load, N reset (the last three
// behind a confirmation). While a Control key is held no shortcut is read,
// nor while an input field has the keyboard focus, so typing into a field
// never edits the table. A blocking image covers the panel while no stage
// is selected.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/component_custom_callback.h"
#include "frame/logic_enums.h"
#include "ui/part_base.h"
#include "world_map/stage_data.h"

namespace engine {
class game_object;
}

namespace ns_map_tool::control {

class control : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control";
  enum type : int { NORMAL = 0, ENEMY = 1, REWARD = 2, GUILD = 3, STORY = 4, END = 5 };

  struct tab_row {
    type kind;
    std::string_view tab;
    std::string_view caption;
    std::string_view part;
  };
  // One on-screen button: its child name, label and click handler; the
  // debug ones show only in a developer build.
  struct button_row {
    std::string_view name;
    std::string_view caption;
    void (control::*run)();
    bool is_debug;
  };
  static constexpr int BUTTON_COUNT = 12;
  static constexpr std::string_view FILTER = "filter";
  static constexpr std::string_view FIND = "input_find";
  static const std::array<tab_row, END>& tabs();
  static const std::array<button_row, BUTTON_COUNT>& buttons();

  void set_block(engine::game_object* in_img_block) { img_block_ = in_img_block; }
  bool add_event() override;
  bool remove_event() override;

  void onStageAddClick();
  void onStageAddAndPasteClick();
  void onStageRemoveClick();
  void onCopyClick();
  void onPasteClick();
  void onSaveClick();
  void onLoadClick();
  void onResetClick();
  // The four reward summary popups (a developer build's buttons).
  void onStageRewardView();
  void onGuildStageRewardView();
  void onGuildBuffView();
  void onMiningRewardView();
  void onSaveData(const logic::enums::obj_list& in_list);
  void onLoadData(const logic::enums::obj_list& in_list);
  void onReset(const logic::enums::obj_list& in_list);
  // Entry i of the filter list is filter type i.
  void onFilterSelect(int in_value);
  // The index of an existing stage selects it; anything else does nothing.
  void onFindStageInput(const std::string& in_text);
  void onStageSelect();
  // The tab button's click: the click sound, then the tab.
  void onClickTab(type in_type);
  // Shows the tab and refreshes it with the selected stage; false when the
  // tab has no part.
  bool set_type(type in_type);
  type current_type() const { return part_base_.current_type(); }
  // With a stage: no blocking image, the current tab shows it; without: reset.
  void set_info(const ::map::stage_data_ptr& in_stage);
  // Back to the first tab under the blocking image.
  void reset();
  bool is_key_control_down() const { return is_key_control_down_; }

 protected:
  void awake() override;
  void on_destroy() override;
  void update() override;

 private:
  // Reads the letter shortcuts; 1 when one ran.
  int check_shortcuts();
  // Binds the panel's buttons, filter box and find box to their handlers.
  void bind_widgets();
  void confirm(const std::string& in_title, const std::string& in_text, void (control::*in_on_ok)(const logic::enums::obj_list&));

  engine::game_object* img_block_ = nullptr;
  part_base<type> part_base_;
  bool is_key_control_down_ = false;
};

}  // namespace ns_map_tool::control
