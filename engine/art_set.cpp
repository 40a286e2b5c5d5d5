#include "engine/art_set.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "engine/diagnostics.h"
#include "engine/regular_file.h"
#include "engine/text_resource.h"

namespace engine {

namespace {

constexpr const char* TAG = "art";
// A descriptor file is a list of rows, never near this large.
constexpr size_t MAX_FILE_BYTES = 16u << 20;
constexpr int MAX_SCALE = 8;

// One table for all art_set objects. The transparent comparison lets a string_view be looked up
// without making a string.
std::map<std::string, art_row_check, std::less<>>& kind_checks() {
  static std::map<std::string, art_row_check, std::less<>> checks;
  return checks;
}

// A file named by a row is a path inside the root, never a way out of it.
bool is_inside_path(std::string_view in_path) {
  if (in_path.empty() || in_path.front() == '/' || in_path.find('\0') != std::string_view::npos ||
      in_path.find('\\') != std::string_view::npos)
    return false;
  // Compares whole segments, so "a/../b" is refused while "a..b" passes. Running up to and
  // including the size lets a trailing slash end in one empty segment, which is accepted.
  for (size_t start = 0; start <= in_path.size();) {
    size_t end = in_path.find('/', start);
    if (end == std::string_view::npos) end = in_path.size();
    if (in_path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// A missing key, a value that is not a string and an empty string all come back empty, so a
// picture with "why": 5 is refused just like one without a "why".
std::string text_of(const rapidjson::Value& in_row, const char* in_key) {
  const auto it = in_row.FindMember(in_key);
  if (it == in_row.MemberEnd() || !it->value.IsString()) return {};
  return {it->value.GetString(), it->value.GetStringLength()};
}

// The first member not among the keys, or empty.
std::string unknown_key(const rapidjson::Value& in_row, std::initializer_list<std::string_view> in_keys) {
  // The value must be an object, since GetObject() requires it; read_file() has checked that
  // before any row gets here.
  for (const auto& m : in_row.GetObject()) {
    const std::string_view key(m.name.GetString(), m.name.GetStringLength());
    if (std::find(in_keys.begin(), in_keys.end(), key) == in_keys.end()) return std::string(key);
  }
  return {};
}

// Four whole numbers, or nothing.
std::optional<std::array<int, 4>> four_ints(const rapidjson::Value& in_value) {
  if (!in_value.IsArray() || in_value.Size() != 4) return std::nullopt;
  std::array<int, 4> out{};
  for (rapidjson::SizeType i = 0; i < 4; ++i) {
    // IsInt() looks at how the number is written: 3.0 is refused although it is whole, and so is a
    // number too large for an int.
    if (!in_value[i].IsInt()) return std::nullopt;
    out[i] = in_value[i].GetInt();
  }
  return out;
}

// Thrown and caught inside read_picture() alone, so that its first failed check ends the row with
// one message.
struct bad_row {
  std::string reason;
};

}  // namespace

const char* art_state_name(art_state in_state) {
  switch (in_state) {
    case art_state::art: return "art";
    case art_state::stand_in: return "stand-in by its row";
    case art_state::no_row: return "no row";
    case art_state::missing_file: return "file not installed";
    case art_state::stand_ins: return "stand-ins asked for";
  }
  return "?";
}

// Each row sits in a Document of its own on the heap, so the pointers in by_name stay good while
// the vector grows. The vector keeps the reading order, the map serves the lookup.
struct art_set::kind_rows {
  std::vector<std::unique_ptr<rapidjson::Document>> rows;
  std::map<std::string, const rapidjson::Value*, std::less<>> by_name;
};

art_set& art_set::current() {
  static art_set set;
  static bool loaded = false;
  // The default load runs on the first call even if the caller goes on to load with options of its
  // own; that second load replaces everything read here.
  if (!loaded) {
    loaded = true;
    set.load({});
  }
  return set;
}

void art_set::register_kind(const std::string& in_kind, art_row_check in_check) {
  // Registering a kind again replaces its check. An empty check still makes the kind known, and
  // its rows are then kept unchecked.
  kind_checks()[in_kind] = std::move(in_check);
}

// Defined here because the map of unique_ptr<kind_rows> needs the complete type, which the header
// only declares.
art_set::art_set() = default;
art_set::~art_set() = default;

void art_set::load(const options& in_options) {
  stand_ins_ = in_options.stand_ins;
  root_.clear();
  root_from_ = "none";
  packages_.clear();
  credits_.clear();
  pictures_.clear();
  sounds_.clear();
  others_.clear();
  // Without this a second load would find every name already claimed and drop all the rows.
  first_at_.clear();
  // Forgets what was found on disk, so files installed since the last load are noticed.
  files_.clear();
  const std::string dir = in_options.mapping_dir.empty() ? content_dir() + "/art" : in_options.mapping_dir;
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") names.push_back(it->path().filename().string());
  // A directory is listed in no fixed order. Sorting makes "the first row is kept" mean the same
  // on every run: pictures_a.json comes before pictures_b.json.
  std::sort(names.begin(), names.end());
  std::string set_root;
  for (const std::string& name : names) read_file(dir + "/" + name, name, set_root);
  const char* env = std::getenv("CLIENT_ART_DIR");
  // The first root that is given wins, whether or not the folder exists; root_found() tells that.
  // An environment variable set to nothing counts as not set.
  if (!in_options.art_dir.empty()) {
    root_ = in_options.art_dir;
    root_from_ = "--art-dir";
  } else if (env && *env) {
    root_ = env;
    root_from_ = "CLIENT_ART_DIR";
  } else if (!set_root.empty()) {
    root_ = set_root;
    root_from_ = "set.json";
  }
  // Rows keep their files relative until the root is known.
  for (auto& [name, row] : pictures_) {
    // An empty name must stay empty: joined to the root "/r" it would become "/r/", and state()
    // would take a frame of parts for a picture with one file.
    if (!row.file.empty()) row.file = under_root(row.file);
    for (std::string& part : row.parts)
      if (!part.empty()) part = under_root(part);
  }
  for (auto& [name, row] : sounds_) row.file = under_root(row.file);
}

void art_set::read_file(const std::string& in_path, const std::string& in_file_name, std::string& io_set_root) {
  const std::optional<std::string> text = read_regular_file(in_path, MAX_FILE_BYTES);
  if (!text) {
    report(TAG, in_file_name + ": cannot be read; skipped");
    return;
  }
  rapidjson::Document doc;
  // The iterative parser keeps its own stack, so deeply nested input does not use up the call
  // stack while parsing.
  doc.Parse<rapidjson::kParseIterativeFlag>(text->data(), text->size());
  if (doc.HasParseError()) {
    report(TAG, in_file_name + ": not JSON at offset " + std::to_string(doc.GetErrorOffset()) + " (" +
                    rapidjson::GetParseError_En(doc.GetParseError()) + "); skipped");
    return;
  }
  const std::string kind = doc.IsObject() ? text_of(doc, "kind") : "";
  if (kind == "set") {
    read_set(doc, in_file_name, io_set_root);
    return;
  }
  const auto infos = doc.IsObject() ? doc.FindMember("infos") : rapidjson::Value::MemberIterator();
  // The order of the tests matters: for a document that is not an object kind is empty, which ends
  // the condition before MemberEnd() is called on it.
  if (kind.empty() || infos == doc.MemberEnd() || !infos->value.IsArray()) {
    report(TAG, in_file_name + ": not an object with a \"kind\" and an \"infos\" list; skipped");
    return;
  }
  // Figures are accepted even when nobody has registered a check for them; read_other() then keeps
  // the rows as they are.
  if (kind != "pictures" && kind != "sounds" && kind != "figures" && !kind_checks().contains(kind)) {
    report(TAG, in_file_name + ": unknown kind \"" + kind + "\"; skipped");
    return;
  }
  rapidjson::SizeType index = 0;
  for (const rapidjson::Value& row : infos->value.GetArray()) {
    // Counts from 0 and includes the refused rows, so the number is the row's place in the list.
    const std::string where = in_file_name + " row " + std::to_string(index++);
    if (!row.IsObject()) {
      report(TAG, where + ": not an object; skipped");
      continue;
    }
    const std::string name = text_of(row, "name");
    if (name.empty()) {
      report(TAG, where + ": no \"name\"; skipped");
      continue;
    }
    if (kind == "pictures") read_picture(row, where);
    else if (kind == "sounds") read_sound(row, where);
    else read_other(kind, row, where);
  }
}

void art_set::read_set(const rapidjson::Value& in_doc, const std::string& in_file_name, std::string& io_set_root) {
  const std::string root = text_of(in_doc, "root");
  // Among several set files the last one in sorted order that names a root decides; one without a
  // root leaves the earlier value.
  if (!root.empty()) io_set_root = root;
  if (const auto it = in_doc.FindMember("packages"); it != in_doc.MemberEnd() && it->value.IsArray()) {
    for (const rapidjson::Value& p : it->value.GetArray()) {
      if (!p.IsObject() || text_of(p, "name").empty()) {
        report(TAG, in_file_name + ": a package without a name; skipped");
        continue;
      }
      packages_.push_back({text_of(p, "name"), text_of(p, "licence"), text_of(p, "holds")});
    }
  }
  if (const auto it = in_doc.FindMember("credits"); it != in_doc.MemberEnd() && it->value.IsArray())
    for (const rapidjson::Value& line : it->value.GetArray())
      if (line.IsString()) credits_.emplace_back(line.GetString(), line.GetStringLength());
}

void art_set::read_picture(const rapidjson::Value& in_row, const std::string& in_where) {
  // The row is filled in locally and stored after the last check, so a refused row leaves no trace
  // but its message.
  picture_row row;
  row.name = text_of(in_row, "name");
  try {
    const std::string unknown = unknown_key(
        in_row, {"name", "file", "crop", "filter", "scale", "recolour", "slice", "parts", "why", "stand_in"});
    if (!unknown.empty()) throw bad_row{"unknown key \"" + unknown + "\""};
    row.file = text_of(in_row, "file");
    row.stand_in = text_of(in_row, "stand_in");
    row.why = text_of(in_row, "why");
    const auto parts = in_row.FindMember("parts");
    const bool has_parts = parts != in_row.MemberEnd();
    if (!row.stand_in.empty()) {
      if (!row.file.empty() || has_parts) throw bad_row{"a stand-in row names no file"};
    } else {
      // True when both or neither are given. With a file and no parts it compares false with true
      // and passes; with neither it compares true with true and throws.
      if (row.file.empty() == !has_parts) throw bad_row{"needs a \"file\" or \"parts\" (one of them) or a \"stand_in\""};
      if (row.why.empty()) throw bad_row{"no \"why\""};
    }
    if (!row.file.empty() && !is_inside_path(row.file)) throw bad_row{"\"file\" is not a path inside the set"};
    if (has_parts) {
      if (!parts->value.IsObject()) throw bad_row{"\"parts\" is not an object"};
      for (size_t i = 0; i < ART_PART_KEYS.size(); ++i) {
        row.parts[i] = text_of(parts->value, ART_PART_KEYS[i]);
        if (!is_inside_path(row.parts[i])) throw bad_row{std::string("part \"") + ART_PART_KEYS[i] + "\" is missing or not a path inside the set"};
      }
      // All nine keys were found above, so a count other than nine means an extra or repeated key.
      if (parts->value.MemberCount() != ART_PART_KEYS.size()) throw bad_row{"\"parts\" holds other keys"};
    }
    if (const auto it = in_row.FindMember("crop"); it != in_row.MemberEnd()) {
      const auto v = four_ints(it->value);
      // Width and height must be positive, x and y may be 0: [1, 2, 30, 40] passes, [0, 0, 0, 4]
      // does not.
      if (!v || (*v)[0] < 0 || (*v)[1] < 0 || (*v)[2] <= 0 || (*v)[3] <= 0) throw bad_row{"bad \"crop\" (x, y, w, h: w and h above 0)"};
      row.crop = art_rect{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    }
    if (const auto it = in_row.FindMember("slice"); it != in_row.MemberEnd()) {
      const auto v = four_ints(it->value);
      if (!v || std::any_of(v->begin(), v->end(), [](int e) { return e < 0; })) throw bad_row{"bad \"slice\" (four borders from 0 up)"};
      row.slice = art_edges{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    }
    if (const auto it = in_row.FindMember("filter"); it != in_row.MemberEnd()) {
      // A value that is not a string becomes empty and fails the next test. An absent key skips
      // the block and keeps the row's default, smooth.
      const std::string f = it->value.IsString() ? it->value.GetString() : "";
      if (f != "pixel" && f != "smooth") throw bad_row{"\"filter\" is \"pixel\" or \"smooth\""};
      row.filter = f == "pixel" ? art_filter::pixel : art_filter::smooth;
    }
    if (const auto it = in_row.FindMember("recolour"); it != in_row.MemberEnd()) {
      const std::string r = it->value.IsString() ? it->value.GetString() : "";
      if (r != "team" && r != "none") throw bad_row{"\"recolour\" is \"team\" or \"none\""};
      row.recolour = r == "team" ? art_recolour::team : art_recolour::none;
    }
    if (const auto it = in_row.FindMember("scale"); it != in_row.MemberEnd()) {
      if (!it->value.IsInt() || it->value.GetInt() < 1 || it->value.GetInt() > MAX_SCALE)
        throw bad_row{"\"scale\" is a whole number from 1 to " + std::to_string(MAX_SCALE)};
      row.scale = it->value.GetInt();
    }
  } catch (const bad_row& bad) {
    report(TAG, in_where + " (" + row.name + "): " + bad.reason + "; skipped");
    return;
  }
  // Claiming comes last, so a bad row does not use up its name and a later good row may still take
  // it. The map copies the key before it moves the row, so reading row.name in the same call
  // works.
  if (claim("pictures", row.name, in_where)) pictures_.emplace(row.name, std::move(row));
}

void art_set::read_sound(const rapidjson::Value& in_row, const std::string& in_where) {
  // Fills the members in the order they are declared in sound_row; a new member there has to be
  // matched here.
  sound_row row{text_of(in_row, "name"), text_of(in_row, "file"), text_of(in_row, "package"), text_of(in_row, "why")};
  std::string bad;
  if (const std::string unknown = unknown_key(in_row, {"name", "file", "package", "why"}); !unknown.empty())
    bad = "unknown key \"" + unknown + "\"";
  else if (!is_inside_path(row.file)) bad = "\"file\" is missing or not a path inside the set";
  else if (row.package.empty()) bad = "no \"package\"";
  else if (row.why.empty()) bad = "no \"why\"";
  if (!bad.empty()) {
    report(TAG, in_where + " (" + row.name + "): " + bad + "; skipped");
    return;
  }
  if (claim("sounds", row.name, in_where)) sounds_.emplace(row.name, std::move(row));
}

void art_set::read_other(const std::string& in_kind, const rapidjson::Value& in_row, const std::string& in_where) {
  const std::string name = text_of(in_row, "name");
  // The owner's check gets the raw row and answers with a reason, or with an empty string for a
  // good row.
  if (const auto check = kind_checks().find(in_kind); check != kind_checks().end() && check->second) {
    if (const std::string bad = check->second(in_row); !bad.empty()) {
      report(TAG, in_where + " (" + name + "): " + bad + "; skipped");
      return;
    }
  }
  if (!claim(in_kind, name, in_where)) return;
  auto& kind = others_[in_kind];
  if (!kind) kind = std::make_unique<kind_rows>();
  auto doc = std::make_unique<rapidjson::Document>();
  // A deep copy into the new document's own allocator: the row given belongs to the document in
  // read_file(), which is gone when that returns.
  doc->CopyFrom(in_row, doc->GetAllocator());
  kind->by_name.emplace(name, doc.get());
  kind->rows.push_back(std::move(doc));
}

bool art_set::claim(const std::string& in_kind, const std::string& in_name, const std::string& in_where) {
  // The kind is part of the key, so a picture and a sound may share a name. emplace() leaves an
  // existing entry alone, so it->second still says where the name was first given.
  const auto [it, fresh] = first_at_.emplace(in_kind + "\n" + in_name, in_where);
  if (!fresh) report(TAG, in_where + ": \"" + in_name + "\" again (first at " + it->second + "); the first kept");
  return fresh;
}

std::string art_set::under_root(std::string_view in_file) const {
  // Without a root the path stays relative, and has_file() then answers false without looking at
  // the disk.
  return root_.empty() ? std::string(in_file) : root_ + "/" + std::string(in_file);
}

const picture_row* art_set::picture(std::string_view in_name) const {
  if (stand_ins_) return nullptr;
  const auto it = pictures_.find(in_name);
  return it != pictures_.end() ? &it->second : nullptr;
}

const sound_row* art_set::sound(std::string_view in_name) const {
  if (stand_ins_) return nullptr;
  const auto it = sounds_.find(in_name);
  return it != sounds_.end() ? &it->second : nullptr;
}

const rapidjson::Value* art_set::row(std::string_view in_kind, std::string_view in_name) const {
  const auto kind = others_.find(in_kind);
  // kind is tested against end() before it is used below; a kind with no kept rows has no entry at
  // all.
  if (stand_ins_ || kind == others_.end()) return nullptr;
  const auto it = kind->second->by_name.find(in_name);
  return it != kind->second->by_name.end() ? it->second : nullptr;
}

std::vector<const rapidjson::Value*> art_set::rows(std::string_view in_kind) const {
  std::vector<const rapidjson::Value*> out;
  const auto kind = others_.find(in_kind);
  if (stand_ins_ || kind == others_.end()) return out;
  for (const auto& doc : kind->second->rows) out.push_back(doc.get());
  return out;
}

bool art_set::has_file(const std::string& in_path) const {
  if (in_path.empty() || root_.empty()) return false;
  // Both answers are remembered, also "not there", so a file installed later is not seen until the
  // next load.
  if (const auto it = files_.find(in_path); it != files_.end()) return it->second;
  std::error_code ec;
  const bool there = std::filesystem::is_regular_file(in_path, ec);
  files_.emplace(in_path, there);
  return there;
}

art_state art_set::state(std::string_view in_name) const {
  if (stand_ins_) return art_state::stand_ins;
  const picture_row* row = picture(in_name);
  if (!row) return art_state::no_row;
  if (!row->stand_in.empty()) return art_state::stand_in;
  if (!row->file.empty()) return has_file(row->file) ? art_state::art : art_state::missing_file;
  // A frame needs all nine pieces; one missing piece makes the whole name fall back.
  const bool all = std::all_of(row->parts.begin(), row->parts.end(), [this](const std::string& p) { return has_file(p); });
  return all ? art_state::art : art_state::missing_file;
}

bool art_set::root_found() const {
  std::error_code ec;
  // An error while asking, such as a folder that may not be read, counts as not found.
  return !root_.empty() && std::filesystem::is_directory(root_, ec);
}

}  // namespace engine
