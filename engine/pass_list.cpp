#include "engine/pass_list.h"

#include "engine/component.h"

namespace engine::detail {

// Keyed by the type_info's address: a type seen under two addresses is only
// detected twice, never confused with another.
bool pass_list::skips(const component& in_component) const {
  return skipped_types_.contains(&typeid(in_component));
}

void pass_list::add(component& in_component) {
  if (!skips(in_component)) members_.push_back(&in_component);
}

void pass_list::skip_type(const component& in_component) {
  skipped_types_.insert(&typeid(in_component));
  prune_ = true;
}

void pass_list::prune() {
  prune_ = false;
  remove_if([this](const component& c) { return skips(c); });
}

}  // namespace engine::detail
