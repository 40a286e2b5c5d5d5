/*
 * Keeps the ability entries in force for one owner, at most one per ability index, and answers
 * queries about them. refresh_ability reads the table row's effect type and picks the kind of
 * entry: full numbers, a stat value shared among makers, or a flag. The getters check that kind
 * again before they read. All containers share one array of counts per index, so every path that
 * adds or drops an entry must adjust it exactly once. init must run before anything can be stored.
 */
#include "abilities/ability_container.h"

#include <array>

#include "abilities/ability_links.h"
#include "abilities/ability_mgr.h"

namespace ns_ability {

namespace {

using kind = ability_container_data::kind;
using effect = ability_enum::effect_type;

// Both hooks are required because callers invoke unit_team and unit_id straight after this check,
// and calling an empty hook would fail.
bool unit_known(const ns_unit::unit* in_unit) {
  const ability_links& links = ability_links::instance();
  return in_unit != nullptr && links.unit_team != nullptr && links.unit_id != nullptr;
}

// How many containers hold an entry of each index; indexes past the table
// count as held everywhere.
constexpr size_t COUNTED_INDEXES = 1024;
// The array needs no destructor, so containers destroyed at program exit can still count down. The
// counts are plain integers without a lock: containers must be changed from one thread at a time.
std::array<int32_t, COUNTED_INDEXES>& held_counts() {
  static std::array<int32_t, COUNTED_INDEXES> counts{};
  return counts;
}
// A negative index becomes a huge unsigned number in the cast, so the one comparison turns away -1
// as well as 1024.
void count_held(int32_t in_index, int32_t in_change) {
  if (static_cast<size_t>(in_index) < COUNTED_INDEXES) held_counts()[static_cast<size_t>(in_index)] += in_change;
}

// The effect type of the index's table row; NONE without a row.
effect effect_of(int32_t in_index) {
  const ability_data* row = ability_mgr::find_data(in_index);
  return row != nullptr ? row->effect_type() : effect::NONE;
}

}  // namespace

// Without this the shared counts would keep the entries of a dead container, and is_held_anywhere
// would stay true for them.
ability_container::~ability_container() { forget_held(); }

// Calling it again discards the earlier entries, which must leave the shared counts before their
// table is replaced.
bool ability_container::init() {
  forget_held();
  items_ = std::make_unique<data_struct<int32_t, entry_ptr>>();
  return true;
}

// Empties the table but keeps it, so entries can be added again at once; false before init or
// after dispose.
bool ability_container::reset() {
  if (!items_) return false;
  forget_held();
  items_->reset();
  return true;
}

// A second call does nothing, since forget_held returns early without a table. Later adds fail
// until init runs again.
void ability_container::dispose() {
  forget_held();
  items_.reset();
}

// Only lowers the counts and leaves the entries in place. The caller must clear or replace the
// table right after: with the entries still there, a second call would subtract them twice.
void ability_container::forget_held() {
  if (!items_) return;
  for (const int32_t index : items_->index_list()) count_held(index, -1);
}

// False is the firm answer: no container holds the index. True may just mean that the index is
// outside 0 to 1023 and is not counted.
bool ability_container::is_held_anywhere(int32_t in_index) {
  return static_cast<size_t>(in_index) >= COUNTED_INDEXES || held_counts()[static_cast<size_t>(in_index)] > 0;
}

// Replaces the content, whereas copy adds to it. The reset comes first, so an empty or null source
// leaves this container empty and returns false, and in_src must be a different container. Each
// entry is copied as its concrete type, so later merges here do not reach the source's entries.
bool ability_container::clone(const ability_container* in_src) {
  reset();
  if (in_src == nullptr || !in_src->items_ || in_src->items_->count() == 0 || !items_) return false;
  for (int32_t index : in_src->items_->index_list()) {
    const entry_ptr entry = in_src->items_->get_item(index);
    switch (entry->get_kind()) {
      case kind::BOOL:
        add_item(index, std::make_shared<ability_container_data_bool>(
                            static_cast<const ability_container_data_bool&>(*entry)));
        break;
      case kind::NORMAL:
        add_item(index, std::make_shared<ability_container_data_normal>(
                            static_cast<const ability_container_data_normal&>(*entry)));
        break;
      case kind::STAT:
        add_item(index, std::make_shared<ability_container_data_stat>(
                            static_cast<const ability_container_data_stat&>(*entry)));
        break;
    }
  }
  return true;
}

// Brings one foreign entry in beside what is already held. Stat shares go into the held entry, or
// a copy is added if there is none; full numbers take the same merging path as a fresh ability; a
// flag is made anew with the source's maker.
void ability_container::copy_entry(int32_t in_index, const ability_container_data& in_entry) {
  switch (in_entry.get_kind()) {
    case kind::STAT: {
      const auto& src = static_cast<const ability_container_data_stat&>(in_entry);
      if (auto* held = get_entry<ability_container_data_stat>(in_index, kind::STAT)) {
        held->copy(src);
        // This branch changes the held entry without going through add_item, which otherwise
        // reports the makers.
        note_makers(src);
      } else {
        add_item(in_index, std::make_shared<ability_container_data_stat>(src));
      }
      break;
    }
    case kind::BOOL:
      add_item(in_index, std::make_shared<ability_container_data_bool>(in_entry.maker_team(),
                                                                       in_entry.maker_unit_id(), true));
      break;
    case kind::NORMAL: {
      const auto& src = static_cast<const ability_container_data_normal&>(in_entry);
      if (src.data() != nullptr) init_item_using_data(src.maker_team(), src.maker_unit_id(), src.data());
      break;
    }
  }
}

// A null unit list copies every entry; a list limits the copy to entries whose maker is in it, so
// an empty list copies none. True means the source had entries, not that any passed the filter.
bool ability_container::copy(const ability_container* in_src, const unit_list* in_target_unit_list) {
  if (in_src == nullptr || !in_src->items_ || in_src->items_->count() == 0) return false;
  for (int32_t index : in_src->items_->index_list()) {
    const entry_ptr entry = in_src->items_->get_item(index);
    if (index == ability_enum::NONE || !entry) continue;
    if (in_target_unit_list != nullptr && !is_exist_item(entry.get(), in_target_unit_list)) continue;
    copy_entry(index, *entry);
  }
  return true;
}

// Matches makers by team and id, since entries store no unit pointer. The unit_exists hook is
// optional: while it is unset, each known unit in the list counts as existing.
bool ability_container::is_unit_in(team_type in_team, int32_t in_unit_id, const unit_list& in_unit_list) {
  const ability_links& links = ability_links::instance();
  for (const ns_unit::unit* unit : in_unit_list) {
    if (!unit_known(unit) || (links.unit_exists != nullptr && !links.unit_exists(unit))) continue;
    if (links.unit_team(unit) == in_team && links.unit_id(unit) == in_unit_id) return true;
  }
  return false;
}

bool ability_container::is_exist_item(const ability_container_data* in_item, const unit_list* in_unit_list) const {
  if (in_item == nullptr || in_unit_list == nullptr || in_unit_list->empty()) return false;
  return is_unit_in(in_item->maker_team(), in_item->maker_unit_id(), *in_unit_list);
}

bool ability_container::refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff,
                                        buff_type in_buff_type, const ns_unit::unit* in_unit) {
  if (in_data == nullptr || !unit_known(in_unit)) return false;
  const ability_links& links = ability_links::instance();
  return refresh_ability(in_data, in_is_enable_global_buff, in_buff_type, links.unit_team(in_unit),
                         links.unit_id(in_unit));
}

