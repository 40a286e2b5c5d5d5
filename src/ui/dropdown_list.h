#pragma once
// The open list of a drop-down, as a person taps it: while the drop-down on
// the same object is expanded, one button per option stands below it (above
// it, or moved up, where the screen ends first), drawn in front and over any
// list view it opens from; a tap on one picks that option (which closes the list). make_tappable_dropdown
// gives a drop-down's object what a tap needs: a face that takes the tap, a
// button (whose click the owner binds to open the list), the caption and
// this list.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class dropdown;
class game_object;
}  // namespace engine

namespace ns_ui {

class dropdown_list : public engine::component {
 public:
  static constexpr float ROW_HEIGHT = 30.0f;

  // The shown option buttons (empty while closed).
  const std::vector<engine::ref<engine::game_object>>& rows() const { return rows_; }

 protected:
  void update() override;

 private:
  void open(engine::dropdown& io_dropdown);
  float rise_to_fit(float in_height) const;
  void close();

  engine::ref<engine::game_object> options_;
  std::vector<engine::ref<engine::game_object>> rows_;
};

// Adds the face, the button, the caption and the open list to the drop-down's object.
engine::dropdown* make_tappable_dropdown(engine::game_object& io_obj);

// What a tap on a drop-down's face does: opens its list, or closes it while open.
void toggle_list(engine::dropdown& io_dropdown);

// make_tappable_dropdown with the face's tap bound to toggle_list, for an
// owner that needs nothing else done on that tap.
engine::dropdown* make_dropdown_opening_on_tap(engine::game_object& io_obj);

}  // namespace ns_ui
