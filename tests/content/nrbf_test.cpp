// The save file format: reading the formatter's files, writing the same
// records, and refusing damaged or hostile streams without crashing.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "src/content/nrbf.h"
#include "src/content/ordered_map.h"
#include "src/content/user_data_json.h"

namespace marrowlark {
namespace {

namespace fs = std::filesystem;

// Fixtures are looked up under this root while a test runs, since the suite's parameters hold bare
// names. The macro has to come from the build.
const fs::path kFixtures = fs::path(MARROWLARK_TEST_FIXTURES);

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  // Binary mode keeps CR and LF bytes as they are on platforms that translate line ends; a changed
  // byte would spoil a .dat fixture.
  std::ifstream in(p, std::ios::binary);
  // EXPECT, because ASSERT needs a function that returns void. A missing file therefore records a
  // failure and yields an empty vector, and the caller carries on.
  EXPECT_TRUE(in) << "cannot open " << p;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Strips every line break at the end, so "{}\r\n\n" becomes "{}" and the text can be compared with
// FormatUserDataJson whether or not the fixture ends in a newline.
std::string ReadText(const fs::path& p) {
  const std::vector<uint8_t> b = ReadBytes(p);
  std::string s(b.begin(), b.end());
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// A refused stream records the reader's message as a failure and gives back an empty record, so
// callers need no check of their own. Comparing two failed decodes could still match, but the test
// has failed by then.
UserData Decoded(std::span<const uint8_t> bytes) {
  DecodeResult r = DecodeUserData(bytes);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.userData.value_or(UserData{});
}

// The expected record comes from JSON and not from the binary reader, so a mistake in that reader
// cannot hide by appearing on both sides of a comparison.
UserData FixtureRecord(const std::string& name) {
  return ParseUserDataJson(ReadText(kFixtures / "userdata" / (name + ".json")));
}

// ---------------------------------------------------------------------------
// Files the .NET formatter wrote

class FormatterFixture : public testing::TestWithParam<const char*> {
 protected:
  std::vector<uint8_t> Dat() const { return ReadBytes(kFixtures / "userdata" / (std::string(GetParam()) + ".dat")); }
  UserData Json() const { return FixtureRecord(GetParam()); }
};

// Checks both directions of the JSON form: the fixture parsed must equal the decoded record, and
// the decoded record formatted must give the fixture's text character for character, apart from
// line breaks at the end.
TEST_P(FormatterFixture, DecodesToTheRecordBesideIt) {
  const UserData decoded = Decoded(Dat());
  EXPECT_EQ(decoded, Json());
  EXPECT_EQ(FormatUserDataJson(decoded), ReadText(kFixtures / "userdata" / (std::string(GetParam()) + ".json")));
}

// Compares records and not bytes, because our object ids differ from the formatter's and a byte
// comparison would fail on equal content.
TEST_P(FormatterFixture, ReencodingDecodesToTheSameRecord) {
  const UserData decoded = Decoded(Dat());
  EXPECT_EQ(Decoded(EncodeUserData(decoded)), decoded);
}

// Each name stands for a pair, name.dat and name.json, and both must exist. A new fixture added
// here gets both tests above, but joins the length comparison below only when it is listed there
// too.
INSTANTIATE_TEST_SUITE_P(UserData, FormatterFixture,
                         testing::Values("absent-members", "fresh", "other-library", "progress",
                                         "repeated-strings", "unicode"));

// Our stream has the formatter's records one for one (only the object ids
// differ), so it has the formatter's length exactly.
TEST(NrbfWriter, ReproducesTheFormattersRecords) {
  struct Case {
    const char* fixture;
    // The library name is written into the stream, so the sizes can match only if the encoder is
    // given the same name that the fixture carries.
    std::string_view library;
  };
  const Case cases[] = {{"fresh", kGameLibraryName},
                        {"progress", kGameLibraryName},
                        {"unicode", kGameLibraryName},
                        {"absent-members", kGameLibraryName},
                        {"other-library", "SingerQuizLegacy, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null"}};
  for (const Case& c : cases) {
    const std::vector<uint8_t> formatter = ReadBytes(kFixtures / "userdata" / (std::string(c.fixture) + ".dat"));
    const std::vector<uint8_t> ours = EncodeUserData(FixtureRecord(c.fixture), c.library);
    // Size and content are checked separately: a stream of the right length may hold wrong values,
    // and one that decodes correctly may hold extra or differently shaped records.
    EXPECT_EQ(ours.size(), formatter.size()) << c.fixture;
    EXPECT_EQ(Decoded(ours), FixtureRecord(c.fixture)) << c.fixture;
  }
}

TEST(NrbfWriter, StartsWithTheHeaderAndTheGamesLibrary) {
  const std::vector<uint8_t> bytes = EncodeUserData(FixtureRecord("fresh"));
  const std::vector<uint8_t> fixture = ReadBytes(kFixtures / "userdata" / "fresh.dat");
  // Header, library record and the whole UserData class record are id-free
  // apart from ids 1 and 2, which match the formatter's.
  const std::size_t classRecordEnd = 0x5E8;
  // ASSERT, because the comparison below reads this many bytes and would run past the end of a
  // shorter stream.
  ASSERT_GT(bytes.size(), classRecordEnd);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + classRecordEnd, fixture.begin()));
  EXPECT_EQ(bytes.back(), 11);  // MessageEnd
}

// One record gathers the sizes at which the encoding changes form: length prefixes of one, two and
// three bytes, long runs of nulls, empty lists and strings, and both ends of the 32-bit range.
// Diamonds and supported stay unset, so absent members are mixed with present ones.
TEST(NrbfWriter, RoundTripsLongStringsAndLongCollections) {
  UserData d;
  d.categoryPoints.emplace();
  d.categoryRewards.emplace();
  d.categoriesUnlocked.emplace();
  // Points run from -1000 to 2493, so both signs occur. The rewards hold 0 to 3 equal strings,
  // which covers empty lists and repeated items.
  for (int i = 0; i < 500; ++i) {
    d.categoryPoints->set("category." + std::to_string(i), i * 7 - 1000);
    d.categoryRewards->set("level." + std::to_string(i), std::vector<std::string>(i % 4, "1s-collected"));
  }
  // A list of 1030 items has a capacity of 2048, which leaves 2048 - 1030 = 1018 empty slots. That
  // is more than the one-byte count of record 13 can hold.
  for (int i = 0; i < 1030; ++i) d.categoriesUnlocked->push_back("unlocked." + std::to_string(i));  // 1018 null slots
  std::string accents;
  for (int i = 0; i < 100; ++i) accents += "\xC3\xA9";  // é: 200 bytes, a two-byte length
  // 20000 is above 16383, the most that two 7-bit groups can hold, so this length takes three
  // bytes. The empty string takes a single zero byte.
  d.singleQuestionsCompleted = std::vector<std::string>{std::string(20000, 'x'), accents, ""};
  // A key with an empty list has to survive as a key and must not be dropped as if it held
  // nothing.
  d.categoryQuestionsAsked = OrderedMap<std::vector<std::string>>{{"mixed.level1", {}}};
  d.credits = std::numeric_limits<int32_t>::min();
  d.showRatePopupCounter = std::numeric_limits<int32_t>::max();
  d.firstOpen = true;
  EXPECT_EQ(Decoded(EncodeUserData(d)), d);
}

// Absent must not come back as 0, false or an empty collection: loading keeps the default of 120
// credits for an absent member but takes a stored 0.
TEST(NrbfWriter, AnEmptyRecordHasEveryMemberAbsent) {
  EXPECT_EQ(Decoded(EncodeUserData(UserData{})), UserData{});
}

// The pairs sit on both sides of each growth step. A dictionary of 7 slots that needs an eighth
// doubles to 14 and takes the next prime in .NET's table, so 8 gives 17 and not 11. A list starts
// at 4 and doubles, so 5 gives 8 and 1000 gives 1024.
TEST(NrbfWriter, GrowsCollectionsLikeDotNet) {
  const std::pair<std::size_t, int32_t> hashSizes[] = {{0, 0},   {1, 3},    {3, 3},    {4, 7},    {7, 7},
                                                       {8, 17},  {17, 17},  {18, 37},  {38, 89},  {90, 197},
                                                       {198, 431}, {432, 919}, {1000, 1931}};
  for (auto [count, expected] : hashSizes) EXPECT_EQ(NrbfDictionaryHashSize(count), expected) << count;
  const std::pair<std::size_t, int32_t> capacities[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {9, 16}, {1000, 1024}};
  for (auto [size, expected] : capacities) EXPECT_EQ(NrbfListCapacity(size), expected) << size;
}

// ---------------------------------------------------------------------------
// Streams from other writers, and hostile ones, built record by record

class Stream {
 public:
  // Each adder appends and returns the stream itself, so a chain of calls reads in byte order.
  // None of them checks what it is given, which is what lets the tests build broken streams.
  Stream& U8(uint8_t b) {
    bytes_.push_back(b);
    return *this;
  }
  // Least significant byte first: 258 becomes 02 01 00 00 and -1 becomes FF FF FF FF. The value is
  // made unsigned before the shift so that a negative number shifts in zeros.
  Stream& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The length goes first in groups of 7 bits, lowest group first, with the top bit set while more
  // follow. For 200 the loop writes C8, shifts n down to 1, writes 01 and stops. An empty string
  // still writes one zero byte.
  Stream& Str(std::string_view s) {
    for (std::size_t n = s.size(); ; n >>= 7) {
      if (n < 0x80) {
        U8(static_cast<uint8_t>(n));
        break;
      }
      U8(static_cast<uint8_t>(n | 0x80));
    }
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  // Appends bytes as they stand, for type tables and for length prefixes that Str would never
  // produce.
  Stream& Raw(std::initializer_list<uint8_t> b) {
    bytes_.insert(bytes_.end(), b);
    return *this;
  }
  // Record 0 with the root's id, a header id of -1 and format version 1.0. The default root
  // matches the id that UserDataClass gives its object.
  Stream& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  // The default id 2 is the one UserDataClass refers to at its end, and the reader wants the
  // library declared before the class, so Library has to be called first.
  Stream& Library(int32_t id = 2, std::string_view name = "Other, Version=1.0.0.0") { return U8(12).I32(id).Str(name); }

  // The UserData class record with the ten members, each declared of type
  // System.Object; ten values follow.
  Stream& UserDataClass() {
    U8(5).I32(1).Str("UserData").I32(10);
    for (const char* m : {"categoryPoints", "categoryRewards", "categoriesUnlocked", "singleQuestionsCompleted",
                          "categoryQuestionsAsked", "credits", "diamonds", "showRatePopupCounter", "supported",
                          "firstOpen"}) {
      Str(m);
    }
    // With Object as the declared type, every member value is a full record of its own. That lets
    // a test put a value of the wrong kind in a member without breaking the stream's structure.
    for (int i = 0; i < 10; ++i) U8(2);  // BinaryType Object: no additional info
    return I32(2);
  }

  // Writes n separate null records, not one run. Tests use it to step over members:
  // Null(2).Ref(3).Null(7) puts the reference in the third member, categoriesUnlocked, and
  // accounts for all ten.
  Stream& Null(int n = 1) {
    for (int i = 0; i < n; ++i) U8(10);
    return *this;
  }
  Stream& Ref(int32_t id) { return U8(9).I32(id); }
  // Record 8 carries its own primitive type, 8 for Int32 here and 1 for Boolean in Bool. It suits
  // members declared as Object; members declared primitive take the bare value.
  Stream& Int(int32_t v) { return U8(8).U8(8).I32(v); }
  Stream& Bool(bool b) { return U8(8).U8(1).U8(b ? 1 : 0); }
  Stream& String(int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
  Stream& End() { return U8(11); }

  // A List<string> whose _items and _size follow as values.
  Stream& ListClass(int32_t id) {
    // The type bytes say string array, primitive, primitive, and the two 8s make both primitives
    // Int32. So _items is followed by a record, while _size and _version are bare integers.
    return U8(4).I32(id).Str("System.Collections.Generic.List`1[[System.String, mscorlib]]").I32(3)
        .Str("_items").Str("_size").Str("_version").Raw({6, 0, 0}).Raw({8, 8});
  }
  // The size is written twice, the second time as _version. The array itsemsId names is not
  // written here: the caller defines it afterwards.
  Stream& List(int32_t id, int32_t itemsId, int32_t size) { return ListClass(id).Ref(itemsId).I32(size).I32(size); }
  // Writes just the head of the array. The caller has to add records that fill exactly `length`
  // slots, where a run of nulls counts for as many slots as it names.
  Stream& StringArray(int32_t id, int32_t length) { return U8(17).I32(id).I32(length); }

  // A Dictionary<string, int> with its pairs array `pairsId`.
  Stream& IntDictionary(int32_t id, int32_t count, int32_t pairsId) {
    // The count goes into Version and sets HashSize; the number of pairs is given separately, to
    // PairArray. The comparer is null, and the pairs are reached through a reference, so their
    // array follows later.
    U8(4).I32(id).Str("System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]]");
    I32(4).Str("Version").Str("Comparer").Str("HashSize").Str("KeyValuePairs").Raw({0, 2, 0, 2}).Raw({8, 8});
    return I32(count).Null().I32(NrbfDictionaryHashSize(static_cast<std::size_t>(count))).Ref(pairsId);
  }
  Stream& PairArray(int32_t id, int32_t count) {
    // Record 7 with array type 0, rank 1 and one length, then element type 3, a system class given
    // by name. The pairs follow inline, one IntPair for each slot.
    return U8(7).I32(id).U8(0).I32(1).I32(count).U8(3).Str("System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib],[System.Int32, mscorlib]]");
  }
  Stream& IntPair(int32_t id, int32_t keyId, std::string_view key, int32_t value) {
    // Each pair repeats the full class record under its own id. The key is a string record with an
    // id of its own, and the value is a bare Int32.
    U8(4).I32(id).Str("System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib],[System.Int32, mscorlib]]");
    return I32(2).Str("key").Str("value").Raw({1, 0}).U8(8).String(keyId, key).I32(value);
  }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

TEST(NrbfReader, AcceptsClassesWithoutMemberTypesMembersInAnyOrderAndForwardReferences) {
  // A writer that names only some members, in its own order, with its own
  // library, declares the library just before the class and defines the list
  // after referring to it.
  Stream s;
  s.Header().U8(12).I32(7).Str("SomeOtherGame, Version=3.1.0.0");
  // Record 3 names members without types, so each value that follows has to say what it is. The
  // class name has a namespace, and futureMember is unknown to UserData: the reader must accept
  // the first and pass over the second.
  s.U8(3).I32(1).Str("Game.UserData").I32(3).Str("credits").Str("categoriesUnlocked").Str("futureMember").I32(7);
  s.Int(42).Ref(20).Bool(true);
  s.List(20, 21, 2);
  // Three slots for a list of size 2. The second item refers back to the first string, so the text
  // is expected twice, and the null lies beyond the size and is not read as an item.
  s.U8(7).I32(21).U8(0).I32(1).I32(3).U8(1)  // BinaryArray of strings
      .String(22, "guessing.level1").Ref(22).Null();
  s.End();
  UserData expected;
  expected.credits = 42;
  expected.categoriesUnlocked = std::vector<std::string>{"guessing.level1", "guessing.level1"};
  EXPECT_EQ(Decoded(s.bytes()), expected);
}

// Two members refer to list 3 and both must receive its content. The array claims 2147483647
// slots: one string plus a run of 2147483646 nulls fills it exactly. As the list's size is 1, the
// reader has to succeed without setting aside memory for the claimed length.
TEST(NrbfReader, AcceptsSharedObjectsAndHugeNullRunsBeyondTheSize) {
  Stream s;
  s.Header().Library().UserDataClass().Null(2).Ref(3).Ref(3).Null(6);
  s.List(3, 4, 1).StringArray(4, std::numeric_limits<int32_t>::max()).String(5, "a");
  s.U8(14).I32(std::numeric_limits<int32_t>::max() - 1).End();
  const UserData d = Decoded(s.bytes());
  EXPECT_EQ(d.categoriesUnlocked, std::vector<std::string>{"a"});
  EXPECT_EQ(d.singleQuestionsCompleted, std::vector<std::string>{"a"});
}

TEST(NrbfReader, ReadsAHandBuiltDictionary) {
  Stream s;
  s.Header().Library().UserDataClass().Ref(3).Null(9);
  s.IntDictionary(3, 2, 4).PairArray(4, 2).IntPair(-5, 6, "b", 2).IntPair(-7, 8, "a", -1).End();
  const UserData d = Decoded(s.bytes());
  // ASSERT, because the next line dereferences the optional, which is undefined when it is empty.
  ASSERT_TRUE(d.categoryPoints.has_value());
  EXPECT_EQ(*d.categoryPoints, (OrderedMap<int32_t>{{"b", 2}, {"a", -1}}));  // file order, not sorted
}

struct HostileCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* error;  // a part of the expected message
};

std::vector<HostileCase> HostileCases() {
  // The chain ends in a reference to a temporary. The lambda's plain return type drops that
  // reference and copies the stream, so each case starts from its own valid prefix.
  const auto userData = [] { return Stream().Header().Library().UserDataClass(); };
  // Each stream is sound up to one flaw, so the reader gets as far as the expected message. The
  // flaws often sit just past a limit: the length bytes FF FF FF FF 07 make 2^31 - 1, which is
  // legal but longer than the stream, while a last byte of 0F makes 2^32 - 1, which is refused for
  // its size alone.
  std::vector<HostileCase> cases = {
      {"empty", {}, "empty"},
      {"no header", Stream().U8(1).bytes(), "not a binary formatter stream"},
      {"other format version", Stream().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes(), "format version 2.0"},
      {"string longer than the stream", Stream().Header().U8(12).I32(2).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).bytes(),
       "ends inside a library name"},
      {"string length of six bytes", Stream().Header().U8(12).I32(2).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}).bytes(),
       "runs over 5 bytes"},
      {"string length beyond 2^31", Stream().Header().U8(12).I32(2).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).bytes(),
       "beyond 2^31"},
      {"string not UTF-8", Stream().Header().Library(2, "caf\xC3(").End().bytes(), "not valid UTF-8"},
      {"unknown record type", Stream().Header().U8(0x20).bytes(), "unknown record type 32"},
      {"no MessageEnd", Stream().Header().Library().bytes(), "without its end record"},
      {"array longer than the stream", Stream().Header().StringArray(5, 0x7FFFFFFF).bytes(), "ends inside"},
      {"primitive array longer than the stream", Stream().Header().U8(15).I32(5).I32(0x7FFFFFFF).U8(8).bytes(),
       "ends inside a primitive array"},
      {"negative array length", Stream().Header().StringArray(5, -1).bytes(), "negative array length"},
      {"nulls past the end of an array", Stream().Header().StringArray(5, 2).U8(13).U8(3).End().bytes(),
       "passes the end"},
      {"run of zero nulls", Stream().Header().StringArray(5, 2).U8(13).U8(0).End().bytes(), "zero nulls"},
      {"run of nulls among members", userData().U8(13).U8(10).End().bytes(), "outside an array"},
      {"end record inside an object", userData().End().bytes(), "MessageEnd where a value belongs"},
      {"dangling reference", userData().Ref(99).Null(9).End().bytes(), "object 99, which the stream never defines"},
      {"cyclic reference", userData().Null(2).Ref(3).Null(7).List(3, 3, 0).End().bytes(), "cyclic"},
      {"Boolean credits", userData().Null(5).Bool(true).Null(4).End().bytes(), "credits: expected a 32-bit integer"},
      {"Int32 supported", userData().Null(8).Int(1).Null().End().bytes(), "supported: expected a Boolean"},
      {"dictionary that is a string", userData().Ref(3).Null(9).String(3, "x").End().bytes(),
       "categoryPoints: expected a dictionary"},
      {"list that is a dictionary", userData().Null(2).Ref(3).Null(7).IntDictionary(3, 0, 4).PairArray(4, 0).End().bytes(),
       "categoriesUnlocked: expected a list of strings"},
      {"list items that are not strings", userData().Null(2).Ref(3).Null(7).List(3, 4, 1)
           .U8(16).I32(4).I32(1).Int(5).End().bytes(), "expected an array of strings"},
      {"list size beyond its array", userData().Null(2).Ref(3).Null(7).List(3, 4, 5).StringArray(4, 4)
           .U8(13).U8(4).End().bytes(), "holds 5 items in an array of 4"},
      {"null in a list", userData().Null(2).Ref(3).Null(7).List(3, 4, 2).StringArray(4, 2).String(5, "a").Null()
           .End().bytes(), "categoriesUnlocked[1]: a null item"},
      {"huge list of nulls", userData().Null(2).Ref(3).Null(7).List(3, 4, 0x7FFFFFFF).StringArray(4, 0x7FFFFFFF)
           .U8(14).I32(0x7FFFFFFF).End().bytes(), "a null item"},
      {"key twice", userData().Ref(3).Null(9).IntDictionary(3, 2, 4).PairArray(4, 2).IntPair(-5, 6, "a", 1)
           .IntPair(-7, 8, "a", 2).End().bytes(), "appears twice"},
      {"null key", userData().Ref(3).Null(9).IntDictionary(3, 1, 4).PairArray(4, 1).U8(4).I32(-5)
           .Str("System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib],[System.Int32, mscorlib]]")
           .I32(2).Str("key").Str("value").Raw({1, 0, 8}).Null().I32(1).End().bytes(), "a null key"},
      {"object id used twice", Stream().Header().String(5, "a").String(5, "b").End().bytes(), "used twice"},
      {"members of an unknown class", Stream().Header().U8(1).I32(5).I32(77).End().bytes(),
       "not an earlier class record"},
      {"class of an undeclared library", Stream().Header().U8(3).I32(1).Str("UserData").I32(0).I32(9).End().bytes(),
       "no earlier BinaryLibrary"},
      {"library declared twice", Stream().Header().Library().Library().End().bytes(), "declared twice"},
      {"root is a string", Stream().Header().String(1, "UserData").End().bytes(), "root object is a string"},
      {"root of another class", Stream().Header().U8(2).I32(1).Str("Settings").I32(0).End().bytes(),
       "class \"Settings\", not UserData"},
      {"root missing", Stream().Header().Library().End().bytes(), "root object 1 is not in the stream"},
  };
  // Forty arrays of one slot, each the sole element of the one before, with a null in the
  // innermost. The stream is complete and its ids are distinct, so the depth is what the reader
  // must object to.
  Stream deep;
  deep.Header();
  for (int i = 0; i < 40; ++i) deep.U8(16).I32(100 + i).I32(1);
  deep.Null().End();
  cases.push_back({"records nested too deeply", deep.bytes(), "nested too deeply"});
  return cases;
}