bool ability_container::refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff,
                                        buff_type in_buff_type, team_type in_maker_team, int32_t in_maker_unit_id) {
  if (in_data == nullptr) return false;
  const auto row = ability_mgr::get_data(in_data->index());
  if (!row) return false;
  // Team-wide abilities enter only the team-buff containers, which pass true.
  if (!in_is_enable_global_buff && row->is_global_buff()) return false;
  // The kind chosen here has to agree with the getters: get_checked_data, for instance, answers
  // only for indexes whose row says PROB.
  switch (row->effect_type()) {
    case effect::PROB:
      return init_item_using_data(in_maker_team, in_maker_unit_id, in_data);
    case effect::STAT_CHANGE:
      return init_item_using_stat(in_buff_type, in_maker_team, in_maker_unit_id, in_data);
    case effect::ETC:
      return init_item_using_etc(in_maker_team, in_maker_unit_id, in_data);
    default:
      return false;
  }
}

// An index that already has full numbers is merged into, and the result is then that of merge;
// otherwise a new entry is made.
bool ability_container::init_item_using_data(team_type in_team, int32_t in_unit_id, const ability_stat_data* in_data) {
  if (in_data == nullptr || !items_) return false;
  if (ability_container_data_normal* held = get_normal(in_data->index())) {
    note_maker(in_team, in_unit_id);
    return held->merge(in_team, in_unit_id, *in_data);
  }
  return add_item(in_data->index(), std::make_shared<ability_container_data_normal>(in_team, in_unit_id, *in_data));
}

