#pragma once
// The card manage popup's template ("card"/"card_manage"), the deck editor
// built into its PARTY part, the MANAGE tab and the card care popups, and
// the slot and held-card item templates.
namespace ns_card_ui::manage {

// The number of templates registered now.
int register_card_manage_templates();

}  // namespace ns_card_ui::manage
