#pragma once
// The panel's own widget behaviour in the window, where the engine draws
// neither an input field's text nor a dropdown's option list:
// - field_box: on an input box (a click on it gives its field the focus),
//   Enter gives the focus up (an end of editing), and the box's label "txt" shows the field's text as
//   plain text (an outside text's "<" opens no tag).
// - dropdown_box: a click on the box opens its options below it (a click
//   on the box again closes them), a click on one picks it; the box's label
//   shows the picked one.
#include <string>

#include "engine/component.h"
#include "frame/multicast_event.h"

namespace engine {
class dropdown;
class input_field;
}  // namespace engine

namespace ns_map_tool::control {

class field_box : public engine::component {
 public:
  // Editing ended (Enter): the text as it stands.
  multicast_event<void(const std::string&)> event_end_edit;

  engine::input_field* field() const { return field_; }
  // Gives up the keyboard focus and reports the end of editing.
  void end_edit();

 protected:
  void awake() override;
  void update() override;

 private:
  engine::input_field* field_ = nullptr;
};

class dropdown_box : public engine::component {
 public:
  engine::dropdown* list() const { return list_; }

 protected:
  void awake() override;

 private:
  engine::dropdown* list_ = nullptr;
};

}  // namespace ns_map_tool::control
