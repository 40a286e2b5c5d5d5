// Any content file text, for each kind of JSON file the client reads from its
// content folder: the first byte picks the kind (0 static table, 1 language
// table, 2 clip table, 3 sprite sheet, 4 skeleton description, 5 one of the
// client's own tables, the next byte picking its load step), the rest is
// the file, read by the real loader from a scratch content folder.
// Besides not crashing: a table whose text is not a whole table (emptied,
// cut, flipped, another shape, a misspelt key) says so in a line naming its
// file; a table that loads writes back to the same records;
// a skeleton that loads is consistent (parents before children, events
// defined, times sorted inside the animation); loaded clips and sprites
// carry the path they were asked for.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "composed_app.h"
#include <rapidjson/document.h>

#include "engine/audio.h"
#include "engine/diagnostics.h"
#include "engine/skeleton_data.h"
#include "engine/sprite.h"
#include "engine/text_resource.h"
#include "frame/json_helper.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "frame/local_data_abstract.h"
#include "frame/table_load_order.h"
#include "fuzz_support.h"

namespace {

// A record with one field of each kind a table record may have.
struct record {
  int32_t i = 0;
  float f = 0.0f;
  std::string n;
  template <class Self, class Visitor>
  static void visit_fields(Self& in_self, Visitor& in_visit) {
    in_visit("i", in_self.i);
    in_visit("f", in_self.f);
    in_visit("n", in_self.n);
  }
  bool operator==(const record&) const = default;
};

class table final : public local_json_data::local_data_abstract<record, record> {
 public:
  table() : local_data_abstract("fuzz table", "data/fuzz_table") {}
  model_ptr make_data(const record* in_data) override {
    return in_data->i < 0 ? nullptr : std::make_shared<record>(*in_data);
  }
};

// The text is a whole table: a JSON object whose "infos" is a list.
bool is_table_shaped(std::string_view in_text) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseIterativeFlag>(in_text.data(), in_text.size());
  if (doc.HasParseError() || !doc.IsObject()) return false;
  const auto infos = doc.FindMember("infos");
  return infos != doc.MemberEnd() && infos->value.IsArray();
}

// A record of the table holds a member its record class lacks (a misspelt key).
bool has_unknown_member(std::string_view in_text) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseIterativeFlag>(in_text.data(), in_text.size());
  for (const auto& item : doc["infos"].GetArray()) {
    if (!item.IsObject()) continue;
    for (const auto& member : item.GetObject()) {
      const std::string_view key(member.name.GetString(), member.name.GetStringLength());
      if (key != "i" && key != "f" && key != "n") return true;
    }
  }
  return false;
}

// Loads the table from its file as start-up does; a text that is not a
// whole table, or (`in_keys_known`) one with a key its records lack, must
// be said in a line naming the file. Returns the load's result.
int load_saying_damage(local_json_data::local_data_base& io_table, std::string_view in_text, bool in_keys_known) {
  bool said = false;
  engine::set_diagnostic_sink([&said, &io_table](std::string_view, std::string_view in_line) {
    said = said || in_line.find(io_table.filename() + ": ") != std::string_view::npos;
  });
  const int loaded = io_table.load_data();
  engine::set_diagnostic_sink([](std::string_view, std::string_view) {});
  if (!said && (!is_table_shaped(in_text) || (in_keys_known && has_unknown_member(in_text)))) std::abort();
  return loaded;
}

// Each input goes to the other of two folders, so a loader that reads once
// per content folder reads every input.
std::filesystem::path next_content_dir() {
  static int turn = 0;
  turn ^= 1;
  const std::filesystem::path dir = fuzz_support::scratch_dir() / (turn ? "a" : "b");
  engine::set_content_dir(dir.string());
  return dir;
}

void fuzz_table(const std::filesystem::path& in_dir, std::string_view in_text) {
  fuzz_support::write_file(in_dir / "data/fuzz_table.json", in_text);
  table t;
  if (load_saying_damage(t, in_text, true) != 1) return;
  const json_helper& json = json_helper::instance();
  const auto records = json.from_json<record>(in_text);
  if (!records || t.item_count() > static_cast<int>(records->size())) std::abort();
  const auto again = json.from_json<record>(json.to_json(*records));
  if (!again || *again != *records) std::abort();
}

