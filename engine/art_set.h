#pragma once
// The art set: the mapping in content/art/*.json from the engine's picture
// and sound names to the files of an installed art package (the packages
// and the folder they install to are named in content/art/set.json). The
// repository holds only the mapping; the files come from the system. Every
// picture is resolved here, between a sprite's name and its texture, and
// every sound between its name and its file.
//
// A file is one object {"kind": "pictures" | "sounds" | "figures" | ...,
// "infos": [rows]}; set.json (kind "set") names the root, the packages and
// the credits. A bad row is said in one line and skipped; a name given again
// is said and the first row kept. Kinds the set does not read itself (the
// figures) are kept as their JSON rows for the reader that registers them.
#include <rapidjson/document.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct art_rect {
  int x = 0, y = 0, w = 0, h = 0;
};
struct art_edges {
  int left = 0, top = 0, right = 0, bottom = 0;
};

enum class art_filter : uint8_t { smooth, pixel };
enum class art_recolour : uint8_t { none, team };

// The pieces of a frame made of separate pictures, in this order.
inline constexpr std::array<const char*, 9> ART_PART_KEYS = {"tl", "t", "tr", "l", "c", "r", "bl", "b", "br"};

struct picture_row {
  std::string name;
  std::string file;  // the full path under the root; empty for a frame of parts and for a stand-in
  std::optional<art_rect> crop;
  art_filter filter = art_filter::smooth;
  int scale = 1;
  art_recolour recolour = art_recolour::none;
  std::optional<art_edges> slice;
  std::array<std::string, 9> parts;  // full paths in ART_PART_KEYS order; all empty for none
  std::string stand_in;              // why the name keeps its stand-in; empty for art
  std::string why;

  bool has_parts() const { return !parts[4].empty(); }
};

struct sound_row {
  std::string name;
  std::string file;  // the full path under the root
  std::string package;
  std::string why;
};

struct art_package {
  std::string name, licence, holds;
};

// How a name is drawn, and why not as art.
enum class art_state : uint8_t {
  art,          // a row whose files the installed package holds
  stand_in,     // a row that keeps the stand-in, with its reason
  no_row,       // the set does not name it
  missing_file, // a row naming a file the installed package lacks
  stand_ins,    // --art stand-ins: every name draws its stand-in
};
const char* art_state_name(art_state in_state);

// Checks a row of a kind another reader owns: the reason it is bad, empty
// when it is good. Its "name" is checked before.
using art_row_check = std::function<std::string(const rapidjson::Value& in_row)>;

class art_set {
 public:
  struct options {
    std::string art_dir;     // --art-dir: the root, before CLIENT_ART_DIR and set.json's
    bool stand_ins = false;  // --art stand-ins
    std::string mapping_dir; // the folder of the descriptor files; empty: content/art
  };

  // The set the program draws with; read with the default options when first asked.
  static art_set& current();
  // A kind of row read by another part of the engine (figures); register
  // before the set is loaded. Its rows are then checked and kept by name.
  static void register_kind(const std::string& in_kind, art_row_check in_check);

  art_set();
  ~art_set();
  art_set(const art_set&) = delete;
  art_set& operator=(const art_set&) = delete;

  // Reads the descriptor anew, replacing every row.
  void load(const options& in_options);

  // The row of a picture name; null for a name the set does not hold, and
  // for every name under --art stand-ins.
  const picture_row* picture(std::string_view in_name) const;
  const sound_row* sound(std::string_view in_name) const;
  // Every picture and sound row, by name.
  const std::map<std::string, picture_row, std::less<>>& pictures() const { return pictures_; }
  const std::map<std::string, sound_row, std::less<>>& sounds() const { return sounds_; }
  // A row of a registered kind by its name, or every one in the order read;
  // valid until the next load. None under --art stand-ins.
  const rapidjson::Value* row(std::string_view in_kind, std::string_view in_name) const;
  std::vector<const rapidjson::Value*> rows(std::string_view in_kind) const;

  // How the name draws: art only when its row's files are installed.
  art_state state(std::string_view in_name) const;
  // Whether a file under the root exists (asked once per path).
  bool has_file(const std::string& in_path) const;

  bool stand_ins() const { return stand_ins_; }
  const std::string& root() const { return root_; }
  // Where the root came from: "--art-dir", "CLIENT_ART_DIR", "set.json" or "none".
  const std::string& root_from() const { return root_from_; }
  bool root_found() const;
  const std::vector<art_package>& packages() const { return packages_; }
  const std::vector<std::string>& credits() const { return credits_; }
  size_t picture_count() const { return pictures_.size(); }

 private:
  struct kind_rows;
  void read_file(const std::string& in_path, const std::string& in_file_name, std::string& io_set_root);
  void read_set(const rapidjson::Value& in_doc, const std::string& in_file_name, std::string& io_set_root);
  void read_picture(const rapidjson::Value& in_row, const std::string& in_where);
  void read_sound(const rapidjson::Value& in_row, const std::string& in_where);
  void read_other(const std::string& in_kind, const rapidjson::Value& in_row, const std::string& in_where);
  // Whether the name is new; a name given again is said, naming the first.
  bool claim(const std::string& in_kind, const std::string& in_name, const std::string& in_where);
  std::string under_root(std::string_view in_file) const;

  bool stand_ins_ = false;
  std::string root_, root_from_ = "none";
  std::vector<art_package> packages_;
  std::vector<std::string> credits_;
  std::map<std::string, picture_row, std::less<>> pictures_;
  std::map<std::string, sound_row, std::less<>> sounds_;
  std::map<std::string, std::unique_ptr<kind_rows>, std::less<>> others_;
  std::map<std::string, std::string, std::less<>> first_at_;  // kind + name -> where first given
  mutable std::map<std::string, bool, std::less<>> files_;
};

}  // namespace engine
