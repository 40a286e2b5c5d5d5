/*
 * Keeps hero rules in nested maps: a hero id leads to a set of actions, and an action to an
 * ordered list of types. A new set takes its starting types from tactics_mgr, and cloning copies
 * the values list by list, so source and copy can change separately. Bad orders and absent actions
 * give 0, NONE or null rather than an error.
 */
#include "abilities/tactics_info.h"

#include <algorithm>

#include "abilities/tactics_mgr.h"

namespace ns_tactics {

void tactics_info::init(int in_default_type) { items_.assign(tactics_enum::ORDER_COUNT, in_default_type); }

int tactics_info::set_order(int in_order, int in_type) {
  if (in_order < 0 || in_order >= count()) return 0;
  items_[static_cast<size_t>(in_order)] = in_type;
  return 1;
}

int tactics_info::get_type(int in_order) const {
  if (in_order < 0 || in_order >= count()) return tactics_enum::type::NONE;
  return items_[static_cast<size_t>(in_order)];
}

int tactics_info::clone(const tactics_info* in_source) {
  if (!in_source || items_.empty()) return 0;
  // The loop runs over this list's own length, so a shorter source fills the remaining orders with
  // NONE.
  for (int order = 0; order < count(); ++order) items_[static_cast<size_t>(order)] = in_source->get_type(order);
  return 1;
}

bool tactics_info::is_empty() const {
  return std::all_of(items_.begin(), items_.end(), [](int t) { return t == tactics_enum::type::NONE; });
}

tactics_all_info::tactics_all_info() {
  for (int action = tactics_enum::ATTACK; action <= tactics_enum::MOVE_DEFENSE; ++action) {
    auto info = std::make_shared<tactics_info>();
    info->init(tactics_mgr::instance().get_default_type(action));
    items_.add(static_cast<tactics_enum::action>(action), std::move(info));
  }
}

tactics_info* tactics_all_info::get_item(int in_action) const {
  const auto* info = items_.find_item(static_cast<tactics_enum::action>(in_action));
  return info ? info->get() : nullptr;
}

int tactics_all_info::clone(const tactics_all_info* in_source) {
  if (!in_source || items_.count() == 0) return 0;
  // The key comes from this map's own index list, so only the source's lookup needs a null test.
  for (tactics_enum::action action : items_.index_list())
    if (const tactics_info* source = in_source->get_item(action)) get_item(action)->clone(source);
  return 1;
}

tactics_all_info* tactics_dungeon_info::get_item(int in_hero, bool in_is_add) {
  if (const auto* info = items_.find_item(in_hero)) return info->get();
  return in_is_add ? add_item(in_hero) : nullptr;
}

tactics_all_info* tactics_dungeon_info::add_item(int in_hero) {
  auto info = std::make_shared<tactics_all_info>();
  // The raw pointer is taken before the move, because info is null afterwards.
  tactics_all_info* out = info.get();
  items_.add(in_hero, std::move(info));
  return out;
}

}  // namespace ns_tactics
