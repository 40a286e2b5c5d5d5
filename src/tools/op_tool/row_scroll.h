#pragma once
// Scrolls an operator list's rows with the mouse wheel while the pointer is
// over the list, so a list longer than its area (a long ranking) can be
// reached and edited; the list's rectangle masks the rows scrolled out of it.
// The rows stand one ROW_STEP apart from the list's top, in sibling order,
// moved up by the offset; a refresh that remakes them keeps the offset within
// the new length.
#include "engine/component.h"

namespace ns_op_tool::widgets {

class row_scroll : public engine::component {
 public:
  // Rows scrolled past the top, in pixels; 0 at the start.
  float offset() const noexcept { return offset_; }
  // Moves by in_rows rows (positive shows later rows), within the list's length.
  void scroll_by(float in_rows);
  // Lays the active rows at their places under the offset; how many.
  int place();

 protected:
  void update() override;
  void late_update() override { place(); }

 private:
  float max_offset() const;
  bool is_pointer_over() const;

  float offset_ = 0.0f;
};

}  // namespace ns_op_tool::widgets