TEST(NrbfReader, RefusesHostileStreamsWithAClearError) {
  for (const HostileCase& c : HostileCases()) {
    const DecodeResult r = DecodeUserData(c.bytes);
    EXPECT_FALSE(r.ok()) << c.name;
    // Looks for a part of the message, so wording around it may change. Checking the text also
    // shows that the stream was refused for the intended reason and not for an earlier one.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": got \"" << r.error << "\"";
  }
}

TEST(NrbfReader, RefusesEveryTruncationOfAFormatterFile) {
  const std::vector<uint8_t> full = ReadBytes(kFixtures / "userdata" / "progress.dat");
  // Stops short of the full size, since the whole file is valid. ASSERT ends the test at the first
  // accepted prefix, as one cause could otherwise fail at thousands of lengths.
  for (std::size_t n = 0; n < full.size(); ++n) {
    const DecodeResult r = DecodeUserData(std::span(full).first(n));
    ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes";
    ASSERT_FALSE(r.error.empty()) << n;
  }
}

// A flipped bit either still reads (the flip hit a value) or is refused; what
// reads must write and read back as the same record.
TEST(NrbfReader, SurvivesBitFlipsAnywhereInAFormatterFile) {
  const std::vector<uint8_t> original = ReadBytes(kFixtures / "userdata" / "fresh.dat");
  int refused = 0;
  for (std::size_t i = 0; i < original.size(); ++i) {
    std::vector<uint8_t> damaged = original;
    // The bit moves along with the byte: byte 0 loses or gains bit 0, byte 9 bit 1. One pass so
    // reaches all eight positions without trying eight flips per byte. The fresh copy keeps the
    // damage to a single bit.
    damaged[i] ^= static_cast<uint8_t>(1u << (i % 8));
    const DecodeResult r = DecodeUserData(damaged);
    // The two must differ: a success carries no message and a refusal always has one.
    ASSERT_NE(r.ok(), !r.error.empty()) << "byte " << i;
    if (r.ok()) {
      ASSERT_EQ(Decoded(EncodeUserData(*r.userData)), *r.userData) << "byte " << i;
    } else {
      ++refused;
    }
  }
  // Without this the test would also pass if the fixture were empty or the reader accepted all
  // damage.
  EXPECT_GT(refused, 0);
}

