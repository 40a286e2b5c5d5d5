/*
 * Reads an answer text from disk and, as a separate step, puts state values into it; neither step
 * keeps anything between calls.
 */
#include "devserver/answer_writer.h"

#include <fstream>
#include <sstream>

namespace devserver {

bool is_safe_name(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> load_fixture(const std::string& dir, std::string_view name) {
  if (!is_safe_name(name)) return std::nullopt;
  std::ifstream file(dir + "/" + std::string(name) + ".txt", std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  std::string body = text.str();
  // The order matters: the "\r" of a "\r\n" ending is last only once the "\n" is gone. Just one
  // line break goes.
  if (!body.empty() && body.back() == '\n') body.pop_back();
  if (!body.empty() && body.back() == '\r') body.pop_back();
  return body;
}

std::string fill_placeholders(std::string_view text, const std::map<std::string, std::string>& state) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find('{', pos);
    if (open == std::string_view::npos) break;
    size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    out.append(text.substr(pos, open - pos));
    auto it = state.find(std::string(text.substr(open + 1, close - open - 1)));
    if (it != state.end()) {
      // The value is not scanned again, so braces inside it stay literal.
      out.append(it->second);
      pos = close + 1;
    } else {
      // Only the brace is copied, so a key that opens inside the unknown text is still found: with
      // uid = 7, "{x{uid}" becomes "{x7".
      out.push_back('{');
      pos = open + 1;
    }
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace devserver
