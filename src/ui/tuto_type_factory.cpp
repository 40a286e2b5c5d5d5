/*
 * Looks up the script maker registered for a tutorial number and runs it on demand. Makers sit in
 * one fixed table indexed by that number, so set_maker, has_maker and make share the same range
 * check before touching a slot. Registration has to come before make, which otherwise gives null.
 */
#include "ui/tuto_type_factory.h"

#include <array>

namespace ns_tutorial {
namespace {

using maker_table = std::array<tuto_type_factory::maker, tutorial_enum::END>;

// Built on first call, so code that registers during static initialisation still finds a
// constructed table.
maker_table& makers() {
  static maker_table table;
  return table;
}

bool in_range(tutorial_enum::index in_index) { return in_index >= 0 && in_index < tutorial_enum::END; }

}  // namespace

std::unique_ptr<tuto_type_abstract> tuto_type_factory::make(tutorial_enum::index in_index) const {
  if (!in_range(in_index)) return nullptr;
  const maker& made_by = makers()[static_cast<size_t>(in_index)];
  if (!made_by) return nullptr;
  // An empty std::function throws when called, hence the test before this line.
  std::unique_ptr<tuto_type_abstract> script = made_by();
  // A maker registered under the wrong index would play another tutorial's
  // steps and record the wrong one; refuse it.
  if (script && script->type() != in_index) return nullptr;
  return script;
}

bool tuto_type_factory::set_maker(tutorial_enum::index in_index, maker in_maker) {
  if (!in_range(in_index)) return false;
  makers()[static_cast<size_t>(in_index)] = std::move(in_maker);
  return true;
}

bool tuto_type_factory::has_maker(tutorial_enum::index in_index) {
  return in_range(in_index) && static_cast<bool>(makers()[static_cast<size_t>(in_index)]);
}

void tuto_type_factory::clear_makers() {
  for (maker& m : makers()) m = nullptr;
}

}  // namespace ns_tutorial