bool ability_container::init_item_using_stat(buff_type in_buff_type, team_type in_team, int32_t in_unit_id,
                                             const ability_stat_data* in_data) {
  if (in_data == nullptr || !items_) return false;
  // Only this computed value is stored, not the numbers behind it, so get_ability_stat_data
  // returns null for a stat ability.
  const float value = get_stat_value_using_data(*in_data);
  if (auto* held = get_entry<ability_container_data_stat>(in_data->index(), kind::STAT)) {
    held->add_item(in_buff_type, in_team, in_unit_id, value);
    note_maker(in_team, in_unit_id);
    return true;
  }
  return add_item(in_data->index(),
                  std::make_shared<ability_container_data_stat>(in_buff_type, in_team, in_unit_id, value));
}

// Later makers are refused and not remembered. When the flag is removed, they have to apply their
// ability again to bring it back.
bool ability_container::init_item_using_etc(team_type in_team, int32_t in_unit_id, const ability_stat_data* in_data) {
  // The first maker keeps the flag.
  if (in_data == nullptr || !items_ || items_->has_item(in_data->index())) return false;
  return add_item(in_data->index(), std::make_shared<ability_container_data_bool>(in_team, in_unit_id, true));
}

bool ability_container::add_item(int32_t in_index, entry_ptr in_item) {
  if (in_index == ability_enum::NONE || !in_item || !items_) return false;
  // Taken before in_item is moved from and left empty; after a successful add the table keeps the
  // entry alive for note_makers.
  const ability_container_data& entry = *in_item;
  // Must be asked before the add. Storing index 7 twice in one container then raises its count to
  // 1, not 2, and a single removal brings it back to 0.
  const bool is_new = !items_->has_item(in_index);
  if (items_->add(in_index, std::move(in_item)) != 1) return false;
  if (is_new) count_held(in_index, 1);
  note_makers(entry);
  return true;
}

// Replays the makers of the entries already held, so the listener misses none that came before it.
// The same maker can be reported several times.
void ability_container::set_maker_note(maker_note in_note) {
  maker_note_ = std::move(in_note);
  if (!items_) return;
  for (const int32_t index : items_->index_list())
    if (const entry_ptr& entry = items_->get_item(index)) note_makers(*entry);
}

// Removals are not reported: a listener learns who has contributed, not who still does.
void ability_container::note_maker(team_type in_team, int32_t in_unit_id) const {
  if (maker_note_) maker_note_(in_team, in_unit_id);
}

// A stat entry holds one share per maker; the other kinds one maker.
void ability_container::note_makers(const ability_container_data& in_entry) const {
  if (!maker_note_) return;
  if (in_entry.get_kind() != kind::STAT) {
    note_maker(in_entry.maker_team(), in_entry.maker_unit_id());
    return;
  }
  const auto& stat = static_cast<const ability_container_data_stat&>(in_entry);
  for (int i = 0; i < stat.count(); ++i)
    if (const ability_container_data_stat_item* item = stat.get_item(i))
      note_maker(item->maker_team(), item->maker_unit_id());
}

// The unit has to be known even for a forced removal; to force without a unit, use the overload
// that takes team and id.
bool ability_container::remove_item(int32_t in_index, const ns_unit::unit* in_maker_unit, bool in_is_force) {
  if (!unit_known(in_maker_unit)) return false;
  const ability_links& links = ability_links::instance();
  return remove_item(in_index, links.unit_team(in_maker_unit), links.unit_id(in_maker_unit), in_is_force);
}

