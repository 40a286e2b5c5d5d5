/*
 * Checks the binary object stream reader and writer against each other and against streams
 * assembled by hand. A small byte builder produces input that owes nothing to the writer, while
 * value trees built in memory feed the writer; comparing the two catches mistakes that a plain
 * round trip would hide. read is overloaded on its target: a document receives an owned tree, a
 * flat_document receives views into the caller's bytes. The return codes matter throughout: 1 is
 * success, 0 a refusal of the content, -1 a null pointer given with a non-zero length. The
 * remaining tests cover refusals, layout sharing, size limits and the comparison of type names.
 */
#include "engine/nrbf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/nrbf_flat.h"
#include "engine/nrbf_type_name.h"
#include "engine/random.h"

namespace engine::nrbf {
namespace {

// Builds streams byte by byte, independently of the writer.
struct bytes_builder {
  std::vector<uint8_t> out;
  bytes_builder& u8(uint8_t v) { out.push_back(v); return *this; }
  // Writes the low byte first, so -7 becomes F9 FF FF FF. The cast to unsigned makes the right
  // shift bring in zeros rather than copies of the sign.
  bytes_builder& i32(int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The length goes first, seven bits per byte with the low group leading, and the top bit set
  // while more follow. A length of 60000 gives E0 D4 03. The loop tests after pushing, so an empty
  // string still gets its one zero byte.
  bytes_builder& text(const std::string& s) {
    for (size_t n = s.size(); ; n >>= 7) {
      out.push_back(static_cast<uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
      if (n < 0x80) break;
    }
    out.insert(out.end(), s.begin(), s.end());
    return *this;
  }
  // Record kind 0, root id 1, header id -1, version 1.0: 17 bytes in all. Tests that need another
  // root id or version spell these fields out themselves.
  bytes_builder& header() { return u8(0).i32(1).i32(-1).i32(1).i32(0); }
};

// Used by the hand-built streams and by the value trees alike; the byte comparison covers this
// text, so both sides must take it from here.
constexpr const char* LIB = "client, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A record shaped like the settings record: strings, bools, two enum-typed
// members of one type (the second sharing the first's metadata), an int.
// The second string refers back to the first, as a serialiser that shares
// equal string instances writes it.
std::vector<uint8_t> hand_built_record(bool in_share_string) {
  bytes_builder b;
  b.header();
  b.u8(12).i32(2).text(LIB);
  // Kind 5 states the whole layout before any value: object id 1, the class name, the member
  // count, then the member names.
  b.u8(5).i32(1).text("rec+data").i32(6);
  for (const char* name : {"uid", "platform_id", "use_bgm", "pvp", "guild", "count"}) b.text(name);
  // One type byte for each of the six members, in name order: string, string, primitive, class,
  // class, primitive. Details follow only for the types that need them, so the two strings add
  // nothing below.
  b.u8(1).u8(1).u8(0).u8(4).u8(4).u8(0);
  b.u8(1);                               // use_bgm: Boolean
  b.text("ns.pvp+result").i32(2);        // pvp: class in library 2
  b.text("ns.pvp+result").i32(2);        // guild: same
  b.u8(8);                               // count: Int32
  // This id comes after the member types and has to name a library already declared, here the 2
  // from the kind 12 record.
  b.i32(2);                              // the record's library
  b.u8(6).i32(3).text("1234");           // uid
  if (in_share_string) {
    // A reference carries just the id of its target, so no string record uses id 4 in this form.
    b.u8(9).i32(3);                      // platform_id refers to uid's string
  } else {
    b.u8(6).i32(4).text("1234");
  }
  b.u8(1);                               // use_bgm true
  // Ids stay consecutive in both forms: when the second string has its own record it takes 4, and
  // the enum objects move from 4 and 5 to 5 and 6.
  const int32_t enum_id = in_share_string ? 4 : 5;
  b.u8(5).i32(enum_id).text("ns.pvp+result").i32(1).text("value__").u8(0).u8(8).i32(2).i32(1);
  // Kind 1 holds its own id, then the id of the object whose layout it borrows, then the bare
  // values. Names and types are not repeated.
  b.u8(1).i32(enum_id + 1).i32(enum_id).i32(0);  // ClassWithId, value 0
  b.i32(-7);                                      // count
  b.u8(11);
  return b.out;
}

// An enum travels as an object with a single Int32 member named value__, not as a bare number.
value enum_value(int32_t in_value) {
  return value::object(std::make_shared<class_object>(
      "ns.pvp+result", LIB, false,
      std::vector<member>{{"value__", type_info::of_primitive(primitive_type::INT32), value::int32(in_value)}}));
}

// The tree twin of hand_built_record(false): member order, declared types and values must stay in
// step with it. The two equal strings are separate values, which is why the form without sharing
// is the one compared.
value record_value() {
  const type_info enum_type = type_info::of_class("ns.pvp+result", LIB);
  return value::object(std::make_shared<class_object>("rec+data", LIB, false, std::vector<member>{
      {"uid", type_info::of_string(), value::string("1234")},
      {"platform_id", type_info::of_string(), value::string("1234")},
      {"use_bgm", type_info::of_primitive(primitive_type::BOOLEAN), value::boolean(true)},
      {"pvp", enum_type, enum_value(1)},
      {"guild", enum_type, enum_value(0)},
      {"count", type_info::of_primitive(primitive_type::INT32), value::int32(-7)},
  }));
}

// Returns -100 when the member is missing, the reference leads nowhere, or there is no Int32
// inside. The streams here use only 0 and 1 for enums, so -100 cannot pass for a real value.
int32_t enum_member(const document& in_doc, const class_object& in_record, const char* in_name) {
  const value* m = in_record.find(in_name);
  if (!m) return -100;
  const value* v = in_doc.resolve(*m);
  const value* inner = v && v->get_object() ? v->get_object()->find("value__") : nullptr;
  int32_t out = -100;
  if (!inner || !inner->get_int32(out)) return -100;
  return out;
}

TEST(nrbf, reads_a_hand_built_record_field_by_field_and_follows_references) {
  const std::vector<uint8_t> bytes = hand_built_record(true);
  document doc;
  ASSERT_EQ(read(bytes.data(), bytes.size(), doc), 1);
  const class_object* rec = doc.root().get_object();
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->class_name(), "rec+data");
  EXPECT_EQ(rec->library(), LIB);
  ASSERT_EQ(rec->size(), 6u);
  std::string uid, platform;
  // resolve is applied to both strings because uid is stored in place while platform_id is a
  // reference to id 3; the caller treats them alike.
  ASSERT_TRUE(doc.resolve(*rec->find("uid"))->get_string(uid));
  ASSERT_TRUE(doc.resolve(*rec->find("platform_id"))->get_string(platform));
  EXPECT_EQ(uid, "1234");
  EXPECT_EQ(platform, "1234");
  bool bgm = false;
  EXPECT_TRUE(rec->find("use_bgm")->get_bool(bgm));
  EXPECT_TRUE(bgm);
  EXPECT_EQ(rec->type(rec->index_of("pvp")), type_info::of_class("ns.pvp+result", LIB));
  EXPECT_EQ(enum_member(doc, *rec, "pvp"), 1);
  EXPECT_EQ(enum_member(doc, *rec, "guild"), 0);
  int32_t count = 0;
  EXPECT_TRUE(rec->find("count")->get_int32(count));
  EXPECT_EQ(count, -7);
}

TEST(nrbf, writes_the_record_byte_for_byte_as_built_by_hand) {
  std::vector<uint8_t> written;
  ASSERT_EQ(write(record_value(), written), 1);
  // Equality also pins down the writer's numbering: record 1, library 2, strings 3 and 4, enum
  // objects 5 and 6.
  EXPECT_EQ(written, hand_built_record(false));
}

// Everything the writer knows, in one tree: it must read back into a tree
// that writes the same bytes again.
value rich_tree() {
  // This one instance is placed both in objects and under sys, so the tree reaches it by two
  // paths. It is a system class and therefore has an empty library name.
  auto inner = std::make_shared<class_object>("System.Collections.Generic.KeyValuePair", "", true,
                                              std::vector<member>{{"key", type_info::of_string(), value::string("키")}});

  auto bytes = std::make_shared<array_object>();
  // Elements of a primitive array live packed in raw; the object and string arrays below use items
  // instead.
  bytes->element = type_info::of_primitive(primitive_type::BYTE);
  bytes->raw = {0, 1, 2, 255};
  auto objects = std::make_shared<array_object>();
  objects->element.binary = binary_type::OBJECT;
  objects->items = {value::int32(5), value(), value(), value::string("x"), value::object(inner)};
  // Five items grow to 305, so indexes 5 to 304 are null. 300 is more than the one-byte count of a
  // kind 13 record can hold, while the two nulls at indexes 1 and 2 make a short run.
  objects->items.resize(300 + objects->items.size());  // a long null run
  objects->items.push_back(value::float64(2.5));
  auto strings = std::make_shared<array_object>();
  strings->element = type_info::of_string();
  // Id 1 is the root object, not a string. It is accepted here because a reference fits every
  // declared type.
  strings->items = {value::string("a"), value(), value::reference(1)};

  auto prim = [](primitive_type t) { return type_info::of_primitive(t); };
  // Being the root, this object gets id 1, the id that the references in strs and any rely on.
  // They hold a number rather than a shared pointer, so the cycle back to the root creates no
  // ownership loop.
  return value::object(std::make_shared<class_object>("root", "lib one", false, std::vector<member>{
      {"b", prim(primitive_type::BOOLEAN), value::boolean(false)},
      {"i64", prim(primitive_type::INT64), value::int64(-1234567890123)},
      {"f", prim(primitive_type::SINGLE), value::single(0.8f)},
      {"ch", prim(primitive_type::CHAR), value::primitive(primitive_type::CHAR, 0xAC00)},
      {"dec", prim(primitive_type::DECIMAL), value::decimal("12.50")},
      {"u16", prim(primitive_type::UINT16), value::primitive(primitive_type::UINT16, 65535)},
      {"s", type_info::of_string(), value()},
      {"sys", type_info{binary_type::SYSTEM_CLASS, primitive_type::NONE, inner->class_name(), ""},
       value::object(inner)},
      {"bytes", type_info{binary_type::PRIMITIVE_ARRAY, primitive_type::BYTE, "", ""}, value::array(bytes)},
      {"objs", type_info{binary_type::OBJECT_ARRAY, primitive_type::NONE, "", ""}, value::array(objects)},
      {"strs", type_info{binary_type::STRING_ARRAY, primitive_type::NONE, "", ""}, value::array(strings)},
      {"any", type_info{}, value::reference(1)},
  }));
}

TEST(nrbf, round_trips_its_own_output) {
  std::vector<uint8_t> first, second;
  ASSERT_EQ(write(rich_tree(), first), 1);
  document doc;
  ASSERT_EQ(read(first.data(), first.size(), doc), 1);
  ASSERT_EQ(write(doc.root(), second), 1);
  // Comparing bytes avoids the need for a deep tree comparison; the checks below then make sure
  // that values were not lost in the same way on both passes.
  EXPECT_EQ(first, second);

  const class_object* root = doc.root().get_object();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->find("i64")->bits(), static_cast<uint64_t>(-1234567890123));
  EXPECT_EQ(root->find("ch")->bits(), 0xAC00u);
  EXPECT_EQ(root->find("dec")->text(), "12.50");
  const array_object* objs = root->find("objs")->get_array();
  ASSERT_NE(objs, nullptr);
  EXPECT_EQ(objs->size(), 306u);
  // 304 is the last index of the null run; 305 holds the 2.5 that was appended after it.
  EXPECT_TRUE(objs->items[304].is_null());
  EXPECT_EQ(doc.resolve(*root->find("any"))->get_object(), root);

