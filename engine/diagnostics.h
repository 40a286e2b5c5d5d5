#pragma once
// Developer diagnostics: one line "[tag] text" per report, on standard error
// unless a sink is installed (tests install one to read the lines). Reports
// carry what went wrong and where, never a password or a uid.
#include <functional>
#include <string_view>

namespace engine {

using diagnostic_sink = std::function<void(std::string_view in_tag, std::string_view in_text)>;

// Replaces where reports go; an empty sink restores standard error.
void set_diagnostic_sink(diagnostic_sink in_sink);
// Writes one report.
void report(std::string_view in_tag, std::string_view in_text);

}  // namespace engine
