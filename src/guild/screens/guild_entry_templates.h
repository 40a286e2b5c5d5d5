#pragma once
// The templates of the registration, the battle result, the defence results
// and the reward standards popups, and their rows.
namespace ns_guild::entry {

// Registers the popups and their item templates; the number registered.
int register_guild_entry_templates();

}  // namespace ns_guild::entry
