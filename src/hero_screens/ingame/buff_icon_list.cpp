/*
 * Turns buff indices into sprite icons and keeps the shown ones in step with add, remove and reset
 * calls. The ICONS table decides which buffs have an icon; add_item consults it first, then reuses
 * a hidden icon from spare_ or instantiates the template. An icon sits in items_ while shown and
 * moves to spare_ when hidden, so lookups by index, which walk items_, do not find hidden ones.
 */
#include "hero_screens/ingame/buff_icon_list.h"

#include <algorithm>
#include <array>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/atlas_mgr.h"
#include "frame/battle_enums.h"

namespace ns_hero_ui::ingame {

namespace {

struct icon_row {
  int32_t buff;
  std::string_view sprite;
};

using b = ns_buff::buff_enum;
// Two buffs can share a sprite: TIME_STOP and STUN both give "stat-28", SHIELD and DEF_ADD both
// "stat-14". Icons are therefore told apart by buff index, and such a pair shows two like icons.
constexpr std::array<icon_row, 12> ICONS{{
    {b::POISON, "stat-27"},
    {b::DAZZLE, "stat-33"},
    {b::SHOCK, "stat-18"},
    {b::SHIELD, "stat-14"},
    {b::ATK_SPEED_ADD, "stat-26"},
    {b::ATK_ADD, "stat-9"},
    {b::DEF_ADD, "stat-14"},
    {b::CURSE, "stat-17"},
    {b::BLEEDING, "stat-30"},
    {b::SLOW, "stat-5"},
    {b::TIME_STOP, "stat-28"},
    {b::STUN, "stat-28"},
}};

}  // namespace

std::string_view buff_icon_list::sprite_name(int32_t in_buff_index) {
  for (const icon_row& row : ICONS)
    if (row.buff == in_buff_index) return row.sprite;
  return {};
}

bool buff_icon::set_info(int32_t in_buff_index) {
  const std::string_view name = buff_icon_list::sprite_name(in_buff_index);
  if (engine::text* txt = txt_.get()) txt->owner()->set_active(false);
  if (name.empty()) return false;
  buff_index_ = in_buff_index;
  if (engine::image* pic = img_.get())
    pic->set_sprite(ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, name));
  return true;
}

bool buff_icon_list::add_item(int32_t in_buff_index) {
  if (in_buff_index == -1 || buff_icon_list::sprite_name(in_buff_index).empty()) return false;
  // Tested before take_spare, which already takes an icon out of spare_ and activates it; a
  // refusal after that would leave it in neither vector.
  if (get_item(in_buff_index) != nullptr || prefab_item_.empty()) return false;
  buff_icon* icon = take_spare();
  if (icon == nullptr) {
    engine::game_object* made = engine::instantiate(prefab_item_, owner());
    icon = made != nullptr ? made->get_component<buff_icon>() : nullptr;
    if (icon == nullptr) {
      // A template without a buff_icon would otherwise leave one more object under the bar at each
      // attempt.
      if (made != nullptr) engine::destroy(made);
      return false;
    }
  }
  icon->set_info(in_buff_index);
  items_.emplace_back(icon);
  return true;
}

buff_icon* buff_icon_list::take_spare() {
  while (!spare_.empty()) {
    buff_icon* icon = spare_.back().get();
    spare_.pop_back();
    if (icon == nullptr) continue;
    // Shown last, after the icons already there.
    icon->owner()->set_as_last_sibling();
    icon->owner()->set_active(true);
    return icon;
  }
  return nullptr;
}

void buff_icon_list::put_away(buff_icon* io_icon) {
  io_icon->owner()->set_active(false);
  spare_.emplace_back(io_icon);
}

bool buff_icon_list::remove_item(int32_t in_buff_index) {
  const auto found = std::find_if(items_.begin(), items_.end(), [in_buff_index](const engine::ref<buff_icon>& each) {
    return each.get() != nullptr && each->buff_index() == in_buff_index;
  });
  if (found == items_.end()) return false;
  // Comes before the erase, which makes found invalid.
  put_away(found->get());
  items_.erase(found);
  return true;
}

void buff_icon_list::reset() {
  for (const engine::ref<buff_icon>& each : items_)
    if (buff_icon* icon = each.get()) put_away(icon);
  items_.clear();
}

buff_icon* buff_icon_list::get_item(int32_t in_buff_index) const {
  for (const engine::ref<buff_icon>& each : items_)
    if (buff_icon* icon = each.get(); icon != nullptr && icon->buff_index() == in_buff_index) return icon;
  return nullptr;
}

}  // namespace ns_hero_ui::ingame
