#pragma once
// The region editor's template: the formation editor's layout with the
// region editor's own components, a give-up button, the owned list's
// "slot_empty_only" check box and no set tabs; and the item templates of
// its two hero lists.
#include "engine/game_object.h"

namespace ns_guild::select::party_set {

// Registers the hero lists' item templates (once); the number registered now.
int register_party_set_templates();
// Builds the editor under in_parent (the region popup's "party" part) and returns its root.
engine::game_object* build_party_set_template(engine::game_object& in_parent);

}  // namespace ns_guild::select::party_set
