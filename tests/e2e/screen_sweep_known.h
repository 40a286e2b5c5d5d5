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
    {"hud map", "covered: map/scroll/contents/stage/stage_list/item"},  // scene_map/map/scroll/contents/stage/stage_list/item is covered at its centre (120, 384) by scene_map/obj_canvas_hud/hud/btn_mission
    {"hud map", "off screen: map/scroll/contents/stage/stage_list/item"},  // scene_map/map/scroll/contents/stage/stage_list/item lies off screen: x 1260..1380, y 804..924 on a 1360 x 768 screen
};

}  // namespace e2e_support::sweep
