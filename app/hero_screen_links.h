#pragma once
namespace client {

// Registers the hero screens' templates and opens HERO_ALL from the map menu;
// their later widgets stay empty.
void connect_hero_screen_links();

}  // namespace client
