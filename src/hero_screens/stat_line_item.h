#pragma once
// A list row drawn by the stat line on its own object (a stat_item or a
// stat_item_diff): found and cleared when the row is first prepared.
#include "engine/game_object.h"
#include "engine/ref.h"
#include "ui/list_view_item.h"

namespace ns_hero_ui {

template <class D, class Line>
class stat_line_item : public ListView::ListViewItem<D> {
 public:
  bool init() override {
    if (!ListView::ListViewItem<D>::init()) return false;
    line_ = this->owner()->template get_component<Line>();
    reset();
    return true;
  }
  // Clears the line.
  bool reset() { return line_ && line_->reset(); }

 protected:
  Line* line() const { return line_.get(); }

 private:
  engine::ref<Line> line_;
};

}  // namespace ns_hero_ui
