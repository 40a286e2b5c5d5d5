/*
 * Turns a resource name into a file path under the content folder and reads that file.
 * load_text_resource() checks the name before it touches the disk, then joins it to content_dir(),
 * which is the override when one is set and otherwise a fallback kept for the whole run.
 */
#include "engine/text_resource.h"

#include <cstdlib>

#include "engine/regular_file.h"

namespace engine {
namespace {

std::string& override_dir() {
  static std::string dir;
  return dir;
}

std::string default_dir() {
  if (const char* env = std::getenv("CLIENT_CONTENT_DIR"); env && *env) return env;
  return built_content_dir();
}

// Resource paths are names inside the package, never a way out of it.
bool is_safe_path(std::string_view in_path) {
  if (in_path.empty() || in_path.front() == '/' || in_path.front() == '\\') return false;
  // The system would stop at a NUL and read another file than the one checked.
  if (in_path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= in_path.size()) {
    size_t end = in_path.find('/', start);
    if (end == std::string_view::npos) end = in_path.size();
    std::string_view part = in_path.substr(start, end - start);
    // Parts are compared whole: "data/../../x" is refused at its second part, while a name such as
    // "a..b" passes.
    if (part == ".." || part.find('\\') != std::string_view::npos) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

const char* built_content_dir() { return CLIENT_CONTENT_DIR_DEFAULT; }

const std::string& content_dir() {
  // Worked out once, at the first call, so a later change of the environment variable has no
  // effect.
  static const std::string fallback = default_dir();
  return override_dir().empty() ? fallback : override_dir();
}

void set_content_dir(std::string_view in_dir) { override_dir() = std::string(in_dir); }

std::optional<std::string> load_text_resource(std::string_view in_path) {
  if (!is_safe_path(in_path)) return std::nullopt;
  std::string path = content_dir() + "/" + std::string(in_path);
  size_t slash = in_path.rfind('/');
  std::string_view last = slash == std::string_view::npos ? in_path : in_path.substr(slash + 1);
  // Only the last part is searched, so a dot in a folder name does not count: "v1.2/hero" still
  // becomes "v1.2/hero.json".
  if (last.find('.') == std::string_view::npos) path += ".json";
  return read_regular_file(path);
}

}  // namespace engine
