/*
 * Fills and searches the table that says which file an effect kind loads and how it is placed. The
 * constructor runs init, which sends its fixed rows through the same check as a row added later,
 * and lookups walk the list by kind.
 */
#include "combat/effect_info.h"

#include <algorithm>

#include "combat/effect_enum.h"
#include "frame/logic_enums.h"

namespace ns_effect {

void util_effect_info::init() {
  using e = effect_enum;
  using a = logic::enums::ANCHOR_PRESET;
  // Emptied first, so calling init again restores the fixed rows and drops added ones.
  items_.clear();
  const struct {
    int32_t type;
    const char* file;
    int32_t anchor;
    int32_t show_pos;
  } rows[] = {
      {e::DEAD, "dead_blue", a::CENTER_MIDDLE, a::CENTER_MIDDLE},
      {e::ATTACK1, "attack1", a::CENTER_MIDDLE, a::CENTER_TOP},
      {e::SKILL_SYMBOL, "skill_symbol", a::CENTER_BOTTOM, a::CENTER_TOP},
      {e::SKILL_SYMBOL_MONSTER, "skill_symbol_monster", a::CENTER_BOTTOM, a::CENTER_TOP},
      {e::BOMB1, "bomb1", a::CENTER_MIDDLE, a::CENTER_MIDDLE},
      {e::BOMB2, "bomb2", a::CENTER_MIDDLE, a::CENTER_MIDDLE},
      {e::PINK_FLARE, "pink_flare", a::CENTER_MIDDLE, a::CENTER_MIDDLE},
      {e::HEAL_PRING, "heal_pring", a::CENTER_MIDDLE, a::CENTER_TOP},
      {e::THUNDER, "thunder", a::CENTER_MIDDLE, a::CENTER_BOTTOM},
      {e::THUNDER_BLACK, "thunder_black", a::CENTER_MIDDLE, a::CENTER_BOTTOM},
      {e::THUNDER_RED, "thunder_red", a::CENTER_MIDDLE, a::CENTER_BOTTOM},
      {e::LIGHTNING, "lightning", a::CENTER_BOTTOM, a::CENTER_BOTTOM},
      {e::CRITICAL, "critical", a::CENTER_MIDDLE, a::CENTER_TOP},
      {e::MISS, "miss", a::CENTER_BOTTOM, a::CENTER_TOP},
      {e::HEAL_MIU, "heal_miu", a::CENTER_MIDDLE, a::CENTER_TOP},
      {e::ATTACK_SWORD, "attack_sword", a::CENTER_MIDDLE, a::CENTER_MIDDLE},
      {e::IRONBALL, "ironball", a::CENTER_MIDDLE, a::CENTER_MIDDLE},
      {e::BUBBLE_MSG, "bubble_msg", a::CENTER_MIDDLE, a::CENTER_TOP},
      {e::TALK_ICON, "talk_icon", a::CENTER_MIDDLE, a::CENTER_TOP},
  };
  for (const auto& r : rows) init_item(r.type, r.file, r.anchor, r.show_pos);
}

bool util_effect_info::init_item(int32_t in_type, const std::string& in_filename, int32_t in_anchor,
                                 int32_t in_show_pos) {
  if (in_anchor < 0 || in_show_pos < 0 || in_filename.empty()) return false;
  // A kind that already has a row is replaced in place, which keeps one row per kind and leaves
  // the count unchanged.
  auto it = std::find_if(items_.begin(), items_.end(), [&](const effect_info& i) { return i.type() == in_type; });
  if (it != items_.end())
    *it = effect_info(in_type, in_filename, in_anchor, in_show_pos);
  else
    items_.emplace_back(in_type, in_filename, in_anchor, in_show_pos);
  return true;
}

const effect_info* util_effect_info::get_item(int32_t in_type) const {
  if (in_type < 0) return nullptr;
  auto it = std::find_if(items_.begin(), items_.end(), [&](const effect_info& i) { return i.type() == in_type; });
  // Points into the vector, so the result must not be kept across init or a later init_item, which
  // may move or overwrite the rows.
  return it != items_.end() ? &*it : nullptr;
}

}  // namespace ns_effect
