#pragma once
// ns_map_tool::control::story::story: the control panel's story tab. It
// shows the selected stage's story event and story comic in two choosers and
// writes a pick into the stage at once; while it sets the choosers from a
// stage, their change reports write nothing back.
#include <cstdint>
#include <string_view>

#include "ui/part_abstract.h"

namespace ns_map_tool::control::story {

class story_event;
class story_toon;

class story : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.story";

  void set_choosers(story_event* in_event, story_toon* in_toon);
  void init() override;
  // The first element is the selected stage; none there: reset, false.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool reset() override;
  void refresh_event(int32_t in_index);
  void refresh_toon(int32_t in_index);
  void onEventSelect(int32_t in_index);
  void onToonSelect(int32_t in_index);

 private:
  story_event* event_ = nullptr;
  story_toon* toon_ = nullptr;
  bool is_setting_using_data_ = false;
};

}  // namespace ns_map_tool::control::story
