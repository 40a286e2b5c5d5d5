#pragma once
// Text resources packaged under content/: "data/hero" is content/data/hero.json,
// "lang/lang_eng" is content/lang/lang_eng.json. A path with its own extension
// is read as it stands.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The content folder: $CLIENT_CONTENT_DIR when set, else the build's default.
const std::string& content_dir();
// The content folder this build was made from (tests read its files as they stand).
const char* built_content_dir();
// Points the loader at another folder (tests with fixtures); empty restores the default.
void set_content_dir(std::string_view in_dir);

// The file's text, or nothing when the path is empty, holds a NUL, escapes
// the content folder ("..", absolute) or names no readable regular file.
std::optional<std::string> load_text_resource(std::string_view in_path);

}  // namespace engine
