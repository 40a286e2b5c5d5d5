#pragma once
// The idle stay's result popup (OFFLINE_MODE_RESULT): the stage, the time
// away, the gold, the units' experience and the joker share. Its two lists
// are the battle result lists, which the battle folder builds; it registers
// the template and hands the popup the lists through `result_lists`.
//
// Parameters: stage index, gold, seconds away.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace ns_offline_mode {

// The two result lists of the popup.
class result_lists {
 public:
  virtual ~result_lists() = default;
  // One entry: goods (type 0), index 0, the gold.
  virtual bool set_reward(int32_t in_gold) = 0;
  // The units of the scene's party with their experience, without grow buttons.
  virtual bool set_unit(int32_t in_scene_index) = 0;
};

class offline_mode_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "offline_mode.offline_mode_result";

  // False, showing nothing, for fewer than three parameters, a negative or
  // unknown stage, no gold or no time.
  bool set_info(const obj_list& in_obj_list) override;
  void set_lists(result_lists* in_lists) { lists_ = in_lists; }

  static std::string str_title(int32_t in_stage_index);
  // Under 1 s the text stays as the table has it.
  static std::string str_time(int32_t in_seconds);
  static std::string str_help();

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_time_;
  engine::ref<engine::text> txt_help_;
  result_lists* lists_ = nullptr;
};

}  // namespace ns_offline_mode
