/*
 * Builds a team's soldier list from its store and orders it for the screens. The list is sorted in
 * place, and each sort type only supplies a first key; level (high to low) and then kind (low to
 * high) settle what that key leaves equal. A sort type without a case keeps the order the list
 * came in.
 */
#include "heroes/soldier_sort.h"

#include <algorithm>
#include <functional>

#include "frame/scene_mgr.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "ui/sort_enum.h"

namespace ns_unit::soldier {

namespace {

using ptr = std::shared_ptr<soldier_info>;
// The first key: negative when a goes first, positive when b does, 0 to go on.
using first_key = std::function<int(const soldier_info&, const soldier_info&)>;

// True goes before false: (true, false) gives -1, and equal flags give 0 so that the next key
// decides.
int by_flag(bool in_a, bool in_b) { return in_a == in_b ? 0 : (in_a ? -1 : 1); }

void sort_by(util_sort::soldier_list& io_list, const first_key& in_key) {
  // std::sort is not stable, so two soldiers equal in first key, level and kind may end up in
  // either order.
  std::sort(io_list.begin(), io_list.end(), [&in_key](const ptr& a, const ptr& b) {
    // Two empty entries compare false both ways, as std::sort requires of equal elements, and
    // nothing below dereferences a null.
    if (!a || !b) return !a && b;  // empty entries first
    if (in_key) {
      if (const int first = in_key(*a, *b)) return first < 0;
    }
    if (a->lv() != b->lv()) return a->lv() > b->lv();
    return a->soldier_index() < b->soldier_index();
  });
}

// A kind without a table row counts as not special.
bool is_special(const soldier_info& in_soldier) {
  const auto row = local_data::instance().get_data_using_index(in_soldier.soldier_index());
  return row && row->type() == soldier_enum::SPECIAL;
}

bool has_row(const soldier_info& in_soldier) {
  return local_data::instance().get_data_using_index(in_soldier.soldier_index()) != nullptr;
}

}  // namespace

std::unique_ptr<util_sort::soldier_list> util_sort::make_list_using_info(int32_t in_sort_type, int32_t in_team) const {
  const soldier_info_mgr& store = soldier_info_mgr::get_info_mgr(static_cast<ns_team::team_enum::team_type>(in_team));
  // Callers must test the result, because an empty store gives null rather than an empty list.
  if (store.count() == 0) return nullptr;
  auto out = std::make_unique<soldier_list>();
  for (int32_t key : store.index_list()) out->push_back(store.get_item(key));
  // The returned pointer can be dropped: it is the list that out already owns.
  sort(out.get(), in_sort_type, in_team);
  return out;
}

util_sort::soldier_list* util_sort::sort(soldier_list* io_list, int32_t in_sort_type, int32_t in_team) const {
  if (!io_list || io_list->empty()) return nullptr;
  switch (in_sort_type) {
    case ns_sort::sort_enum::PARTY: {
      const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
      // Without a scene manager the scene is -1, and the slots are asked about that scene.
      const int32_t scene = scenes ? scenes->current_battle_scene_index_for_party() : -1;
      const ns_soldier_equip::soldier_equip_info_mgr& slots = ns_soldier_equip::soldier_equip_info_mgr::get_info_mgr(in_team);
      sort_by(*io_list, [&](const soldier_info& a, const soldier_info& b) {
        return by_flag(slots.is_equipped(scene, a.inventory_index()), slots.is_equipped(scene, b.inventory_index()));
      });
      return io_list;
    }
    case ns_sort::sort_enum::LV:
      // The null key becomes an empty std::function, which sort_by skips, leaving level and then
      // kind.
      sort_by(*io_list, nullptr);
      return io_list;
    case ns_sort::sort_enum::TYPE:
      sort_by(*io_list, [](const soldier_info& a, const soldier_info& b) {
        // The flags are negated, so soldiers whose kind has no row come first, ahead even of
        // SPECIAL ones.
        if (const int missing = by_flag(!has_row(a), !has_row(b))) return missing;
        return by_flag(is_special(a), is_special(b));
      });
      return io_list;
    default:
      return io_list;
  }
}

}  // namespace ns_unit::soldier