// Inputs that once broke the reader (found by the fuzz target) stay refused or read.
TEST(NrbfReader, ReadsOrRefusesEveryKnownCrasher) {
  const fs::path folder = kFixtures / "nrbf-crashers";
  if (!fs::is_directory(folder)) GTEST_SKIP() << "no crashers recorded";
  // Whatever lies in the folder is run, so a new input needs no change here. Either outcome is
  // fine as long as the result and the message agree.
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const DecodeResult r = DecodeUserData(ReadBytes(e.path()));
    EXPECT_NE(r.ok(), !r.error.empty()) << e.path();
  }
}

// ---------------------------------------------------------------------------
// The JSON form

TEST(UserDataJson, MissingMembersAreAbsentAndNullsToo) {
  EXPECT_EQ(ParseUserDataJson("{}"), UserData{});
  UserData d;
  d.credits = 5;
  EXPECT_EQ(ParseUserDataJson(R"({"credits":5,"diamonds":null})"), d);
}

// The numbers lie one past each end of the 32-bit range. Messages give the path to the bad value,
// with a dot for a key and brackets for an index. An unknown name such as "credit" is refused
// here, unlike an unknown member in a binary stream.
TEST(UserDataJson, RefusesWrongShapesNamingTheMember) {
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "a JSON object"},
      {"{", "not valid JSON"},
      {R"({"credits":"x"})", "\"credits\": expected a 32-bit integer, found string"},
      {R"({"credits":2147483648})", "does not fit in 32 bits"},
      {R"({"diamonds":-2147483649})", "does not fit in 32 bits"},
      {R"({"credits":1.5})", "expected a 32-bit integer"},
      {R"({"categoryPoints":{"a":"b"}})", "\"categoryPoints.a\""},
      {R"({"categoryPoints":[]})", "\"categoryPoints\": expected an object"},
      {R"({"categoriesUnlocked":[1]})", "\"categoriesUnlocked[0]\": expected a string"},
      {R"({"categoryRewards":{"a":"x"}})", "expected an array of strings"},
      {R"({"supported":1})", "expected true, false or null"},
      {R"({"credit":1})", "\"credit\": not a member"},
  };
  for (auto [text, error] : cases) {
    try {
      ParseUserDataJson(text);
      // Reached when the parser did not throw. An exception of another type passes the catch below
      // and fails the test through the framework.
      ADD_FAILURE() << text << " was accepted";
    } catch (const UserDataJsonError& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << text << ": got " << e.what();
    }
  }
}

