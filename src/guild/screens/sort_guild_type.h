#pragma once
// A dropdown that filters a guild list by team: all teams (-1) first, then
// the three teams. A pick raises `event_refresh` with the chosen team.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_dropdown.h"
#include "frame/multicast_event.h"

namespace ns_guild {

class sort_guild_type : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_guild.sort_guild_type";
  multicast_event<void(int32_t)> event_refresh;

  void set_dropdown(engine::dropdown* in_dropdown) { dropdown_ = in_dropdown; }
  engine::dropdown* dropdown() const { return dropdown_.get(); }
  void onClick();
  void onSelect(int in_index);
  bool dispatch_refresh(int32_t in_team);
  int32_t get_sort_type(int in_index) const;
  int get_list_index(int32_t in_team) const;
  // Makes the team's option the current choice without the dropdown's own report.
  bool set_info(int32_t in_team);
  int32_t current_sort_type() const;

 protected:
  void awake() override;
  void on_destroy() override { event_refresh.clear(); }

 private:
  engine::ref<engine::dropdown> dropdown_;
  std::vector<int32_t> sort_type_list_;
};

}  // namespace ns_guild
