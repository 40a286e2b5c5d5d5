#pragma once
// The templates of the guild menu's popups (overview, my regions) and
// their rows.
namespace ns_guild::menu {

// Registers the popups and their item templates; the number registered.
int register_guild_menu_templates();

}  // namespace ns_guild::menu
