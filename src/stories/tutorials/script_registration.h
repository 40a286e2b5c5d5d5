#pragma once
// The one place every tutorial script of the stories is registered with the
// tutorial engine's factory; called once by the composition at start-up.
namespace ns_tutorial {

void register_tutorial_scripts();

}  // namespace ns_tutorial
