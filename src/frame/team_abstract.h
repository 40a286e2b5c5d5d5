#pragma once
// The least of a battle side that the battle context needs. The battle scene
// framework derives its two sides (`ns_team::my_team`, `ns_team::enemy_team`)
// from team_abstract and its two per-side utilities from util_team_abstract,
// and tells the context how to reach them (battle_mgr::set_team_links).

#include "frame/custom_callback.h"

namespace ns_team {

// A battle side: a plain event listener made without running `init`; its
// `dispose` releases the side and unsubscribes it.
class team_abstract : public ns_custom::callback::CustomCallback {
public:
    ~team_abstract() override = default;

protected:
    team_abstract() = default;
};

// The placement and query helper of one side (a single instance per side).
class util_team_abstract {
public:
    virtual ~util_team_abstract() = default;
    // Puts every unit of the side into its idle state.
    virtual void set_state_idle() = 0;
};

}  // namespace ns_team
