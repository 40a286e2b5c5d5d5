/*
 * Holds one stat: an origin value, the current value computed from it, and two buff lists, one of
 * ratios and one of flat amounts. New buffs enter through push, which refuses or appends them, and
 * the public callers then run calc_value to bring the current value up to date. Results are stored
 * through check_exception, which applies the limits. The item also keeps its owner's total of
 * infinity buffs in step, so code that changes a list must call recount_infinity afterwards.
 */
#include "units/stat_item_abstract.h"

#include <algorithm>

#include "units/stat_round.h"

namespace ns_unit {

namespace {

constexpr int32_t kInfinity = ns_buff::buff_enum::ID_TYPE_INFINITY;
constexpr int32_t kRevise = ns_buff::buff_enum::ID_TYPE_INFINITY_REVISE;

// Permanent ids may repeat within a list and survive reset_buff when global buffs are excepted;
// other ids stand at most once per list when added through push.
bool is_permanent(int32_t in_id) { return in_id == kInfinity || in_id == kRevise; }

float sum_if(const stat_item_abstract::buff_list_type& in_list, auto in_pred) {
  float total = 0.0f;
  for (const unit_stat_buff_info& b : in_list) {
    if (in_pred(b)) total += b.ratio();
  }
  return total;
}

// The first entry with the id, or with the ratio.
template <typename List>
auto find_id(List& in_list, int32_t in_id) {
  return std::find_if(in_list.begin(), in_list.end(), [in_id](const unit_stat_buff_info& b) { return b.id() == in_id; });
}
template <typename List>
auto find_ratio(List& in_list, float in_ratio) {
  return std::find_if(in_list.begin(), in_list.end(),
                      [in_ratio](const unit_stat_buff_info& b) { return b.ratio() == in_ratio; });
}

}  // namespace

stat_item_abstract::stat_item_abstract(stat_enum::index in_index, float in_min, float in_max)
    : stat_index_(in_index), min_value_(in_min), max_value_(in_max) {
  init();
}

void stat_item_abstract::init() {
  *value_ = origin_value_ = origin_buff_value_ = origin_buff_ratio_ = 0.0f;
  buff_list_.clear();
  buff_value_list_.clear();
  // Runs after the lists are emptied, so the owner's total drops by what this item held.
  recount_infinity();
}

void stat_item_abstract::recount_infinity() {
  const auto is_infinity = [](const unit_stat_buff_info& b) { return b.id() == kInfinity; };
  const auto count = static_cast<int32_t>(std::count_if(buff_list_.begin(), buff_list_.end(), is_infinity) +
                                          std::count_if(buff_value_list_.begin(), buff_value_list_.end(), is_infinity));
  // Only the difference is added, because the owner's total also covers other items: if this item
  // goes from 2 to 1, a total of 5 becomes 4. infinity_count_ must still hold the old count here.
  if (owner_infinity_count_ != nullptr) *owner_infinity_count_ += count - infinity_count_;
  infinity_count_ = count;
}

int stat_item_abstract::reset() {
  init();
  return 1;
}

float stat_item_abstract::value_int() const { return convert_to_int(*value_); }
float stat_item_abstract::origin_value_int() const { return convert_to_int(origin_value_); }
float stat_item_abstract::convert_to_int(float in_value) { return round_half_even(in_value); }

// Overwrites the current value with the bare origin value. Buffs in the lists don't show in it
// again until calc_value runs.
void stat_item_abstract::set_origin_value(float in_value) {
  origin_value_ = check_exception(in_value);
  *value_ = origin_value_;
}

// Limits apply to positive values only, and a limit of zero or less is no limit. With limits 10
// and 100, 5 becomes 10 and 250 becomes 100, while 0 and -3 pass unchanged.
float stat_item_abstract::check_exception(float in_value) const {
  if (in_value <= 0.0f) return in_value;
  if (min_value_ > 0.0f && in_value < min_value_) return min_value_;
  if (max_value_ > 0.0f && in_value > max_value_) return max_value_;
  return in_value;
}

float stat_item_abstract::store_value(float in_result) {
  *value_ = check_exception(in_result);
  return *value_;
}

float stat_item_abstract::store_origin_value(float in_result) {
  origin_value_ = check_exception(in_result);
  *value_ = origin_value_;
  // The current value starts from the new origin value, and the buffs are then worked in; the
  // result of that calculation is returned.
  return calc_value();
}

void stat_item_abstract::buff_origin_value(float in_amount) {
  store_origin_buff_value(in_amount);
  calc_origin_value();
}

bool stat_item_abstract::push(buff_list_type& io_list, float in_ratio, int32_t in_id, stat_enum::buff_type in_buff_type,
                              ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id) {
  // A second buff with id 7 in the same list is refused, not merged. The check covers this list
  // alone, so id 7 may stand in both the ratio list and the value list.
  if (in_ratio == 0.0f || in_id < 0 || is_exist_buff(in_id, io_list)) return false;
  io_list.emplace_back(in_id, in_ratio, in_buff_type, in_maker_team, in_maker_unit_id);
  if (in_id == kInfinity) {
    // The count is updated before the maker is reported, so a callback that reads the owner's
    // total sees the new buff in it. Revise buffs are not counted or reported.
    recount_infinity();
    if (owner_note_ != nullptr && *owner_note_) (*owner_note_)(in_maker_team, in_maker_unit_id);
  }
  return true;
}

int stat_item_abstract::buff(float in_ratio, int32_t in_id, stat_enum::buff_type in_buff_type,
                             ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id) {
  if (!push(buff_list_, in_ratio, in_id, in_buff_type, in_maker_team, in_maker_unit_id)) return 0;
  calc_value();
  return 1;
}

int stat_item_abstract::buff_value(float in_value, int32_t in_id, stat_enum::buff_type in_buff_type,
                                   ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id) {
  if (!push(buff_value_list_, in_value, in_id, in_buff_type, in_maker_team, in_maker_unit_id)) return 0;
  calc_value();
  return 1;
}

bool stat_item_abstract::is_exist_buff(int32_t in_id, const buff_list_type& in_list) const {
  // Permanent ids answer false even when present, which is what lets push stack them. False
  // therefore does not prove that such a buff is absent.
  if (is_permanent(in_id) || in_id < 0) return false;
  return find_id(in_list, in_id) != in_list.end();
}

// Takes the first entry with the id from the ratio list only and leaves the current value as it
// was; restore adds the recalculation.
int stat_item_abstract::remove_buff(int32_t in_id) {
  const auto it = find_id(buff_list_, in_id);
  if (it == buff_list_.end()) return 0;
  buff_list_.erase(it);
  recount_infinity();
  return 1;
}

int stat_item_abstract::restore(int32_t in_id) {
  if (remove_buff(in_id) == 0) return 0;
  calc_value();
  return 1;
}

int stat_item_abstract::restore_using_ratio(float in_ratio) {
  if (in_ratio == 0.0f) return 0;
  // The matched entry itself: the permanent ids repeat, so the first entry
  // with its id may be another buff.
  const auto it = find_ratio(buff_list_, in_ratio);
  // The match is an exact float comparison, so the caller must pass the very ratio it added; one
  // computed another way may differ in the last bit and remove nothing.
  if (it == buff_list_.end()) return 0;
  buff_list_.erase(it);
  recount_infinity();
  calc_value();
  return 1;
}

// Searches the ratio list, not the value list. When several buffs share the ratio, the earliest
// one's id is returned.
int32_t stat_item_abstract::get_id_using_value(float in_ratio) const {
  const auto it = find_ratio(buff_list_, in_ratio);
  return it == buff_list_.end() ? -1 : it->id();
}

float stat_item_abstract::get_buff_ratio(int32_t in_id) const {
  // Sums instead of stopping at the first match because permanent ids repeat: two infinity buffs
  // of 0.25 and 0.5 give 0.75.
  return sum_if(buff_list_, [in_id](const unit_stat_buff_info& b) { return b.id() == in_id; });
}

float stat_item_abstract::get_buff_value(int32_t in_id) const {
  return sum_if(buff_value_list_, [in_id](const unit_stat_buff_info& b) { return b.id() == in_id; });
}

float stat_item_abstract::get_total_value(const buff_list_type& in_list) {
  return sum_if(in_list, [](const unit_stat_buff_info& b) { return b.id() != kRevise; });
}

float stat_item_abstract::revise_buff_ratio() const { return get_buff_ratio(kRevise); }

stat_item_abstract::buff_terms stat_item_abstract::terms() const {
  buff_terms t;
  // Revise ratios are kept apart from the ordinary sum: entries of 0.25, 0.5 and a revise of 0.125
  // give ratio 0.75 and revise 0.125.
  for (const unit_stat_buff_info& b : buff_list_) (b.id() == kRevise ? t.revise : t.ratio) += b.ratio();
  for (const unit_stat_buff_info& b : buff_value_list_) {
    if (b.id() != kRevise) t.value += b.ratio();
  }
  return t;
}

float stat_item_abstract::get_total_buff_using_value(stat_enum::buff_type in_buff_type) const {
  // BUFF_NONE asks for the total over all buff types, without the revise entries.
  if (in_buff_type == stat_enum::BUFF_NONE) return get_total_value(buff_value_list_);
  return sum_if(buff_value_list_, [in_buff_type](const unit_stat_buff_info& b) { return b.buff_type() == in_buff_type; });
}

int stat_item_abstract::reset_buff(bool in_is_except_global_buff, bool in_is_calc_value) {
  for (buff_list_type* list : {&buff_list_, &buff_value_list_}) {
    if (in_is_except_global_buff) {
      std::erase_if(*list, [](const unit_stat_buff_info& b) { return !is_permanent(b.id()); });
    } else {
      list->clear();
    }
  }
  recount_infinity();
  // When the caller skips this, the current value still includes the removed buffs until the next
  // calc_value.
  if (in_is_calc_value) calc_value();
  return 1;
}

bool stat_item_abstract::remove_buff_infinity(ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id) {
  // The cached count spares the search through both lists when there is nothing to find.
  if (infinity_count_ == 0) return false;
  const auto matches = [&](const unit_stat_buff_info& b) {
    // NONE for the team and a negative unit id each match any maker: NONE with unit 12 removes the
    // infinity buffs unit 12 made, whatever its team. Revise buffs stay.
    return b.id() == kInfinity && (in_maker_team == ns_team::team_enum::NONE || b.maker_team() == in_maker_team) &&
           (in_maker_unit_id < 0 || b.maker_unit_id() == in_maker_unit_id);
  };
  const size_t removed = std::erase_if(buff_list_, matches) + std::erase_if(buff_value_list_, matches);
  if (removed == 0) return false;
  recount_infinity();
  // The current value is not recalculated here; true tells the caller that the lists changed.
  return true;
}

int stat_item_abstract::buff_origin_ratio(float in_ratio) {
  if (in_ratio == 0.0f) return 0;
  // Replaces the earlier ratio instead of adding to it: 0.1 followed by 0.2 leaves 0.2. As zero is
  // turned away above, this call can't clear the ratio.
  origin_buff_ratio_ = in_ratio;
  calc_origin_value();
  return 1;
}

void stat_item_abstract::add_buff_origin_value(float in_amount) {
  // Stores the amount without recalculating, unlike buff_origin_value; zero leaves the stored
  // amount alone.
  if (in_amount != 0.0f) origin_buff_value_ = in_amount;
}

void stat_item_abstract::add_buff_origin_ratio(float in_ratio) {
  if (in_ratio != 0.0f) origin_buff_ratio_ = in_ratio;
}

int stat_item_abstract::clone(const stat_item_abstract* in_src) {
  if (in_src == nullptr) return 0;
  *value_ = *in_src->value_;
  origin_value_ = in_src->origin_value_;
  clone_buff_list(in_src->buff_list_, buff_list_);
  clone_buff_list(in_src->buff_value_list_, buff_value_list_);
  // The copied entries bypassed push, so the owner's count and the report of makers have to be
  // caught up here, in the same order as in push.
  recount_infinity();
  note_infinity_makers();
  return 1;
}

void stat_item_abstract::note_infinity_makers() const {
  if (owner_note_ == nullptr || !*owner_note_ || infinity_count_ == 0) return;
  // Reports once per entry, so a maker with two infinity buffs is passed on twice.
  for (const buff_list_type* list : {&buff_list_, &buff_value_list_})
    for (const unit_stat_buff_info& b : *list)
      if (b.id() == kInfinity) (*owner_note_)(b.maker_team(), b.maker_unit_id());
}

void stat_item_abstract::clone_buff_list(const buff_list_type& in_src, buff_list_type& out_target) {
  out_target.assign(in_src.begin(), in_src.end());
}

}  // namespace ns_unit
