#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/figure_set.h"
#include "engine/regular_file.h"
#include "engine/text_resource.h"

namespace engine {
namespace {

constexpr const char* TAG = "art";
constexpr const char* DEFAULT_ROOT = "/usr/share/games/wesnoth/1.16";
constexpr size_t MAX_FILE_BYTES = 16u << 20;

struct figure_table {
  std::string content;
  std::map<std::string, figure_row_ptr, std::less<>> rows;
};

std::string art_root() {
  const char* dir = std::getenv("CLIENT_ART_DIR");
  return dir && *dir ? dir : DEFAULT_ROOT;
}

void read_rows(const std::filesystem::path& in_file, const std::string& in_root, figure_table& io_table) {
  const std::optional<std::string> text = read_regular_file(in_file.string(), MAX_FILE_BYTES);
  rapidjson::Document doc;
  if (text) doc.Parse(text->data(), text->size());
  const auto infos = doc.IsObject() ? doc.FindMember("infos") : doc.MemberEnd();
  if (!text || doc.HasParseError() || infos == doc.MemberEnd() || !infos->value.IsArray()) {
    report(TAG, in_file.filename().string() + ": not a descriptor file; skipped");
    return;
  }
  for (const rapidjson::Value& row : infos->value.GetArray()) {
    const auto name = row.IsObject() ? row.FindMember("name") : row.MemberEnd();
    if (!row.IsObject() || name == row.MemberEnd() || !name->value.IsString()) {
      report(TAG, in_file.filename().string() + ": a row without a name; skipped");
      continue;
    }
    const std::string key = name->value.GetString();
    if (const std::string bad = figure_row_problem(row); !bad.empty()) {
      report(TAG, in_file.filename().string() + " (" + key + "): " + bad + "; skipped");
      continue;
    }
    if (io_table.rows.contains(key)) {
      report(TAG, in_file.filename().string() + " (" + key + "): given again; the first kept");
      continue;
    }
    io_table.rows.emplace(key, std::make_shared<const figure_row>(read_figure_row(row, in_root)));
  }
}

// The figures of the content folder, read once per folder.
const figure_table& table() {
  static figure_table kept;
  if (!kept.rows.empty() && kept.content == content_dir()) return kept;
  kept = {content_dir(), {}};
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(content_dir() + "/art", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("figures_") && name.ends_with(".json")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  const std::string root = art_root();
  for (const auto& f : files) read_rows(f, root, kept);
  return kept;
}

}  // namespace

figure_row_ptr find_figure(std::string_view in_name) {
  if (in_name.empty()) return nullptr;
  const figure_table& t = table();
  const auto it = t.rows.find(in_name);
  return it != t.rows.end() ? it->second : nullptr;
}

}  // namespace engine
