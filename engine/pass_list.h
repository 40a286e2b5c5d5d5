#pragma once
// Internal: the components one frame pass (update or late update) calls, in
// creation order. A type whose default for the pass ran has nothing to do
// there: its components leave the list after the pass, and later ones of that
// type never join, so the pass walks only components that can do something.
#include <cstddef>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace engine {
class component;
}

namespace engine::detail {

class pass_list {
 public:
  // Appends the component unless its type is known to skip the pass.
  void add(component& in_component);
  // Records that the component's type does nothing in this pass.
  void skip_type(const component& in_component);

  // Calls in_call for each member listed when the pass began (members added
  // meanwhile wait for the next pass), then drops members of skipped types.
  template <class Call>
  void run(Call in_call) {
    const std::size_t n = members_.size();
    for (std::size_t i = 0; i < n; ++i) in_call(*members_[i]);
    if (prune_) prune();
  }

  template <class Dead>
  void remove_if(Dead in_dead) {
    std::erase_if(members_, [&](const component* c) { return in_dead(*c); });
  }
  void clear() noexcept { members_.clear(); }

 private:
  bool skips(const component& in_component) const;
  void prune();

  std::vector<component*> members_;
  std::unordered_set<const std::type_info*> skipped_types_;
  bool prune_ = false;
};

}  // namespace engine::detail
