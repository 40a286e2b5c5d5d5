#pragma once
// The battle units' object templates ("unit/<kind>/normal/<file>"), one for
// every hero, soldier, monster and battlefield-object row of the loaded
// tables: the kind's unit component at the root, the body, attack and foot
// rectangles, the model (the shared sample skeleton "unit_sample" for a kind
// that fires bullets, "unit_sample_melee" without projectile bones for one
// that hits directly, with its model object) and the hp gauge. The client ships no drawn unit models;
// these make every kind a unit that walks, attacks and dies.

namespace client {

// Registers the templates of the rows not registered yet; harmless to call
// again (after the tables load, on every scene load). Answers how many were
// registered.
int register_unit_model_templates();

}  // namespace client
