#pragma once
// The object trees of PARTY_LOAD and PARTY_LOAD_EXCEPTION and the scene row
// template, registered with the popup templates. The count registered.
#include "engine/templates.h"

namespace ns_party::load {

// The builder of the card control's "card" object, the card list widget,
// which the world map owns ("card" stays a plain node until one is set).
void set_card_list_builder(engine::template_builder in_builder);

int register_party_load_templates();

}  // namespace ns_party::load
