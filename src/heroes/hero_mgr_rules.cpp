// The hero facade's rule objects and its forwards to them.
#include "heroes/hero_awakening.h"
#include "heroes/hero_level_up.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_pick.h"
#include "heroes/hero_sort.h"
#include "heroes/hero_star_add.h"
#include "heroes/hero_texts.h"
#include "heroes/util_grow.h"

namespace ns_unit::hero {

namespace {
// The answer of a forward whose rule object is missing.
template <class Rule, class Call, class Result>
Result forward(Rule* in_rule, Call&& in_call, Result in_none) {
  // Rule is deduced from the pointer and Result from the fallback, so a literal false makes the
  // whole call return bool. The lambda runs at most once, and not at all for a null rule.
  return in_rule ? in_call(*in_rule) : in_none;
}
}  // namespace

// Runs while instance() is still initialising its static object. Nothing called from init(), rule
// constructors included, may call hero_mgr::instance(), because re-entering that initialisation is
// undefined behaviour.
hero_mgr::hero_mgr() { init(); }
// Defaulted here and not in the header because deleting through a unique_ptr needs the complete
// type, and this is where the rule headers are included.
hero_mgr::~hero_mgr() = default;

// The texts read the grow table, so it is made first.
void hero_mgr::init() {
  util_grow_ = std::make_unique<util_grow>();
  // Dereferences util_grow_, so moving this line above the previous one would bind the texts to a
  // null table. Replacing util_grow_ later would likewise require a new util_str_.
  util_str_ = std::make_unique<util_str>(*util_grow_);
  // The remaining objects are built without arguments, so their order among themselves is free as
  // far as init() is concerned.
  util_level_up_ = std::make_unique<util_level_up>();
  util_star_add_ = std::make_unique<util_star_add>();
  util_awakening_ = std::make_unique<util_awakening>();
  util_gold_awakening_ = std::make_unique<util_gold_awakening>();
  util_transcedence_ = std::make_unique<util_transcedence>();
  util_pick_ = std::make_unique<util_pick>();
  util_sort_ = std::make_unique<util_sort>();
}

// ---- grow table -------------------------------------------------------------------

const std::vector<hero_grow_data>* hero_mgr::get_grow_items() const {
  return util_grow_ ? util_grow_->items() : nullptr;
}
const hero_grow_data* hero_mgr::get_grow_data(hero_enum::grow_type in_type, int32_t in_lv) const {
  // Null is the fallback for the table lookups, so callers have to test the pointer before reading
  // the entry.
  return util_grow_ ? util_grow_->get_item(in_type, in_lv) : nullptr;
}
const hero_grow_data* hero_mgr::get_grow_data(hero_enum::grow_result in_result, int32_t in_sub_index) const {
  return util_grow_ ? util_grow_->get_item(in_result, in_sub_index) : nullptr;
}
hero_enum::grow_result hero_mgr::get_grow_result(hero_enum::grow_type in_type, int32_t in_lv) const {
  // NONE doubles as the fallback, so it does not show by itself whether the table object exists.
  return util_grow_ ? util_grow_->get_grow_result(in_type, in_lv) : hero_enum::grow_result::NONE;
}
bool hero_mgr::is_soldier_slot_unlock(const hero_info* in_info, int32_t in_slot) const {
  // Without the table object a slot counts as locked.
  return util_grow_ && util_grow_->is_soldier_slot_unlock(in_info, in_slot);
}

// ---- growth steps -----------------------------------------------------------------

bool hero_mgr::level_up_using_gold(hero_index in_index) {
  // The five growth steps differ only in the rule they call. The hero index goes through
  // unchecked, NONE included, so any test of it belongs to the rule.
  return forward(util_level_up_.get(), [&](util_level_up& r) { return r.level_up_using_gold(in_index); }, false);
}
bool hero_mgr::star_add(hero_index in_index) {
  return forward(util_star_add_.get(), [&](util_star_add& r) { return r.star_add(in_index); }, false);
}
bool hero_mgr::awakening(hero_index in_index) {
  return forward(util_awakening_.get(), [&](util_awakening& r) { return r.awakening(in_index); }, false);
}
bool hero_mgr::gold_awakening(hero_index in_index) {
  return forward(util_gold_awakening_.get(), [&](util_gold_awakening& r) { return r.gold_awakening(in_index); },
                 false);
}
bool hero_mgr::transcedence(hero_index in_index) {
  return forward(util_transcedence_.get(), [&](util_transcedence& r) { return r.transcedence(in_index); }, false);
}

// The cost and requirement getters are called on the class, not on the object; the pointer serves
// only as a test that the rule is there. That is why they do not use the forward helper, which
// hands the object to its call. A result of -1 must not be treated as a price or an amount.
int32_t hero_mgr::get_star_add_cost(int32_t in_star) const {
  return util_star_add_ ? util_star_add::get_cost(in_star) : -1;
}
int32_t hero_mgr::get_star_add_need_item(int32_t in_star) const {
  return util_star_add_ ? util_star_add::get_need_item(in_star) : -1;
}
int32_t hero_mgr::get_awakening_need_lv(int32_t in_n) const {
  return util_awakening_ ? util_awakening::get_need_lv(in_n) : -1;
}
int32_t hero_mgr::get_awakening_cost(int32_t in_n) const {
  return util_awakening_ ? util_awakening::get_cost(in_n) : -1;
}
int32_t hero_mgr::get_awakening_need_item(int32_t in_n) const {
  return util_awakening_ ? util_awakening::get_need_item(in_n) : -1;
}
int32_t hero_mgr::get_awakening_need_card(int32_t in_n) const {
  return util_awakening_ ? util_awakening::get_need_card(in_n) : -1;
}
int32_t hero_mgr::get_gold_awakening_need_lv() const {
  // One required level for gold awakening, with no step to pass on.
  return util_gold_awakening_ ? util_gold_awakening::get_need_lv() : -1;
}
int32_t hero_mgr::get_gold_awakening_cost(int32_t in_n) const {
  return util_gold_awakening_ ? util_gold_awakening::get_cost(in_n) : -1;
}
int32_t hero_mgr::get_gold_awakening_need_item(int32_t in_n) const {
  return util_gold_awakening_ ? util_gold_awakening::get_need_item(in_n) : -1;
}
int32_t hero_mgr::get_transcedence_need_lv(int32_t in_n) const {
  return util_transcedence_ ? util_transcedence::get_need_lv(in_n) : -1;
}
int32_t hero_mgr::get_transcedence_cost(int32_t in_n) const {
  return util_transcedence_ ? util_transcedence::get_cost(in_n) : -1;
}
int32_t hero_mgr::get_transcedence_need_item(int32_t in_n) const {
  return util_transcedence_ ? util_transcedence::get_need_item(in_n) : -1;
}
int32_t hero_mgr::get_transcedence_need_card(int32_t in_n) const {
  return util_transcedence_ ? util_transcedence::get_need_card(in_n) : -1;
}

// ---- picks --------------------------------------------------------------------------

bool hero_mgr::pick_normal() {
  // The pick rule is one long-lived object shared by all pick calls, so whatever it remembers from
  // one pick is still there for the next.
  return forward(util_pick_.get(), [](util_pick& r) { return r.pick_normal(); }, false);
}
bool hero_mgr::pick_normal_free() {
  return forward(util_pick_.get(), [](util_pick& r) { return r.pick_normal_free(); }, false);
}
bool hero_mgr::pick_normal_10() {
  return forward(util_pick_.get(), [](util_pick& r) { return r.pick_normal_10(); }, false);
}
bool hero_mgr::pick_select_free(hero_index in_index) {
  return forward(util_pick_.get(), [&](util_pick& r) { return r.pick_select_free(in_index); }, false);
}
bool hero_mgr::pick_select_not_have(hero_index in_index, bool in_is_show_notice) {
  // in_is_show_notice is passed on untouched; this class shows no notice itself.
  return forward(util_pick_.get(), [&](util_pick& r) { return r.pick_select_not_have(in_index, in_is_show_notice); },
                 false);
}
bool hero_mgr::pick_select_not_have_free(hero_index in_index, bool in_is_show_notice) {
  return forward(
      util_pick_.get(), [&](util_pick& r) { return r.pick_select_not_have_free(in_index, in_is_show_notice); }, false);
}
bool hero_mgr::pick_select_not_have_confirm(hero_index in_index, std::function<void()> in_callback) {
  return forward(
      util_pick_.get(),
      [&](util_pick& r) { return r.pick_select_not_have_confirm(in_index, std::move(in_callback)); }, false);
}
bool hero_mgr::show_pick_prob() const {
  // The method is const, yet the rule is reached as a non-const object: constness does not pass
  // through the unique_ptr.
  return forward(util_pick_.get(), [](util_pick& r) { return r.show_pick_prob(); }, false);
}

}  // namespace ns_unit::hero
