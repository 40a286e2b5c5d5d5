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
    {"popup 20", "tap shows no change: contents/tab/item_make"},  // what is drawn at (278,74 150x36) stays the same
    {"popup 26", "button shows nothing: obj_next_stage/btn_next_stage"},  // (870,504 160x40) draws no caption or picture
    {"popup 49", "close does not close: compare_left/contents/btn_close"},  // tapped, the popup stays
    {"popup 116", "tap shows no change: contents/tab/item_battle"},  // what is drawn at (316,94 160x34) stays the same
    {"popup 188", "tap shows no change: contents/tab/item_party"},  // what is drawn at (515,74 170x36) stays the same
    {"popup 188", "tap shows no change: contents/tab/item_ranking"},  // what is drawn at (693,74 170x36) stays the same
};

}  // namespace e2e_support::sweep
