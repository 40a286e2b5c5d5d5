#pragma once
// Fixture answers: one file per request name, holding the `|`-separated
// answer text with {placeholders} filled from the server's state.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// True for names made only of [A-Za-z0-9_], the only names the devserver
// turns into file names (so a request can never reach outside the folder).
bool is_safe_name(std::string_view name);

// The fixture text for a request name from `dir`/<name>.txt, without its final
// line break; nothing for an unsafe name or a missing file.
std::optional<std::string> load_fixture(const std::string& dir, std::string_view name);

// The text with each {key} whose key is in `state` replaced by its value;
// other braces stay as written.
std::string fill_placeholders(std::string_view text, const std::map<std::string, std::string>& state);

}  // namespace devserver
