/*
 * Finds steps by number and keeps the call plugged into each. A compile-time check ties a step's
 * number to its table position, so lookups and slots index by step - 1. The setters ask the table
 * for the step's kind, so a step can hold a reader or an action but not both.
 */
#include "network/basic_info_steps.h"

namespace ns_game {

namespace {

// The table is numbered 1..71 in order; checked once here so that a step
// number is its position plus one everywhere else.
constexpr bool steps_in_order() {
  for (std::size_t i = 0; i < BASIC_INFO_STEPS.size(); ++i) {
    const basic_info_step& row = BASIC_INFO_STEPS[i];
    if (row.step != static_cast<int>(i) + 1) return false;
    // Width 0 must go with actions and with nothing else: list_end refuses a width below 1, so a
    // list step with 0 would fail every walk.
    if ((row.kind == basic_info_kind::action) != (row.width == 0)) return false;
  }
  return true;
}
static_assert(steps_in_order(), "basic-info steps must be numbered 1..71 in order, lists with a width");

bool in_range(int in_step) { return in_step >= 1 && in_step <= static_cast<int>(BASIC_INFO_STEP_COUNT); }

// The getters return references, so a step out of range needs an empty call that outlives the
// getter.
const basic_info_reader NO_READER;
const basic_info_action NO_ACTION;

}  // namespace

const basic_info_step* find_basic_info_step(int in_step) {
  return in_range(in_step) ? &BASIC_INFO_STEPS[static_cast<std::size_t>(in_step - 1)] : nullptr;
}

basic_info_registry& basic_info_registry::instance() {
  static basic_info_registry one;
  return one;
}

int basic_info_registry::set_reader(int in_step, basic_info_reader in_reader) {
  const basic_info_step* row = find_basic_info_step(in_step);
  if (!row) return -1;
  // An empty reader is refused before the assignment, so an earlier one stays plugged; unplugging
  // goes through clear.
  if (row->kind == basic_info_kind::action || !in_reader) return 0;
  readers_[static_cast<std::size_t>(in_step - 1)] = std::move(in_reader);
  return 1;
}

int basic_info_registry::set_action(int in_step, basic_info_action in_action) {
  const basic_info_step* row = find_basic_info_step(in_step);
  if (!row) return -1;
  if (row->kind != basic_info_kind::action || !in_action) return 0;
  actions_[static_cast<std::size_t>(in_step - 1)] = std::move(in_action);
  return 1;
}

int basic_info_registry::clear(int in_step) {
  if (!in_range(in_step)) return -1;
  // Both slots are emptied without asking the kind, as the slot of the other kind is empty anyway.
  readers_[static_cast<std::size_t>(in_step - 1)] = nullptr;
  actions_[static_cast<std::size_t>(in_step - 1)] = nullptr;
  return 1;
}

void basic_info_registry::clear_all() {
  for (auto& reader : readers_) reader = nullptr;
  for (auto& call : actions_) call = nullptr;
}

const basic_info_reader& basic_info_registry::reader(int in_step) const {
  return in_range(in_step) ? readers_[static_cast<std::size_t>(in_step - 1)] : NO_READER;
}

const basic_info_action& basic_info_registry::action(int in_step) const {
  return in_range(in_step) ? actions_[static_cast<std::size_t>(in_step - 1)] : NO_ACTION;
}

}  // namespace ns_game
