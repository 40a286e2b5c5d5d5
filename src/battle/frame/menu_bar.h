#pragma once
// The main menu bar a battle scene holds: hidden at every reset, shown by the
// result popups. The menu subsystem's bar implements it on a component of the
// menu object; the battle frame only shows and hides it.
namespace ns_scene_ingame {

class menu_bar {
 public:
  virtual ~menu_bar() = default;
  virtual bool set_visible(bool in_is_visible) = 0;
};

}  // namespace ns_scene_ingame
