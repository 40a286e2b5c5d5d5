#pragma once
// The paths of the current app's registered templates, for tools and tests
// that look at every template.
#include <string>
#include <vector>

namespace engine {

// Every registered path, in order; empty without an app.
std::vector<std::string> template_paths();

}  // namespace engine
