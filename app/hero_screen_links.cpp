#include "hero_screen_links.h"

#include "hero_screens/hero_screen_templates.h"
#include "ui/popup_mgr.h"
#include "world_map/scene_map_links.h"

namespace client {

// The templates, and the map menu's hero button opening the all-heroes popup.
void connect_hero_screen_links() {
  ns_hero_ui::register_hero_screen_templates();
  ns_scene_map::scene_map_links::instance().hero_show_all = [] {
    ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::HERO_ALL, nullptr);
  };
}

}  // namespace client
