#pragma once
// The pointer state shared by the touch checkers, the list view's scroller
// and the scroll components.
namespace mouse_state {

enum state {
  UP = 0,
  DOWN = 1,
  DRAG = 2,
  // The press began somewhere that does not count; ignored until release.
  DOWN_EXCEPTION = 3,
  END = 4,
};

}  // namespace mouse_state