void fuzz_language(const std::filesystem::path& in_dir, std::string_view in_text) {
  fuzz_support::write_file(in_dir / (lang_mgr::filename_of(lang_enum::ENG) + ".json"), in_text);
  lang_mgr texts;
  if (texts.load(lang_enum::ENG) != 1) return;
  const auto records = json_helper::instance().from_json<lang_mgr::data_json>(in_text);
  if (!records) std::abort();
  // Every key reads as the text of its last record.
  std::map<std::string, std::string, std::less<>> last;
  for (const auto& r : *records)
    if (r) last[r->i] = r->s;
  for (const auto& [key, text] : last)
    if (!key.empty() && texts.get_text(key) != text) std::abort();
}

void fuzz_clips(const std::filesystem::path& in_dir, std::string_view in_text) {
  fuzz_support::write_file(in_dir / "sound/clips.json", in_text);
  for (std::string_view path : {"sound/bgm_login", "a", ""}) {
    const engine::audio_clip_ptr clip = engine::load_audio_clip(path);
    if (clip && (clip->path != path || !std::isfinite(clip->length) || clip->length < 0.0f)) std::abort();
  }
}

void fuzz_sprites(const std::filesystem::path& in_dir, std::string_view in_text) {
  fuzz_support::write_file(in_dir / "atlas/fuzz/sheet.json", in_text);
  for (const engine::sprite_ptr& s : engine::load_all_sprites("atlas/fuzz/sheet"))
    if (s && s->sheet != "atlas/fuzz/sheet") std::abort();
}

void check_skeleton(const engine::skeleton_data& in_data) {
  if (in_data.animations.empty()) std::abort();
  for (size_t b = 0; b < in_data.bones.size(); ++b) {
    const int32_t parent = in_data.bones[b].parent;
    if (parent < -1 || parent >= static_cast<int32_t>(b)) std::abort();
  }
  for (const auto& anim : in_data.animations) {
    float last = 0.0f;
    for (const auto& e : anim.events) {
      if (e.event_index < 0 || e.event_index >= static_cast<int32_t>(in_data.events.size())) std::abort();
      if (!(e.time >= last && e.time <= anim.duration)) std::abort();
      last = e.time;
    }
    if (in_data.find_animation(anim.name) == nullptr && !anim.name.empty()) std::abort();
  }
}

void fuzz_skeleton(const std::filesystem::path&, std::string_view in_text) {
  const engine::skeleton_data_ptr data = engine::parse_skeleton_data(in_text, "fuzz");
  if (data) check_skeleton(*data);
}

// The client's own tables, each with its real record schema, as start-up
// joins them (the composed client). A table whose text loads holds no more
// models than its text has bytes.
void fuzz_client_table(const std::filesystem::path& in_dir, std::string_view in_text) {
  static const std::unique_ptr<engine::app> composed = fuzz_support::make_composed_app();
  const auto [which, rest] = fuzz_support::select(in_text, table_steps.size());
  local_json_data::local_data_base* table = table_load_order::instance().table_at(static_cast<int>(which) + 1);
  if (!table) return;
  fuzz_support::write_file(in_dir / (table->filename() + ".json"), rest);
  if (load_saying_damage(*table, rest, false) == 1) {
    const int count = table->item_count();
    if (count < 0 || static_cast<size_t>(count) > rest.size()) std::abort();
  }
  table->dispose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using kind_fn = void (*)(const std::filesystem::path&, std::string_view);
  static constexpr kind_fn kinds[] = {fuzz_table,   fuzz_language, fuzz_clips,
                                      fuzz_sprites, fuzz_skeleton, fuzz_client_table};
  const auto [which, rest] = fuzz_support::select(fuzz_support::as_text(data, size), std::size(kinds));
  kinds[which](next_content_dir(), rest);
  return 0;
}
