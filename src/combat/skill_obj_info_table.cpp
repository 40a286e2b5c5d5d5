/*
 * Builds the table of object settings in the constructor and answers lookups by skill index. Two
 * adders write plain effect rows and two write skeletal rows; in each pair one builds on the other
 * by storing a row, reading it back, changing a few fields and storing it again under the same
 * key. This relies on the second store replacing the first. Fields an adder leaves alone keep the
 * defaults of skill_obj_info.
 */
#include "combat/skill_obj_info_table.h"

#include "combat/effect_enum.h"
#include "frame/battle_enums.h"
#include "frame/logic_enums.h"

namespace ns_skill_obj {

namespace {
using S = ns_skill::skill_enum::index;
using E = ns_effect::effect_enum;
using A = logic::enums::ANCHOR_PRESET;
constexpr int32_t SPINE = static_cast<int32_t>(E::obj_type::SPINE);
// A per-target plain object shows its effects this far apart.
constexpr float EACH_DELAY_SEC = 0.01f;
constexpr int32_t i(S in_skill) { return static_cast<int32_t>(in_skill); }
}  // namespace

util_skill_obj_info::util_skill_obj_info() {
  // These five rows differ only in their effect. The last branch catches whatever is not named,
  // here FIREBALL_TYPE1, so a skill added to the list without a branch would also show BOMB1.
  for (S s : {S::FIREBALL_TYPE1, S::THUNDER, S::THUNDER_BLACK, S::THUNDER_RED, S::FIREBALL_TYPE2}) {
    const int32_t effect = s == S::THUNDER         ? E::THUNDER
                           : s == S::THUNDER_BLACK ? E::THUNDER_BLACK
                           : s == S::THUNDER_RED   ? E::THUNDER_RED
                           : s == S::FIREBALL_TYPE2 ? E::BOMB2
                                                    : E::BOMB1;
    // Effect time, complete time, delay and maximum count come in that order: the effect lands at
    // 0.3 s, completion comes at 5 s, and 0.05 s separates the visual effects.
    add_all(i(s), effect, 0.3f, 5.0f, 0.05f, 20, 0.5f, 0.5f);
  }
  add_all(i(S::UNIQUE_HERO_KENJI), E::ATTACK_SWORD, 0.3f, 2.0f, 0.05f, 1, 0.5f, 0.5f);
  // The loops of these three kinds set the number of effects themselves, so the maximum count
  // stays -1. The delay of 0.1 s separates columns for DRAGON_FIRE, single effects for FIRE_LINE
  // and rows for FIREBALL_TYPE3.
  add_all(i(S::DRAGON_FIRE), E::BOMB1, 0.75f, 5.0f, 0.1f, -1, 0.5f, 1.5f);
  add_all(i(S::FIRE_LINE), E::BOMB1, 0.3f, 5.0f, 0.1f, -1, 0.5f, 1.5f);
  add_all(i(S::FIREBALL_TYPE3), E::BOMB1, 0.75f, 5.0f, 0.1f, -1, 0.5f, 1.5f);

  // The three heal rows ask for a parent and set the shake to 0; the other six shake by 0.3 for
  // 0.3 s.
  add_each(i(S::FIREBALL_EACH), E::BOMB1, 0.1f, 1.0f, false, 0.3f, 0.3f);
  add_each(i(S::PINK_FLARE), E::PINK_FLARE, 0.5f, 1.0f, false, 0.3f, 0.3f);
  add_each(i(S::PINK_FLARE_THREE), E::PINK_FLARE, 0.5f, 0.7f, false, 0.3f, 0.3f);
  add_each(i(S::HEAL_PRING), E::HEAL_PRING, 0.1f, 1.0f, true, 0.0f, 0.0f);
  add_each(i(S::HEAL_RONI), E::HEAL_PRING, 0.1f, 1.0f, true, 0.0f, 0.0f);
  add_each(i(S::HEAL_MIU), E::HEAL_MIU, 0.5f, 2.0f, true, 0.0f, 0.0f);
  add_each(i(S::THUNDER_EACH), E::THUNDER, 0.1f, 1.0f, false, 0.3f, 0.3f);
  add_each(i(S::THUNDER_BLACK_EACH), E::THUNDER_BLACK, 0.1f, 1.0f, false, 0.3f, 0.3f);
  add_each(i(S::THUNDER_RED_EACH), E::THUNDER_RED, 0.1f, 1.0f, false, 0.3f, 0.3f);

  // Effect and complete time are equal in the five skeletal rows. Both must be above 0 or the
  // factory refuses the skill, even though the model's own events and end drive the play.
  add_spine_all(i(S::BLIZZARD), 3.0f, 3.0f, 7.5f, -1.0f, 0.2f, true, A::CENTER_BOTTOM, A::CENTER_MIDDLE, 0.5f, 0.5f);
  add_spine_all(i(S::SONATA), 3.0f, 3.0f, 0.5f, 0.5f, 1.0f, false, A::CENTER_MIDDLE, A::CENTER_MIDDLE, 0.0f, 0.0f);
  add_spine_each(i(S::SWORD_JUDGE), 2.0f, 2.0f, A::CENTER_BOTTOM, A::CENTER_BOTTOM, 0.3f, 0.3f);
  add_spine_each(i(S::DRAGONS_CLAW), 5.0f, 5.0f, A::CENTER_MIDDLE, A::CENTER_MIDDLE, 0.3f, 0.3f);
  add_spine_each(i(S::IRONBALL), 2.0f, 2.0f, A::CENTER_BOTTOM, A::CENTER_TOP, 0.3f, 0.3f);
}

// The caller gets a copy, which stays valid after dispose() empties the table.
std::optional<skill_obj_info> util_skill_obj_info::get_item(int32_t in_skill_index) const {
  const skill_obj_info* found = items_.find_item(in_skill_index);
  if (found == nullptr) return std::nullopt;
  return *found;
}

void util_skill_obj_info::add_all(int32_t in_skill, int32_t in_sub_type, float in_effect, float in_complete,
                                  float in_delay, int32_t in_max_count, float in_shake_amount, float in_shake_time) {
  skill_obj_info info;
  info.skill_index = in_skill;
  info.obj_type = SPINE;
  info.sub_type = in_sub_type;
  info.effect_time = in_effect;
  info.complete_time = in_complete;
  info.delay_sec = in_delay;
  info.max_count = in_max_count;
  info.shake_amount = in_shake_amount;
  info.shake_time = in_shake_time;
  add(info);
}

void util_skill_obj_info::add_each(int32_t in_skill, int32_t in_sub_type, float in_effect, float in_complete,
                                   bool in_need_parent, float in_shake_amount, float in_shake_time) {
  add_all(in_skill, in_sub_type, in_effect, in_complete, EACH_DELAY_SEC, -1, in_shake_amount, in_shake_time);
  // The row can be dereferenced because add_all has just stored it under this key; keep the order
  // store, read, store.
  skill_obj_info info = *get_item(in_skill);
  info.is_effect_need_parent = in_need_parent;
  add(info);
}

void util_skill_obj_info::add_spine_all(int32_t in_skill, float in_effect, float in_complete, float in_x_offset,
                                        float in_enemy_x_offset, float in_y_ratio, bool in_is_flip_enemy,
                                        int32_t in_anchor, int32_t in_show_pos, float in_shake_amount,
                                        float in_shake_time) {
  // The per-target row supplies times, anchors and shake; only the offsets, height ratio and flip
  // are added on top.
  add_spine_each(in_skill, in_effect, in_complete, in_anchor, in_show_pos, in_shake_amount, in_shake_time);
  skill_obj_info info = *get_item(in_skill);
  info.pos_x_offset = in_x_offset;
  info.pos_x_enemy_offset = in_enemy_x_offset;
  info.pos_y_ratio = in_y_ratio;
  info.is_flip_enemy_team = in_is_flip_enemy;
  add(info);
}

void util_skill_obj_info::add_spine_each(int32_t in_skill, float in_effect, float in_complete, int32_t in_anchor,
                                         int32_t in_show_pos, float in_shake_amount, float in_shake_time) {
  // obj_type and sub_type stay -1, as a skeletal row names no plain effect.
  skill_obj_info info;
  info.skill_index = in_skill;
  info.effect_time = in_effect;
  info.complete_time = in_complete;
  info.anchor = in_anchor;
  info.show_pos = in_show_pos;
  info.shake_amount = in_shake_amount;
  info.shake_time = in_shake_time;
  add(info);
}

}  // namespace ns_skill_obj
