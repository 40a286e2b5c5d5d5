#pragma once
// The faults the screen sweep finds today, one row each: the screen ("popup
// N" by its index, "hud NAME" for a scene's HUD) and the fault's key (what
// fails and the control's path under the screen's root). The sweep passes
// while each listed fault happens and no other does; it fails when a listed
// one no longer happens, so whoever mends a screen deletes its rows.
namespace e2e_support::sweep {

struct known_fault {
  const char* screen;
  const char* fault;
};

inline constexpr known_fault KNOWN_FAULTS[] = {
};

}  // namespace e2e_support::sweep
