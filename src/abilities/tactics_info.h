#pragma once
// The per-hero rules: one action's five ordered types (`tactics_info`), one
// hero's seven actions (`tactics_all_info`), one battle scene's heroes
// (`tactics_dungeon_info`).
#include <memory>
#include <vector>

#include "abilities/tactics_enum.h"
#include "frame/data_struct.h"

namespace ns_tactics {

class tactics_info {
 public:
  // A list of ORDER_COUNT entries, each `in_default_type`.
  void init(int in_default_type);
  // 0 for an order outside 0..count-1; any type value is accepted.
  int set_order(int in_order, int in_type);
  // NONE for an order outside the list.
  int get_type(int in_order) const;
  // Takes the source's type for each own order; 0 for no source or no list.
  int clone(const tactics_info* in_source);
  int count() const { return static_cast<int>(items_.size()); }
  // True when every entry is NONE (or there is none).
  bool is_empty() const;

 private:
  std::vector<int> items_;
};

struct tactics_action_comparer {
  std::size_t operator()(tactics_enum::action in_action) const { return static_cast<std::size_t>(in_action); }
  bool operator()(tactics_enum::action a, tactics_enum::action b) const { return a == b; }
};

class tactics_all_info {
 public:
  using map_type = data_struct<tactics_enum::action, std::shared_ptr<tactics_info>, tactics_action_comparer>;

  // ATTACK..MOVE_DEFENSE in order, each five times its default type.
  tactics_all_info();
  tactics_info* get_item(int in_action) const;
  // Copies every own action the source also has; 0 for no source or an empty map.
  int clone(const tactics_all_info* in_source);
  const map_type& items() const { return items_; }

 private:
  map_type items_;
};

class tactics_dungeon_info {
 public:
  // The hero's rules; created with the defaults when missing and `in_is_add`.
  tactics_all_info* get_item(int in_hero, bool in_is_add);
  // New default rules under the hero, replacing any.
  tactics_all_info* add_item(int in_hero);
  void reset() { items_.reset(); }
  int count() const { return items_.count(); }
  const std::vector<int>& hero_list() const { return items_.index_list(); }

 private:
  data_struct<int, std::shared_ptr<tactics_all_info>> items_;
};

}  // namespace ns_tactics
