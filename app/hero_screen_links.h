#pragma once
namespace client {

// Registers the hero screens' templates; their later widgets stay empty.
void connect_hero_screen_links();

}  // namespace client
