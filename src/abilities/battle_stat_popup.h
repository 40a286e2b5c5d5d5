#pragma once
// BATTLE_STAT: a tab per statistic, each page with my team's and the enemy
// team's ranked lists. Opens on the KILL tab; takes no parameters.
#include <string_view>

#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_battle_stat {

class battle_stat : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_battle_stat.battle_stat";
  // The tabs, KILL 0 to HEAL 9.
  enum type : int {
    KILL = 0,
    ATTACK_TOTAL,
    ATTACK_NORMAL,
    ATTACK_SKILL,
    ATTACK_ETC,
    HURT_TOTAL,
    HURT_NORMAL,
    HURT_SKILL,
    HURT_ETC,
    HEAL,
  };

  bool set_info(const obj_list&) override;
  void dispose() override;
  void onClickTab(type in_type);
  bool set_part(type in_type);
  bool refresh_current_part();
  const part_base<int>& parts() const { return part_base_; }

 protected:
  // The tabs under "contents/tab" and the pages under "contents/contents".
  void init() override;

 private:
  part_base<int> part_base_;
};

// Fills the popup's root with the ten tabs, the ten pages and their lists.
void build_battle_stat(engine::game_object& in_root);
// Registers the popup's template and its list rows' template.
int register_battle_stat_templates();

}  // namespace ns_battle_stat
