#pragma once
// MISSION_MANAGE (147), no parameters: the daily and the leveled missions on
// two tabs. It opens on the leveled tab only when a leveled reward and no
// daily reward waits; hiding it stops the daily reset countdown.
#include <cstdint>
#include <string_view>

#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_mission {

class mission_manage final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_mission.mission_manage";
  enum type : int32_t { MISSION_DAILY = 0, MISSION = 1 };

  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;
  void set_part(type in_type);
  void onClickTab(type in_type);
  const part_base<type>& parts() const { return part_base_; }

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
};

}  // namespace ns_mission
