#pragma once
// The projectiles' object templates ("bullet/<file>"), one for every row of
// the loaded bullet table: an image projectile (a small picture standing
// along its path) for most rows, and a particle projectile with a physics
// body for the small coloured bullets, with the flying and impact particles
// it plays. The client ships no drawn projectiles; these make every ranged
// attack's shot fly and land.

namespace client {

// Whether the row's projectile is a particle projectile rather than an image.
bool is_particle_bullet(int in_bullet_index);

// Registers the templates of the rows not registered yet; harmless to call
// again (after the tables load, on every scene load). Answers how many
// projectile templates were registered.
int register_bullet_templates();

}  // namespace client