  std::vector<uint8_t> payload = {9, 8, 7}, stream, back;
  ASSERT_EQ(write_byte_array(payload, stream), 1);
  ASSERT_EQ(read_byte_array(stream.data(), stream.size(), back), 1);
  EXPECT_EQ(back, payload);
}

TEST(nrbf, writer_refuses_values_that_do_not_fit_their_declared_type) {
  auto object_of = [](type_info in_type, value in_value) {
    return value::object(std::make_shared<class_object>(
        "c", "l", false, std::vector<member>{{"n", std::move(in_type), std::move(in_value)}}));
  };
  // Starts with one byte in it, so the emptiness check below proves that a refused write clears
  // the buffer rather than leaving it untouched.
  std::vector<uint8_t> out = {1};
  EXPECT_EQ(write(object_of(type_info::of_primitive(primitive_type::INT32), value::string("no")), out), 0);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(write(object_of(type_info::of_string(), value::int32(1)), out), 0);
  // A string or a null is fine as a member but refused as the root; objects and arrays are the
  // roots written elsewhere in these tests.
  EXPECT_EQ(write(value::string("root"), out), 0);
  EXPECT_EQ(write(value(), out), 0);
}

TEST(nrbf, every_truncation_of_a_valid_stream_is_refused) {
  std::vector<uint8_t> full;
  ASSERT_EQ(write(rich_tree(), full), 1);
  document doc;
  for (size_t n = 0; n < full.size(); ++n) {
    std::vector<uint8_t> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    ASSERT_EQ(read(prefix.data(), prefix.size(), doc), 0) << "prefix of " << n;
    // Late cuts come after object 1 has been stated, so this checks that a refused read leaves no
    // partly built objects to be found.
    EXPECT_EQ(doc.find(1), nullptr);
  }
  // The end record must also be the last byte: one extra zero after it is enough for a refusal.
  std::vector<uint8_t> longer = full;
  longer.push_back(0);
  EXPECT_EQ(read(longer.data(), longer.size(), doc), 0);
  EXPECT_EQ(read(nullptr, 0, doc), 0);
  EXPECT_EQ(read(nullptr, 5, doc), -1);
}

// The header names root id 1, so a body has to define object 1 itself to be acceptable.
std::vector<uint8_t> with_body(const std::vector<uint8_t>& in_body) {
  bytes_builder b;
  b.header();
  b.out.insert(b.out.end(), in_body.begin(), in_body.end());
  return b.out;
}

TEST(nrbf, hostile_streams_are_refused) {
  struct hostile_case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  bytes_builder deep;
  deep.header().u8(12).i32(2).text("l");
  for (int i = 0; i < 40; ++i) {  // deeper than the limit: each object holds the next
    // Each object has one member declared as plain object, whose value is the next object. Ids run
    // 1, then 11 to 50, which keeps them clear of the library's 2.
    deep.u8(5).i32(i == 0 ? 1 : 10 + i).text("n").i32(1).text("m").u8(2).i32(2);
  }
  deep.u8(10).u8(11);
  {
    // With the limit raised to 64 the same bytes are accepted, which shows that depth alone is why
    // they are refused under the default limits.
    read_limits roomy;
    roomy.max_depth = 64;
    document doc;
    EXPECT_EQ(read(deep.out.data(), deep.out.size(), doc, roomy), 1);
  }
  // Apart from the fault under test, the cases are kept close to valid. The string length FF FF FF
  // FF 07 decodes to 0x7FFFFFFF, the largest one allowed, with a single byte behind it. The short
  // null run puts three nulls into two slots. In the huge null array both counts agree, so it has
  // to be refused for its size. The missing root defines object 2 where the header promises 1.
  std::vector<hostile_case> cases = {
      {"bad version", bytes_builder().u8(0).i32(1).i32(-1).i32(2).i32(0).u8(11).out},
      {"no end", with_body({})},
      {"string length beyond the input", with_body({6, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'})},
      {"length of six bytes", with_body({6, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 11})},
      {"primitive array longer than the input", with_body({15, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 8, 11})},
      {"negative array length", with_body({16, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 11})},
      {"null run past the array", with_body({16, 1, 0, 0, 0, 2, 0, 0, 0, 13, 3, 11})},
      {"huge object array of nulls", with_body({16, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 14, 0xFF, 0xFF, 0xFF, 0x7F, 11})},
      {"member count beyond the input", with_body({4, 1, 0, 0, 0, 1, 'c', 0xFF, 0xFF, 0xFF, 0x7F, 11})},
      {"unknown library", with_body({5, 1, 0, 0, 0, 1, 'c', 0, 0, 0, 0, 9, 0, 0, 0, 11})},
      {"unknown metadata id", with_body({1, 1, 0, 0, 0, 7, 0, 0, 0, 11})},
      {"duplicate object id", with_body({6, 1, 0, 0, 0, 1, 'a', 6, 1, 0, 0, 0, 1, 'b', 11})},
      {"root id never defined", with_body({6, 2, 0, 0, 0, 1, 'a', 11})},
      {"top-level reference", with_body({9, 1, 0, 0, 0, 11})},
      {"remoting method record", with_body({21, 0, 0, 0, 0, 11})},
      {"rectangular array", with_body({7, 1, 0, 0, 0, 2, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 8, 11})},
      {"string where a class is declared", bytes_builder().header().u8(12).i32(2).text("l")
           .u8(5).i32(1).text("c").i32(1).text("m").u8(4).text("t").i32(2).i32(2)
           .u8(6).i32(3).text("s").u8(11).out},
      {"nesting deeper than the limit", deep.out},
  };
  for (const hostile_case& c : cases) {
    document doc;
    EXPECT_EQ(read(c.bytes.data(), c.bytes.size(), doc), 0) << c.what;
    // A refused stream must leave the document without a root, which reads as id 0.
    EXPECT_EQ(doc.root_id(), 0) << c.what;
  }
}

TEST(nrbf, random_and_mutated_bytes_never_crash) {
  std::vector<uint8_t> valid;
  ASSERT_EQ(write(rich_tree(), valid), 1);
  random_source rng(11);
  document doc;
  for (int round = 0; round < 3000; ++round) {
    std::vector<uint8_t> bytes = valid;
    const int flips = rng.range(1, 6);
    for (int f = 0; f < flips; ++f) {
      // Relies on range leaving out its upper bound: otherwise the index could equal the size, and
      // 256 would not fit a byte.
      bytes[static_cast<size_t>(rng.range(0, static_cast<int32_t>(bytes.size())))] =
          static_cast<uint8_t>(rng.range(0, 256));
    }
    // The result is ignored because a changed byte may land in a value and leave the stream valid.
    // The same document is reused, so each read also has to replace whatever the last one left.
    read(bytes.data(), bytes.size(), doc);
    std::vector<uint8_t> noise(static_cast<size_t>(rng.range(0, 64)));
    for (uint8_t& b : noise) b = static_cast<uint8_t>(rng.range(0, 256));
    // At most 63 random bytes, possibly none. To be accepted they would have to begin with a
    // proper header and version, so a refusal can be expected.
    EXPECT_EQ(read(noise.data(), noise.size(), doc), 0);
  }
}

// The flat document: one layout per class shape, texts and packed arrays as
// views of the input, a member of the record's own class (its layout known
// before its members are read), ids far outside the dense range.
TEST(nrbf_flat, shares_layouts_views_the_input_and_finds_any_id) {
  const std::vector<uint8_t> bytes = hand_built_record(false);
  flat_document doc;
  ASSERT_EQ(read(bytes.data(), bytes.size(), doc), 1);
  flat_object rec;
  ASSERT_TRUE(doc.get_object(doc.root(), rec));
  ASSERT_EQ(rec.size(), 6u);
  EXPECT_EQ(rec.class_name, "rec+data");
  EXPECT_EQ(rec.names[3], "pvp");
  EXPECT_EQ(rec.types[3].class_name, "ns.pvp+result");
  const std::string_view uid = doc.text(rec.values[0]);
  EXPECT_EQ(uid, "1234");
  // The text must point into the input itself, past the header. The input therefore has to outlive
  // the flat document and every view taken from it.
  EXPECT_TRUE(uid.data() > reinterpret_cast<const char*>(bytes.data()) &&
              uid.data() < reinterpret_cast<const char*>(bytes.data() + bytes.size()));
  flat_object pvp, guild;
  ASSERT_TRUE(doc.get_object(rec.values[3], pvp));
  ASSERT_TRUE(doc.get_object(rec.values[4], guild));
  // Compares layout identity, not content: guild was written as kind 1 and borrows the layout that
  // pvp stated.
  EXPECT_EQ(pvp.layout, guild.layout);
  int32_t n = 0;
  EXPECT_TRUE(pvp.values[0].get_int32(n));
  EXPECT_EQ(n, 1);

  bytes_builder b;
  // Written out instead of calling header() because the root id is -5, to exercise a negative id.
  b.u8(0).i32(-5).i32(-1).i32(1).i32(0);
  b.u8(12).i32(2).text(LIB);
  // The node class has two members: next, of the class itself, and keys, a packed Int32 array. Its
  // layout must be registered before its values are read, since the first value already borrows
  // it.
  b.u8(5).i32(-5).text("node").i32(2).text("next").text("keys").u8(4).u8(7).text("node").i32(2).u8(8).i32(2);
  b.u8(1).i32(1000000).i32(-5);          // next: ClassWithId of the enclosing record's layout
  b.u8(10).u8(15).i32(9).i32(1).u8(8).i32(42);  // its next null, its keys [42]
  b.u8(15).i32(8).i32(2).u8(8).i32(7).i32(-1);  // the outer keys [7, -1]
  b.u8(11);
  // Reusing doc replaces the first stream's contents; nothing obtained from that stream is used
  // after this point.
  ASSERT_EQ(read(b.out.data(), b.out.size(), doc), 1);
  flat_object outer, inner;
  ASSERT_TRUE(doc.get_object(doc.root(), outer));
  ASSERT_TRUE(doc.find(1000000) && doc.get_object(*doc.find(1000000), inner));
  EXPECT_EQ(inner.layout, outer.layout);
  EXPECT_TRUE(inner.values[0].is_null());
  flat_array keys;
  ASSERT_TRUE(doc.get_array(outer.values[1], keys));
  ASSERT_EQ(keys.size(), 2u);
  // size counts elements but raw is indexed by byte: 7 takes bytes 0 to 3, so byte 4 is the first
  // of -1.
  EXPECT_EQ(keys.raw[4], 0xFF);
  EXPECT_EQ(doc.find(-5)->index, doc.root().index);
}

// A class stated once with a long member name, then many short records of
// it: every tree object shares the one layout and holds only its value, and
// the writer states the layout once again.
TEST(nrbf, records_of_one_class_share_its_layout_in_the_tree) {
  // With a 60000-byte member name, a copy per record would need about 1.2 GB, so sharing is what
  // keeps this test affordable.
  constexpr int32_t RECORDS = 20000;
  bytes_builder b;
  b.header().u8(12).i32(2).text(LIB);
  b.u8(16).i32(1).i32(RECORDS);  // the root: an object array
  // The first record has id 3 and value 0 and carries the layout. Each later one is 13 bytes:
  // kind, own id, the id 3, and its value, which equals its array index.
  b.u8(5).i32(3).text("c").i32(1).text(std::string(60000, 'm')).u8(0).u8(8).i32(2).i32(0);
  for (int32_t i = 1; i < RECORDS; ++i) b.u8(1).i32(3 + i).i32(3).i32(i);
  b.u8(11);
  document doc;
  ASSERT_EQ(read(b.out.data(), b.out.size(), doc), 1);
  const array_object* records = doc.root().get_array();
  ASSERT_NE(records, nullptr);
  ASSERT_EQ(records->size(), static_cast<size_t>(RECORDS));
  const class_object* first = records->items[0].get_object();
  ASSERT_NE(first, nullptr);
  for (int32_t i = 0; i < RECORDS; ++i) {
    const class_object* o = records->items[static_cast<size_t>(i)].get_object();
    ASSERT_TRUE(o && o->layout() == first->layout()) << i;
    int32_t n = -1;
    ASSERT_TRUE(o->data(0).get_int32(n) && n == i) << i;
  }
  std::vector<uint8_t> written;
  ASSERT_EQ(write(doc.root(), written), 1);
  // Comparing sizes suffices: ids have a fixed width, so numbering cannot alter the total, whereas
  // stating the layout a second time would add over 60000 bytes.
  EXPECT_EQ(written.size(), b.out.size());
}

// One null-run record fills a long array: a few bytes that would make a
// tree far beyond their size are refused, though the flat read takes them.
TEST(nrbf, a_stream_that_would_make_a_tree_far_beyond_its_size_is_refused) {
  bytes_builder b;
  // The whole stream is 32 bytes, yet declares 1048576 slots. The run fills the array exactly, so
  // the stream is well formed and only the size of the resulting tree is a reason to refuse it.
  b.header().u8(16).i32(1).i32(1 << 20).u8(14).i32(1 << 20).u8(11);
  flat_document flat;
  ASSERT_EQ(read(b.out.data(), b.out.size(), flat), 1);
  document doc;
  EXPECT_EQ(read(b.out.data(), b.out.size(), doc), 0);
  EXPECT_EQ(doc.root_id(), 0);
}

TEST(nrbf_type_name, libraries_count_by_simple_name_only) {
  EXPECT_EQ(library_simple_name("client, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"), "client");
  // Surrounding spaces are trimmed even when there is no comma to cut at.
  EXPECT_EQ(library_simple_name(" mscorlib "), "mscorlib");
  const std::string written =
      "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
      "PublicKeyToken=b77a5c561934e089]]";
  EXPECT_EQ(canonical_type_name(written), "System.Collections.Generic.List`1[[System.Int32,mscorlib]]");
  EXPECT_EQ(canonical_type_name(written), canonical_type_name("System.Collections.Generic.List`1[[System.Int32, "
                                                              "mscorlib, Version=2.0.5.0, Culture=neutral]]"));
  // Each type argument is reduced separately, and an argument with no version passes through
  // unchanged.
  EXPECT_EQ(canonical_type_name("d`2[[System.Int32, mscorlib],[map.stage_data, client, Version=9.9.9.9]]"),
            "d`2[[System.Int32,mscorlib],[map.stage_data,client]]");
  // Only the library details are ignored: one differing letter in the type name still keeps two
  // names apart.
  EXPECT_NE(canonical_type_name("d`2[[map.stage_data, client]]"), canonical_type_name("d`2[[map.stage_datx, client]]"));
}

}  // namespace
}  // namespace engine::nrbf
