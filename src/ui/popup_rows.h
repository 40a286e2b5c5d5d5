#pragma once
// ns_popup::popup_rows: the parts of a popup that stand in rows, kept on its
// root so the rows can be laid again from what shows: the lines stacked
// down the panel (texts, a form's fields, a list of warnings) and the
// buttons in centred rows along its foot. A popup that hides parts as it
// takes its parameters thus keeps no hole where a hidden one stood: its
// base lays the rows again as it shows (ns_popup::popup::place_shown_rows).
// A part its owner has placed elsewhere since keeps that place.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/vec.h"

namespace engine {
class game_object;
}

namespace ns_popup {

class popup_rows : public engine::component {
 public:
  // The gap between stacked lines laid by popup_place.h.
  static constexpr float LINE_GAP = 8.0f;

  // The rows of the root, added when it has none.
  static popup_rows& of(engine::game_object& io_root);

  // A line placed at in_x, in_top on the panel at its size (popup_place.h's
  // place_on_panel), below the lines added before it.
  void add_line(engine::game_object& in_line, float in_x, float in_top, engine::vec2 in_size);
  // A line added before takes a new size (a body given the room above the buttons).
  void resize_line(engine::game_object& in_line, engine::vec2 in_size);
  // A button of the rows at the panel's foot, in order.
  void add_button(engine::game_object& in_button);
  // Takes the parts' places as the rows' own (once the template is laid).
  void keep_places();

  // Lays the shown lines up into the room of the hidden ones before them
  // (a hidden line's room: its top down to the next line's), a text of more
  // lines than its row holds grown to hold them (the lines under it moved
  // down as much), and the shown buttons in centred rows. Hidden parts keep
  // their places.
  void place_shown();
  // The buttons of the rows, in order.
  const std::vector<engine::ref<engine::game_object>>& buttons() const noexcept { return buttons_; }

 private:
  // Where a part stands (its rectangle's anchored position and size delta).
  struct place {
    engine::vec2 at{};
    engine::vec2 size{};
  };
  struct line {
    engine::ref<engine::game_object> obj;
    float x = 0.0f;
    float top = 0.0f;
    engine::vec2 size{};
  };
  static place place_of(const engine::game_object& in_obj);
  // The part stands where the rows last put it.
  bool in_rows(const engine::game_object& in_obj) const;

  std::vector<line> lines_;
  std::vector<engine::ref<engine::game_object>> buttons_;
  std::vector<std::pair<engine::ref<engine::game_object>, place>> kept_;
};

}  // namespace ns_popup
