#pragma once
// ns_op_tool::tab_frame<T>: the tab switcher of the tool's top level and of
// each of its three containers. Its tab buttons stand under the owner's
// child "tab" and its panels are the owner's children, by name; a missing
// one is simply not registered. Selecting a tab keeps the panel's refreshed
// flag and refreshes the panel with no parameters; a click plays the button
// sound first.
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "frame/sound_helper.h"
#include "ui/part_base.h"

namespace ns_op_tool {

template <class T>
class tab_frame {
 public:
  struct row {
    T type;
    std::string_view tab;      // the tab button's name under "tab"
    std::string_view caption;  // its label
    std::string_view part;     // the panel's child name
  };

  // Registers the rows in order.
  void build(engine::game_object* in_owner, const std::vector<row>& in_rows) {
    engine::game_object* bar = in_owner ? in_owner->find_child("tab") : nullptr;
    for (const row& r : in_rows) {
      const T type = r.type;
      if (bar) part_base_.add_tab(type, bar, r.tab, [this, type] { onClickTab(type); }, r.caption);
      part_base_.add_part(type, in_owner, r.part);
    }
  }
  // 1 when a panel stands under the key.
  int set_type(T in_type) {
    const bool shown = part_base_.set_type(in_type, false);
    part_base_.refresh_current_part(nullptr);
    return shown ? 1 : 0;
  }
  void onClickTab(T in_type) {
    ns_sound::sound_helper::instance().play_effect_btn_click();
    set_type(in_type);
  }
  T current_type() const { return part_base_.current_type(); }
  part_base<T>& base() { return part_base_; }
  void dispose() { part_base_.dispose(); }

 private:
  part_base<T> part_base_;
};

}  // namespace ns_op_tool
