/*
 * Ties tables owned elsewhere to the fixed load steps and runs them in that order. join finds the
 * row that matches a table and stores its pointer and callback in the slot with the same index;
 * load_all walks the slots, then disposes the staging tables. The slots do not own their tables,
 * so a joined table must stay alive until the last load_all or a reset.
 */
#include "frame/table_load_order.h"

namespace {

// Every row's step is its position + 1, and the staging list names exactly
// the staging rows; both checked here so an edit of the table cannot slip.
constexpr bool steps_are_consistent() {
  for (size_t i = 0; i < table_steps.size(); ++i)
    if (table_steps[i].step != static_cast<int>(i) + 1) return false;
  size_t staging = 0;
  for (const table_step& row : table_steps) staging += row.staging ? 1 : 0;
  if (staging != staging_release_order.size()) return false;
  for (int step : staging_release_order)
    if (step < 1 || step > static_cast<int>(table_steps.size()) || !table_steps[step - 1].staging) return false;
  return true;
}
static_assert(steps_are_consistent());

}  // namespace

table_load_order& table_load_order::instance() {
  static table_load_order order;
  return order;
}

int table_load_order::join(local_json_data::local_data_base& in_table, std::function<void()> in_after_load) {
  for (size_t i = 0; i < table_steps.size(); ++i) {
    const table_step& row = table_steps[i];
    if (row.resource != in_table.filename() || row.tag != in_table.tag()) continue;
    slot& s = slots_[i];
    // Joining the same table again is allowed and replaces its callback, so a second join without
    // one clears the first.
    if (s.table && s.table != &in_table) return 0;
    s.table = &in_table;
    s.after_load = std::move(in_after_load);
    return 1;
  }
  return 0;
}

int table_load_order::load_all() {
  for (slot& s : slots_) {
    if (!s.table) continue;
    s.table->load_data();
    if (s.after_load) s.after_load();
  }
  // Released only after the whole walk, since later steps may still read them; steps nobody joined
  // give null and are passed over.
  for (int step : staging_release_order)
    if (local_json_data::local_data_base* table = table_at(step)) table->dispose();
  return 1;
}

local_json_data::local_data_base* table_load_order::table_at(int in_step) const {
  // Checked before the cast, since step 0 would otherwise turn into a huge index.
  if (in_step < 1 || in_step > static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<size_t>(in_step - 1)].table;
}

void table_load_order::reset() { slots_ = {}; }
