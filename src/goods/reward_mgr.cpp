/*
 * Implements the take side of the reward facade and the popups that show its results. Takes are
 * passed to a helper the manager owns, while a refetch first maps the reward type to a take type
 * and then calls the manager or link in charge of it. Taken rewards can be turned into the form a
 * player should see before they go to a popup. Popup calls report success as a bool, and their
 * parameters travel as std::any values.
 */
#include "goods/reward_mgr.h"

#include "goods/goods_connect_mgr.h"
#include "goods/reward_connect_mgr.h"
#include "goods/reward_take_links.h"
#include "goods/collection.h"
#include "ui/popup_mgr.h"

namespace ns_reward {
namespace {

using take_type = reward_enum::take_type;
using popup_index = ns_popup::popup_enum::index;

const reward_take_links& links() { return reward_take_links::instance(); }

// An unset link counts as a failed call; calling an empty std::function would throw.
bool call(const std::function<bool()>& in_fn) { return in_fn && in_fn(); }

// The pointer form of any_cast gives null for an empty box or another type, so both end as -1. The
// match is exact: a boxed int64_t is not read as an index.
int32_t boxed_index(const std::any& in_data) {
  const int32_t* index = std::any_cast<int32_t>(&in_data);
  return index ? *index : -1;
}

bool show_popup(popup_index in_index, const std::vector<std::any>& in_params) {
  return ns_popup::popup_mgr::instance().show_using_params(in_index, in_params);
}

}  // namespace

reward_take_links& reward_take_links::instance() {
  static reward_take_links made;
  return made;
}

reward_mgr& reward_mgr::instance() {
  static reward_mgr mgr;
  return mgr;
}

// The inline forwards in the class use this pointer without a null test, so it has to exist from
// construction on.
reward_mgr::reward_mgr() : util_take_(std::make_unique<util_take>()) {}

// Checks the triple before handing it on with empty additional data.
std::shared_ptr<reward_full_data> reward_mgr::take_using_data(const reward_data* in_data, bool in_is_force,
                                                              bool in_need_save, bool in_is_send_server) const {
  if (!in_data || !in_data->is_valid()) return nullptr;
  return take(in_data->type(), in_data->index(), in_data->value(), std::any(), in_is_force, in_need_save,
              in_is_send_server);
}

// Related types can differ here: HERO_FREE and EQUIPMENT_FREE are goods, EQUIPMENT is a reserve,
// and HERO and TROPHY have groups of their own. A type without a case falls to NONE and is then
// never refetched.
reward_enum::take_type reward_mgr::get_take_type(int32_t in_type) {
  switch (in_type) {
    case reward_enum::GOODS:
    case reward_enum::HERO_FREE:
    case reward_enum::EQUIPMENT_FREE:
    case reward_enum::EQUIPMENT_ANALYZE:
    case reward_enum::CARD_FREE:
    case reward_enum::REWARD_BOX_KEY:
    case reward_enum::BOSS_INGREDIENT:
    case reward_enum::EQUIPMENT_INGREDIENT:
    case reward_enum::CARD_INGREDIENT:
    case reward_enum::UPGRADE_INGREDIENT:
    case reward_enum::COLLECTION:
    case reward_enum::REWARD_GACHA_ONE_MORE:
    case reward_enum::SOUL_STONE:
      return take_type::GOODS;
    case reward_enum::EQUIPMENT:
    case reward_enum::EQUIPMENT_HIDDEN:
    case reward_enum::SOLDIER:
    case reward_enum::CARD:
    case reward_enum::REWARD_BOX:
    case reward_enum::STORY_NOTE:
    case reward_enum::TROPHY_RANDOM:
    case reward_enum::EQUIPMENT_HIDDEN_RANDOM:
    case reward_enum::OBJ_MAKE:
      return take_type::RESERVE;
    case reward_enum::HERO:
      return take_type::HERO;
    case reward_enum::TROPHY:
      return take_type::TROPHY;
    default:
      return take_type::NONE;
  }
}

bool reward_mgr::reward_get_after_take(int32_t in_type) const {
  switch (get_take_type(in_type)) {
    case take_type::GOODS:
      return ns_goods::goods_connect_mgr::instance().goods_get();
    case take_type::RESERVE:
      return reward_connect_mgr::instance().reserve_get();
    case take_type::HERO:
      return call(links().hero_get);
    case take_type::TROPHY:
      return call(links().trophy_get);
    default:
      return false;
  }
}

// The results of the single refetches are dropped, so true only means that there was something to
// go through. Types are not merged: two goods types cause two goods refetches.
bool reward_mgr::reward_get_after_take(const std::vector<int32_t>* in_types) const {
  if (!in_types || in_types->empty()) return false;
  for (int32_t type : *in_types) reward_get_after_take(type);
  return true;
}

// Returns the same object, not a copy, when there is nothing to translate, so callers must not
// count on a fresh one.
std::shared_ptr<reward_full_data> reward_mgr::make_reward_result_data(
    const std::shared_ptr<reward_full_data>& in_full) const {
  if (!in_full) return nullptr;
  const int32_t made = boxed_index(in_full->additional_data());
  const int32_t type = in_full->type();
  if ((type == reward_enum::EQUIPMENT_HIDDEN || type == reward_enum::EQUIPMENT_HIDDEN_RANDOM) && made >= 0 &&
      links().equipment_hidden_index_of_item) {
    // If item 12 belongs to hidden row 3, the result is EQUIPMENT_HIDDEN with index 3 and value 1,
    // and 12 stays in the additional data. A negative row leaves the reward as it was.
    const int32_t hidden = links().equipment_hidden_index_of_item(made);
    if (hidden >= 0) return std::make_shared<reward_full_data>(reward_enum::EQUIPMENT_HIDDEN, hidden, 1, std::any(made));
  }
  // The drawn trophy's number sits in the additional data; a 7 becomes TROPHY with index 7,
  // provided that trophy exists.
  if (type == reward_enum::TROPHY_RANDOM && made >= 0 && links().trophy_exists && links().trophy_exists(made))
    return std::make_shared<reward_full_data>(reward_enum::TROPHY, made, 1, std::any());
  return in_full;
}

bool reward_mgr::is_collection_flag(const reward_data* in_data) {
  return in_data && in_data->type() == reward_enum::COLLECTION &&
         in_data->index() == ns_collection::collection_enum::FLAG;
}

// Not simply the opposite of the flag test: both give false for null.
bool reward_mgr::is_enable_show_overview(const reward_data* in_data) {
  return in_data && !is_collection_flag(in_data);
}

bool reward_mgr::is_map_appear_reward_without_flag(int32_t in_type) {
  return in_type == reward_enum::REWARD_BOX || in_type == reward_enum::REWARD_BOX_KEY ||
         in_type == reward_enum::STORY_NOTE || in_type == reward_enum::TROPHY_RANDOM ||
         in_type == reward_enum::OBJ_MAKE;
}

bool reward_mgr::show_gacha(int32_t in_stage_index) const {
  return in_stage_index >= 0 && show_popup(popup_index::REWARD_GACHA, {in_stage_index});
}

bool reward_mgr::show_take_result_popup(const std::shared_ptr<reward_data_list>& in_list, bool in_is_mail) const {
  // Nothing taken and nothing sent to the mailbox: a bare panel would only ask to be closed.
  if (!in_list || (in_list->count() == 0 && !in_is_mail)) return false;
  // A single row is checked for validity on this path and can be refused, while longer lists are
  // passed on without such a check.
  if (in_list->count() == 1) return show_take_result_popup(in_list->get_item(0), in_is_mail);
  return show_popup(popup_index::REWARD_TAKE_RESULT, {in_list, in_is_mail});
}

bool reward_mgr::show_take_result_popup(const reward_data_ptr& in_data, bool in_is_mail) const {
  if (!in_data || !in_data->is_valid()) return false;
  // The box holds the shared pointer itself, so a reader has to cast to exactly that pointer type.
  return show_popup(popup_index::REWARD_TAKE_RESULT_SINGLE, {in_data, in_is_mail});
}

}  // namespace ns_reward
