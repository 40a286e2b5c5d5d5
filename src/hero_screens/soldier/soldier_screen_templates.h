#pragma once
// Registers the owned-soldier popups: SOLDIER_OVERVIEW_HAVE (39),
// SOLDIER_SELL (173) and SOLDIER_SELECT_SELL (174), with the rows and check
// boxes of the soldier selection widgets.
namespace ns_soldier_ui {
int register_soldier_screen_templates();
}
