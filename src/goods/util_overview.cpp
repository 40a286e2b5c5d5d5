/*
 * Maps a reward's type and index to the popup or viewer that shows it. The two overloads taking an
 * object unpack it and end in the switch over the type; the one for a taken reward first tries to
 * open the very item that is held. Screens owned elsewhere are reached through links that may be
 * unset, and an unset link gives the same false as a screen that did not open.
 */
#include "goods/util_overview.h"

#include <any>
#include <vector>

#include "goods/reward_box_mgr.h"
#include "goods/reward_name_links.h"
#include "goods/reward_overview_links.h"
#include "ui/popup_mgr.h"

namespace ns_reward {
namespace {

using r = reward_enum;

template <class F, class... A>
bool ask(const F& in_entry, A... in_args) {
  return in_entry && in_entry(in_args...);
}

// The additional data of a taken reward as a boxed 32-bit integer.
bool boxed_index(const std::any& in_data, int32_t& out_index) {
  // The pointer form of any_cast gives null for an empty or differently typed box instead of
  // throwing. The type must match exactly: a boxed int64_t 5 is not found.
  const int32_t* found = std::any_cast<int32_t>(&in_data);
  if (!found) return false;
  out_index = *found;
  return true;
}

}  // namespace

bool util_overview::show_overview(int32_t in_type, int32_t in_index, int64_t, bool in_use_take_move_btn) const {
  const reward_overview_links& links = reward_overview_links::instance();
  switch (in_type) {
    case r::GOODS:
    case r::EQUIPMENT_ANALYZE:
    case r::REWARD_BOX_KEY:
    case r::BOSS_INGREDIENT:
    case r::EQUIPMENT_INGREDIENT:
    case r::CARD_INGREDIENT:
    case r::UPGRADE_INGREDIENT:
    case r::REWARD_GACHA_ONE_MORE:
    case r::SOUL_STONE: return show_overview_common(in_type, in_index, in_use_take_move_btn);
    case r::HERO_FREE: return ask(links.show_hero_free, in_index);
    case r::EQUIPMENT: return ask(links.show_equipment, in_index);
    case r::EQUIPMENT_FREE: return ask(links.show_equipment_free, in_index);
    case r::EQUIPMENT_HIDDEN: return show_overview_equipment_hidden(in_index, -1);
    case r::CARD_FREE: return ask(links.show_card_free, in_index);
    case r::REWARD_BOX: return ns_reward_box::reward_box_mgr::instance().show_overview(in_index) == 1;
    case r::TROPHY: return ask(links.show_trophy, in_index);
    // With no ownership link the note counts as not owned, so the overview is tried and not the
    // viewer.
    case r::STORY_NOTE:
      return ask(links.is_story_note_owned, in_index) ? ask(links.show_story_note_viewer, in_index)
                                                       : ask(links.show_story_note_overview, in_index);
    case r::TROPHY_RANDOM: return ask(links.show_trophy_random, in_index);
    case r::OBJ_MAKE: return ask(links.show_obj_make, in_index);
    default: return false;
  }
}

bool util_overview::show_overview(const reward_data* in_data, bool in_use_take_move_btn) const {
  return in_data && show_overview(in_data->type(), in_data->index(), 0, in_use_take_move_btn);
}

bool util_overview::show_overview(const reward_full_data* in_data, bool in_use_take_move_btn) const {
  if (!in_data) return false;
  const reward_overview_links& links = reward_overview_links::instance();
  int32_t held = -1;
  if (boxed_index(in_data->additional_data(), held)) {
    switch (in_data->type()) {
      case r::EQUIPMENT: return ask(links.show_equipment_have, held);
      case r::EQUIPMENT_HIDDEN: return show_overview_equipment_hidden(in_data->index(), held);
      case r::REWARD_BOX: return ns_reward_box::reward_box_mgr::instance().show_overview_have(held) == 1;
      // For a random trophy the boxed value is the trophy that was drawn. If that one does not
      // open, the break leads to the overview of the random kind itself.
      case r::TROPHY_RANDOM:
        if (ask(links.show_trophy, held)) return true;
        break;
      default: break;
    }
  }
  return show_overview(in_data->get_reward_data().get(), in_use_take_move_btn);
}

bool util_overview::show_overview_common(int32_t in_type, int32_t in_index, bool in_use_take_move_btn) const {
  if (in_type == r::NONE || in_index < 0) return false;
  // std::any keeps the exact types, so the order and the types int32_t, int32_t, bool are what an
  // any_cast on the other side must name.
  const std::vector<std::any> params{in_type, in_index, in_use_take_move_btn};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::REWARD_OVERVIEW, params);
}

bool util_overview::show_overview_equipment_hidden(int32_t in_hidden_index, int32_t in_inventory_index) const {
  const auto& base_of = reward_name_links::instance().hidden_base_equipment;
  if (in_hidden_index < 0 || !base_of) return false;
  // The popup is opened by the base equipment, not by the hidden index; a base below 0 opens
  // nothing. An inventory index of -1 comes from the path without a held item.
  const int32_t base = base_of(in_hidden_index);
  return base >= 0 && ask(reward_overview_links::instance().show_equipment_hidden, base, in_inventory_index);
}

}  // namespace ns_reward