// For a stat entry only the named maker's share goes. With two makers, the first removal leaves
// one share and returns true with the entry kept; the second empties it, and the entry and its
// count go too. Force skips the maker check but still removes just the named share.
bool ability_container::remove_item(int32_t in_index, team_type in_maker_team, int32_t in_maker_unit_id,
                                    bool in_is_force) {
  ability_container_data* entry = get_item(in_index);
  if (entry == nullptr) return false;
  if (!in_is_force && !entry->is_proper_maker(in_maker_team, in_maker_unit_id)) return false;
  if (entry->get_kind() == kind::STAT) {
    auto* stat = static_cast<ability_container_data_stat*>(entry);
    if (!stat->remove_item(in_maker_team, in_maker_unit_id)) return false;
    if (stat->count() > 0) return true;
  }
  if (items_->remove(in_index) != 1) return false;
  count_held(in_index, -1);
  return true;
}

// The unit is only tested for null. The result is true whether or not a revival entry was there.
bool ability_container::reset_after_revival(const ns_unit::unit* in_unit) {
  if (in_unit == nullptr) return false;
  // Forced: whoever made it, so the direct revival happens once.
  remove_item(ability_enum::REVIVAL_DIRECT, ns_team::team_enum::NONE, -1, true);
  return true;
}

// The pointer is borrowed from the table: use it at once and do not keep it past a removal, reset
// or replacement of that index.
ability_container_data* ability_container::get_item(int32_t in_index) const {
  if (in_index == ability_enum::NONE || !items_) return nullptr;
  const entry_ptr* found = items_->find_item(in_index);
  return found != nullptr ? found->get() : nullptr;
}

// The kind test is what makes the cast valid. An entry of another kind reads as absent, so a
// getter called for the wrong sort of ability gets null.
template <class Entry>
Entry* ability_container::get_entry(int32_t in_index, kind in_kind) const {
  ability_container_data* entry = get_item(in_index);
  return entry != nullptr && entry->get_kind() == in_kind ? static_cast<Entry*>(entry) : nullptr;
}

ability_container_data_normal* ability_container::get_normal(int32_t in_index) const {
  return get_entry<ability_container_data_normal>(in_index, kind::NORMAL);
}

const ability_stat_data* ability_container::get_ability_stat_data(int32_t in_index) const {
  const ability_container_data_normal* entry = get_normal(in_index);
  return entry ? entry->data() : nullptr;
}

float ability_container::get_stat_value(int32_t in_index) const {
  const auto* entry = get_entry<ability_container_data_stat>(in_index, kind::STAT);
  return entry ? entry->value() : 0.0f;
}

bool ability_container::get_bool_value(int32_t in_index) const {
  const auto* entry = get_entry<ability_container_data_bool>(in_index, kind::BOOL);
  return entry != nullptr && entry->is_ok();
}

const ability_stat_data* ability_container::get_checked_data(int32_t in_index, bool in_is_check_enable) const {
  // The unit's own entry first: target searches ask this of every candidate,
  // and most hold none.
  const ability_stat_data* data = get_ability_stat_data(in_index);
  // A missing table row gives NONE and therefore null here, even if an entry is held.
  if (data == nullptr || effect_of(in_index) != effect::PROB) return nullptr;
  if (in_is_check_enable && !data->is_enable_use(-1.0f, false)) return nullptr;
  return data;
}

// For stat abilities this is the entry's combined value, and in_is_check_enable has no effect on
// it. Flags give 0.
float ability_container::get_ratio(int32_t in_index, bool in_is_check_enable) const {
  if (in_index == ability_enum::NONE) return 0.0f;
  if (effect_of(in_index) == effect::STAT_CHANGE) return get_stat_value(in_index);
  const ability_stat_data* data = get_checked_data(in_index, in_is_check_enable);
  return data ? data->ratio() : 0.0f;
}

float ability_container::get_duration(int32_t in_index, bool in_is_check_enable) const {
  const ability_stat_data* data = get_checked_data(in_index, in_is_check_enable);
  return data ? data->duration() : 0.0f;
}

// Passes false, as the range getters do: the stored number is returned even while is_enable_use
// would refuse the ability.
float ability_container::get_prob(int32_t in_index) const {
  const ability_stat_data* data = get_checked_data(in_index, false);
  return data ? data->probability() : 0.0f;
}

float ability_container::get_range(int32_t in_index) const {
  const ability_stat_data* data = get_checked_data(in_index, false);
  return data ? data->range() : 0.0f;
}

// A result of 0 can mean no entry or a stored 0; get_ability_stat_data tells the two apart.
float ability_container::get_range_circle(int32_t in_index) const {
  const ability_stat_data* data = get_checked_data(in_index, false);
  return data ? data->range_circle() : 0.0f;
}

}  // namespace ns_ability
