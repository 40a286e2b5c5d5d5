#pragma once
// The set tabs: one tab per party set of the scene, captioned with its
// number. A tap asks the editor to switch the scene's current set; the tab
// moves only when the switch is confirmed by a tab refresh. The base serves
// the arena's two-tab kind (attack and defence) and the load popup's tabs.
#include <cstdint>
#include <memory>
#include <string_view>

#include "frame/component_custom_callback.h"
#include "ui/part_base.h"

namespace map::stage_select::party_set {

class tab_team_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  // Creates the tabs (the subclass's).
  virtual void init_tab() = 0;
  // Selects the default tab (the subclass's).
  virtual void reset() = 0;

  // Adds the tab found as the child of the parent; a tap calls onClickTab (type).
  bool init_tab_internal(int32_t in_type, engine::game_object* in_parent, std::string_view in_child,
                         std::string_view in_caption);
  // The old tab tappable again, the new one not; a type without a tab is only recorded.
  void set_type(int32_t in_type);
  int32_t current_type() const { return part_base_ ? part_base_->current_type() : -1; }
  part_base<int32_t>* tabs() const { return part_base_.get(); }

  void set_is_in_party_load(bool in_value) { is_in_party_load_ = in_value; }
  bool is_in_party_load() const { return is_in_party_load_; }

  void onClickTab(int32_t in_type);
  void onRefresh(int32_t in_set);

 protected:
  // Tab set, init_tab, subscribe, reset.
  void awake() override;

 private:
  bool is_in_party_load_ = false;
  std::unique_ptr<part_base<int32_t>> part_base_;
};

class tab_team final : public tab_team_abstract {
 public:
  enum type : int32_t { TYPE_TEAM1 = 0, TYPE_TEAM2, TYPE_TEAM3, TYPE_TEAM4, TYPE_TEAM5 };
  // Five tabs from "item_set1".."item_set5", captioned "TAB_TEAM" with 1..5.
  void init_tab() override;
  void reset() override { set_type(TYPE_TEAM1); }
};

}  // namespace map::stage_select::party_set
