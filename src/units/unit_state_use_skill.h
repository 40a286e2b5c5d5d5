#pragma once
// USE_SKILL: the skill animation plays and its skill event uses the skill; a
// forced end after 2 s covers a missing end event. Leaving starts the full
// cooldown after a use, else the short waiting one.

#include "frame/battle_enums.h"
#include "units/unit_state_base.h"

namespace ns_unit {

template <class O>
class state_use_skill : public unit_state_base<O> {
 public:
  static constexpr float SKILL_ANI_END_FORCE_TIME = 2.0f;
  state_use_skill() : unit_state_base<O>(state_timer_step::ALL) {}

  void enter(O* s) override {
    if (s == nullptr) return;
    s->set_did_use_skill(false);
    s->add_cooltime(cooltime_enum::SKILL_ANI_END_FORCE, SKILL_ANI_END_FORCE_TIME, false, true, false, true);
    if (s->ani_skill()) {
      s->announce_skill_use();
      return;
    }
    // Without animation the skill goes off at once.
    if (s->is_clocking_and_no_motion()) s->show_skill_symbol();
    s->use_skill();
    s->set_basic_state();
  }
  void exit(O* s) override {
    if (s == nullptr) return;
    if (s->did_use_skill()) s->add_skill_cooltime(-1.0f);
    else s->add_skill_wating_cooltime();
    s->reset_unit_skill();
    s->remove_cooltime(cooltime_enum::SKILL_ANI_END_FORCE);
  }
};

}  // namespace ns_unit