// ---------------------------------------------------------------------------
// OrderedMap

TEST(OrderedMap, KeepsInsertionOrderThroughSetsAndErases) {
  OrderedMap<int> m;
  m["c"] = 1;
  m.set("a", 2);
  // Reading a missing key through [] inserts it with a value of 0, which is why "b" appears in the
  // entries below.
  m["b"];
  EXPECT_FALSE(m.set("c", 3));  // replaced in place
  EXPECT_TRUE(m.erase("a"));
  EXPECT_FALSE(m.erase("a"));
  // An erased key that is set again goes to the end and does not return to its old place: c, a, b
  // becomes c, b and then c, b, a.
  m.set("a", 4);
  std::vector<std::pair<std::string, int>> entries(m.begin(), m.end());
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"c", 3}, {"b", 0}, {"a", 4}}));
  EXPECT_EQ(m.at("b"), 0);
  EXPECT_THROW(m.at("z"), std::out_of_range);
  EXPECT_EQ(m.find("z"), m.end());
}

TEST(OrderedMap, FindsEveryKeyOfALargeMap) {
  auto key = [](int i) {
    std::string k = "k";
    k += std::to_string(i);
    return k;
  };
  OrderedMap<int> m;
  for (int i = 0; i < 1000; ++i) m.set(key(i), i);
  // Removes every even key, so gaps open all along the map. The odd keys must still be found under
  // their own values, and k1 moves up to be first.
  for (int i = 0; i < 1000; i += 2) m.erase(key(i));
  ASSERT_EQ(m.size(), 500u);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(m.contains(key(i)), i % 2 == 1) << i;
  }
  EXPECT_EQ(m.begin()->first, "k1");
  EXPECT_EQ(m.at("k999"), 999);
}

}  // namespace
}  // namespace marrowlark
