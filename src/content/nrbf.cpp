/*
 * Converts a UserData object to and from the byte stream of .NET's BinaryFormatter. Encoding
 * writes the root class first, hands out an id for each object it refers to, and writes those
 * objects later from a queue, so ids and bytes depend on the order of calls. Decoding runs in
 * three steps that must keep their order: the bytes become a table of objects by id with
 * references checked, the objects reachable from the root are checked for cycles, and the table is
 * mapped to UserData with type checks. Decoding reports failures in its result, while encoding
 * throws when a count is too large.
 */
#include "src/content/nrbf.h"

#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace marrowlark {
namespace {

// ---------------------------------------------------------------------------
// Format constants

enum class RecordType : uint8_t {
  // The values are the bytes that open a record in the stream. RecordName indexes its table by
  // them, so a new or changed value here needs the same change there.
  SerializationHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// The byte that gives the declared type of a class member or array item. Primitive and
// PrimitiveArray are followed by a primitive type, SystemClass by a class name, and Class by a
// class name and a library id; the others carry nothing more. ReadBinaryType takes PrimitiveArray
// as the highest legal value.
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The byte that names a raw value's type. There is no type 4, and ReadPrimitiveType refuses it.
// SkipPrimitives looks up item sizes by these numbers.
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// The order matters: ReadBinaryArray treats SingleOffset and the kinds above it as the ones that
// carry lower bounds.
enum class BinaryArrayKind : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The id written for the root object. The reader doesn't rely on it and takes the root id from the
// stream's header.
constexpr int32_t kRootId = 1;
// Shares one number space with the root id here, so the encoder hands out object ids from
// kLibraryId + 1, which is 3.
constexpr int32_t kLibraryId = 2;

// Inline records (a string inside a pair inside an array, …) nest a few levels
// in real files; anything deeper is not a save file.
constexpr int kMaxNesting = 32;
// The largest number of dimensions an array may have, which is also .NET's own limit. It bounds
// the loops in ReadBinaryArray that read lengths and lower bounds.
constexpr int32_t kMaxRank = 32;
// Bounds the recursion of TypeNameParser on names taken from the stream. The names accepted here
// go two levels down: a dictionary, the list inside it and the list's string.
constexpr int kMaxTypeNameNesting = 16;

// ---------------------------------------------------------------------------
// The .NET type names the formatter writes for the members of `UserData`

struct TypeNames {
  std::string stringList;
  std::string intDictionary;
  std::string listDictionary;
  std::string intPair;
  std::string listPair;
  std::string intPairArray;
  std::string listPairArray;
  std::string comparer;
  std::string nullableInt32;
  std::string nullableBoolean;
  std::string int32 = "System.Int32";
  std::string boolean = "System.Boolean";

  // Builds the names from the inside out: a type argument takes its assembly name and a pair of
  // brackets, while the outermost type is written without an assembly. The order of the
  // assignments counts, since stringList goes into the dictionary and pair names, and the pair
  // names go into the array names.
  TypeNames() {
    const std::string core = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    const std::string str = "[System.String" + core + "]";
    const std::string i32 = "[System.Int32" + core + "]";
    stringList = "System.Collections.Generic.List`1[" + str + "]";
    const std::string list = "[" + stringList + core + "]";
    intDictionary = "System.Collections.Generic.Dictionary`2[" + str + "," + i32 + "]";
    listDictionary = "System.Collections.Generic.Dictionary`2[" + str + "," + list + "]";
    intPair = "System.Collections.Generic.KeyValuePair`2[" + str + "," + i32 + "]";
    listPair = "System.Collections.Generic.KeyValuePair`2[" + str + "," + list + "]";
    intPairArray = intPair + "[]";
    listPairArray = listPair + "[]";
    comparer = "System.Collections.Generic.GenericEqualityComparer`1[" + str + "]";
    nullableInt32 = "System.Nullable`1[" + i32 + "]";
    nullableBoolean = "System.Nullable`1[[System.Boolean" + core + "]]";
  }
};

// One instance lives for the whole program. The layouts keep pointers to its strings, so they must
// not move or change after construction.
const TypeNames& Names() {
  static const TypeNames names;
  return names;
}

// The bucket counts .NET's Dictionary grows through (HashHelpers.primes).
constexpr int32_t kDictionaryPrimes[] = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,
    107,     131,     163,     197,     239,     293,     353,     431,     521,     631,     761,
    919,     1103,    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,
    7013,    8419,    10103,   12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,
    52361,   62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,  324449,
    389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263, 1674319, 2009191, 2411033,
    2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(int64_t n) {
  if (n < 2) return false;
  // Even numbers are settled here, so the loop below needs to try odd divisors only, up to the
  // square root of n.
  if (n % 2 == 0) return n == 2;
  for (int64_t d = 3; d * d <= n; d += 2) {
    if (n % d == 0) return false;
  }
  return true;
}

// The least bucket count .NET picks for at least `min` buckets.
int64_t DictionaryPrimeAtLeast(int64_t min) {
  // The table is in ascending order, so the first entry that is large enough is also the least.
  for (int32_t p : kDictionaryPrimes) {
    if (p >= min) return p;
  }
  // Past the table, odd numbers are tested upwards, with min | 1 turning an even start odd: twice
  // the last entry, 14398738, starts at 14398739. Primes one above a multiple of 101 are passed
  // over, as in .NET's HashHelpers.
  for (int64_t n = min | 1;; n += 2) {
    if (IsPrime(n) && (n - 1) % 101 != 0) return n;
  }
}

// HashSize of a dictionary that had `count` keys added to it from new: no
// buckets while empty, 3 on the first key, then a resize to the prime at or
// above twice the count whenever the count reaches the bucket count.
int32_t DictionaryHashSize(std::size_t count) {
  if (count == 0) return 0;
  // For example, 1 to 3 keys give 3 buckets, 4 keys give 7 (the prime at or above 6), 8 keys give
  // 17 (at or above 14) and 18 keys give 37 (at or above 34).
  int64_t buckets = 3;
  while (static_cast<int64_t>(count) > buckets) buckets = DictionaryPrimeAtLeast(2 * buckets);
  return static_cast<int32_t>(buckets);
}

// Capacity of a List<string> that had `size` items added to it from new.
int32_t ListCapacity(std::size_t size) {
  if (size == 0) return 0;
  // The first item makes room for 4 and the room then doubles, so 4 items give a capacity of 4, 5
  // give 8 and 9 give 16.
  int64_t capacity = 4;
  while (capacity < static_cast<int64_t>(size)) capacity *= 2;
  // The longest array .NET allows for most item types. Doubling stops there: 1.5 billion items
  // would double to 2147483648, which is cut to 2146435071.
  constexpr int64_t kMaxArrayLength = 0x7FEFFFFF;
  // The outer max keeps the capacity from falling below the size, so the number of unused slots
  // can't turn negative.
  return static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(size), std::min(capacity, kMaxArrayLength)));
}

// Counts and lengths are signed 32-bit numbers in the format. A larger count throws
// std::length_error, which EncodeUserData passes on to its caller.
int32_t CheckedCount(std::size_t n, const char* what) {
  if (n > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error(std::string("too many ") + what + " for a save file");
  }
  return static_cast<int32_t>(n);
}

// ---------------------------------------------------------------------------
// Writing

class ByteWriter {
 public:
  void Byte(uint8_t b) { out_.push_back(b); }
  void Record(RecordType t) { Byte(static_cast<uint8_t>(t)); }
  void Int32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Lowest byte first, whatever the byte order of the machine. The cast to unsigned above makes
    // the shifts well defined for negative values, so -1 becomes four 0xFF bytes.
    for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<uint8_t>(u >> shift));
  }
  // Byte length as a 7-bit variable-length integer, then the UTF-8 bytes.
  void String(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(CheckedCount(s.size(), "bytes in a string"));
    while (n >= 0x80) {
      // The low seven bits go first, with the top bit saying that more follow. A length of 300
      // (0x12C) gives 0xAC, leaves 2 after the shift, and ends with 0x02. The cast drops the
      // higher bits.
      out_.push_back(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    out_.push_back(static_cast<uint8_t>(n));
    out_.insert(out_.end(), s.begin(), s.end());
  }
  void Reserve(std::size_t n) { out_.reserve(n); }
  // Moves the buffer out, so this belongs at the very end of encoding.
  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<uint8_t> out_;
};

// A class's member list as it goes into a class record.
struct MemberLayout {
  const char* name;
  BinaryType type;
  PrimitiveType primitive;      // for Primitive members
  // Points at a string that must outlive the layout; the ones used here belong to the static
  // TypeNames. It is null for members of other types, and ClassHeader reads it for SystemClass
  // members only.
  const std::string* typeName;  // for SystemClass members
};

// The encoder recognises a layout by its address, not its content, so a layout that is to be
// shared between objects must be one object at a fixed place.
struct ClassLayout {
  const std::string* name;
  std::vector<MemberLayout> members;
};

// The primitive field is a filler here, since ClassHeader writes it for Primitive members only.
MemberLayout SystemClassMember(const char* name, const std::string& type) {
  return MemberLayout{name, BinaryType::SystemClass, PrimitiveType::Null, &type};
}

// Each dictionary type has two layouts under the same class name, because an empty dictionary is
// written without a KeyValuePairs member. A ClassWithId record takes over a whole member list, so
// the two forms can't share one.
struct Layouts {
  ClassLayout intDictionary, intDictionaryEmpty, listDictionary, listDictionaryEmpty, comparer,
      stringList, intPair, listPair;

  Layouts() {
    const TypeNames& t = Names();
    const auto sys = SystemClassMember;
    auto i32 = [](const char* n) { return MemberLayout{n, BinaryType::Primitive, PrimitiveType::Int32, nullptr}; };
    intDictionaryEmpty = {&t.intDictionary, {i32("Version"), sys("Comparer", t.comparer), i32("HashSize")}};
    // Copies the empty form first and then appends, which keeps the common members in the same
    // order in both.
    intDictionary = intDictionaryEmpty;
    intDictionary.members.push_back(sys("KeyValuePairs", t.intPairArray));
    listDictionaryEmpty = {&t.listDictionary, {i32("Version"), sys("Comparer", t.comparer), i32("HashSize")}};
    listDictionary = listDictionaryEmpty;
    listDictionary.members.push_back(sys("KeyValuePairs", t.listPairArray));
    // A class without members: its record ends after the member count, and no values follow.
    comparer = {&t.comparer, {}};
    stringList = {&t.stringList,
                  {{"_items", BinaryType::StringArray, PrimitiveType::Null, nullptr}, i32("_size"), i32("_version")}};
    intPair = {&t.intPair, {{"key", BinaryType::String, PrimitiveType::Null, nullptr}, i32("value")}};
    listPair = {&t.listPair, {{"key", BinaryType::String, PrimitiveType::Null, nullptr}, sys("value", t.stringList)}};
  }
};

// The static instance gives the layouts stable addresses, which the encoder uses as keys.
const Layouts& ClassLayouts() {
  static const Layouts layouts;
  return layouts;
}

// The formatter names a member's type after its value: a nullable member
// that holds a value is declared as the boxed type (System.Int32), an empty
// one as the Nullable`1 itself.
ClassLayout UserDataLayout(const UserData& d) {
  // The returned layout stores the address of this string, so it has to be static to outlive the
  // call.
  static const std::string name = "UserData";
  const TypeNames& t = Names();
  auto nullable = [&](const char* member, bool hasValue, const std::string& boxed, const std::string& declared) {
    return SystemClassMember(member, hasValue ? boxed : declared);
  };
  // This order fixes the order of the member values. Encode must write them in the same sequence,
  // since values carry no names in the stream.
  return {&name,
          {SystemClassMember("categoryPoints", t.intDictionary),
           SystemClassMember("categoryRewards", t.listDictionary),
           SystemClassMember("categoriesUnlocked", t.stringList),
           SystemClassMember("singleQuestionsCompleted", t.stringList),
           SystemClassMember("categoryQuestionsAsked", t.listDictionary),
           nullable("credits", d.credits.has_value(), t.int32, t.nullableInt32),
           nullable("diamonds", d.diamonds.has_value(), t.int32, t.nullableInt32),
           nullable("showRatePopupCounter", d.showRatePopupCounter.has_value(), t.int32, t.nullableInt32),
           nullable("supported", d.supported.has_value(), t.boolean, t.nullableBoolean),
           nullable("firstOpen", d.firstOpen.has_value(), t.boolean, t.nullableBoolean)}};
}

// Writes a `UserData` graph in the formatter's order: the root, then every
// referenced object in the order its id was handed out (breadth first).
class UserDataEncoder {
 public:
  // An encoder serves for one call. The id counter, the shared ids and the table of written
  // layouts are not reset, and the buffer is moved out at the end.
  std::vector<uint8_t> Encode(const UserData& d, std::string_view libraryName) {
    w_.Reserve(4096);
    w_.Record(RecordType::SerializationHeader);
    w_.Int32(kRootId);
    // The header id, which ReadHeader reads and ignores. The next two numbers are the major and
    // minor version, and the reader accepts 1 and 0 only.
    w_.Int32(-1);
    w_.Int32(1);
    w_.Int32(0);
    w_.Record(RecordType::BinaryLibrary);
    w_.Int32(kLibraryId);
    w_.String(libraryName);

    // Kept in a variable for the rest of the call because ClassHeader stores its address. A
    // temporary could die and leave its address to another layout, which would then be taken for
    // the root's.
    const ClassLayout root = UserDataLayout(d);
    ClassHeader(kRootId, root, kLibraryId);
    // The values follow in exactly the order of UserDataLayout. Collections become references and
    // queued jobs, while the nullable values are written in place.
    Collection(d.categoryPoints, [](const auto& m) { return Job{IntDictionary{&m}}; });
    Collection(d.categoryRewards, [](const auto& m) { return Job{ListDictionary{&m}}; });
    Collection(d.categoriesUnlocked, [](const auto& v) { return Job{StringList{&v}}; });
    Collection(d.singleQuestionsCompleted, [](const auto& v) { return Job{StringList{&v}}; });
    Collection(d.categoryQuestionsAsked, [](const auto& m) { return Job{ListDictionary{&m}}; });
    NullableInt32(d.credits);
    NullableInt32(d.diamonds);
    NullableInt32(d.showRatePopupCounter);
    NullableBool(d.supported);
    NullableBool(d.firstOpen);

    while (!queue_.empty()) {
      // Copied out before the pop destroys the entry. Popping before the job runs lets the job add
      // its own references at the back of the queue, which gives the breadth-first order.
      const Pending next = queue_.front();
      queue_.pop_front();
      std::visit([&](const auto& job) { Write(next.id, job); }, next.job);
    }
    w_.Record(RecordType::MessageEnd);
    return w_.Take();
  }

 private:
  // The jobs hold plain pointers into the UserData given to Encode, so that data must stay alive
  // and unchanged until the queue is empty.
  struct IntDictionary { const OrderedMap<int32_t>* map; };
  struct ListDictionary { const OrderedMap<std::vector<std::string>>* map; };
  struct StringList { const std::vector<std::string>* items; };
  struct IntPairs { const OrderedMap<int32_t>* map; };
  struct ListPairs { const OrderedMap<std::vector<std::string>>* map; };
  struct ListItems { const std::vector<std::string>* items; };
  struct Comparer {};
  using Job = std::variant<IntDictionary, ListDictionary, StringList, IntPairs, ListPairs, ListItems, Comparer>;
  // The id has already been written in a reference by the time the job is queued, so the object
  // must be written under exactly this id.
  struct Pending {
    int32_t id;
    Job job;
  };

  // Inline strings, pairs and queued objects all draw from this one counter, so changing the order
  // of calls changes the ids in the stream.
  int32_t NewId() { return nextId_++; }

  // A MemberReference to an object written later.
  int32_t Refer(Job job) {
    // The id is taken and queued in one step, so queued objects are written in ascending id order.
    // With all five collections present they get ids 3 to 7, and the first dictionary then gives 8
    // to the comparer and, if it has entries, 9 to its pair array.
    const int32_t id = NewId();
    queue_.push_back({id, job});
    w_.Record(RecordType::MemberReference);
    w_.Int32(id);
    return id;
  }

  template <class T, class MakeJob>
  void Collection(const std::optional<T>& member, MakeJob makeJob) {
    // An absent collection is written as null and an empty one as a real object, so the difference
    // survives a round trip.
    if (member) {
      Refer(makeJob(*member));
    } else {
      w_.Record(RecordType::ObjectNull);
    }
  }

  void NullableInt32(const std::optional<int32_t>& v) {
    // A null takes no id and no type. A present value names its primitive type in the record
    // itself, so the reader needs no declared type to read it.
    if (!v) return w_.Record(RecordType::ObjectNull);
    w_.Record(RecordType::MemberPrimitiveTyped);
    w_.Byte(static_cast<uint8_t>(PrimitiveType::Int32));
    w_.Int32(*v);
  }

  void NullableBool(const std::optional<bool>& v) {
    if (!v) return w_.Record(RecordType::ObjectNull);
    w_.Record(RecordType::MemberPrimitiveTyped);
    w_.Byte(static_cast<uint8_t>(PrimitiveType::Boolean));
    w_.Byte(*v ? 1 : 0);
  }

  void InlineString(std::string_view s) {
    w_.Record(RecordType::BinaryObjectString);
    // Strings take an id although nothing here refers back to them; equal strings are written
    // again in full each time.
    w_.Int32(NewId());
    w_.String(s);
  }

  void Nulls(int32_t count) {
    // Picks the shortest record for the run: 3 nulls take two bytes with the one-byte count, 300
    // take five with the 32-bit count. A count of zero writes nothing.
    if (count == 1) {
      w_.Record(RecordType::ObjectNull);
    } else if (count > 1 && count < 256) {
      w_.Record(RecordType::ObjectNullMultiple256);
      w_.Byte(static_cast<uint8_t>(count));
    } else if (count >= 256) {
      w_.Record(RecordType::ObjectNullMultiple);
      w_.Int32(count);
    }
  }

  // The first object of a layout carries its member list; later objects of the
  // same layout point back to it with a ClassWithId record.
  void ClassHeader(int32_t id, const ClassLayout& layout, int32_t libraryId = 0) {
    // The lookup is by address, so two layouts with equal content would each write their member
    // list in full.
    if (auto it = metadataIds_.find(&layout); it != metadataIds_.end()) {
      w_.Record(RecordType::ClassWithId);
      w_.Int32(id);
      w_.Int32(it->second);
      return;
    }
    // Stored before any member value is written. For pairs the stored id is the negative one,
    // since that is the id their class record carries.
    metadataIds_.emplace(&layout, id);
    // A class from a library needs the record form that ends with the library id; system classes
    // have no such field.
    w_.Record(libraryId != 0 ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    w_.Int32(id);
    w_.String(*layout.name);
    w_.Int32(static_cast<int32_t>(layout.members.size()));
    // Names, type bytes and additional type details form three separate runs, not one group per
    // member. ReadObject and ReadMemberTypes read them back in the same three passes.
    for (const MemberLayout& m : layout.members) w_.String(m.name);
    for (const MemberLayout& m : layout.members) w_.Byte(static_cast<uint8_t>(m.type));
    for (const MemberLayout& m : layout.members) {
      if (m.type == BinaryType::Primitive) w_.Byte(static_cast<uint8_t>(m.primitive));
      if (m.type == BinaryType::SystemClass) w_.String(*m.typeName);
    }
    if (libraryId != 0) w_.Int32(libraryId);
  }

  // Version, Comparer, HashSize and, when there are entries, KeyValuePairs.
  template <class Map, class PairsJob>
  void Dictionary(int32_t id, const Map& map, const ClassLayout& full, const ClassLayout& empty) {
    // The choice of layout must agree with the last line of this method, which writes the
    // KeyValuePairs reference only when there are entries.
    ClassHeader(id, map.empty() ? empty : full);
    w_.Int32(CheckedCount(map.size(), "dictionary entries"));  // one change per key added
    // The first dictionary written queues the comparer and later ones refer to the same id. Zero
    // can mark it as not yet written because handed-out ids start at 3.
    if (comparerId_ == 0) {
      comparerId_ = Refer(Comparer{});
    } else {
      w_.Record(RecordType::MemberReference);
      w_.Int32(comparerId_);
    }
    // For example, a dictionary of 5 entries is written with Version 5 and HashSize 7.
    w_.Int32(DictionaryHashSize(map.size()));
    if (!map.empty()) Refer(PairsJob{&map});
  }

  void Write(int32_t id, const IntDictionary& j) {
    Dictionary<OrderedMap<int32_t>, IntPairs>(id, *j.map, ClassLayouts().intDictionary,
                                              ClassLayouts().intDictionaryEmpty);
  }
  void Write(int32_t id, const ListDictionary& j) {
    Dictionary<OrderedMap<std::vector<std::string>>, ListPairs>(id, *j.map, ClassLayouts().listDictionary,
                                                                ClassLayouts().listDictionaryEmpty);
  }
  void Write(int32_t id, const Comparer&) { ClassHeader(id, ClassLayouts().comparer); }

  void Write(int32_t id, const StringList& j) {
    const int32_t size = CheckedCount(j.items->size(), "list items");
    // The values below follow the layout's order: the reference to the items, then the size, then
    // the version.
    ClassHeader(id, ClassLayouts().stringList);
    if (size > 0) {
      // A list with items gets an array of its own, even when another list holds the same strings.
      Refer(ListItems{j.items});
    } else if (emptyItemsId_ == 0) {
      emptyItemsId_ = Refer(ListItems{j.items});
    } else {
      // Lists never added to share .NET's one empty array.
      w_.Record(RecordType::MemberReference);
      w_.Int32(emptyItemsId_);
    }
    w_.Int32(size);
    w_.Int32(size);  // _version: one change per item added
  }

  void Write(int32_t id, const ListItems& j) {
    // The array is as long as the capacity, not the size: 5 strings give a length of 8, with the
    // last 3 slots filled by one run of nulls. An empty list gives a length of 0 and no items.
    const int32_t capacity = ListCapacity(j.items->size());
    w_.Record(RecordType::ArraySingleString);
    w_.Int32(id);
    w_.Int32(capacity);
    for (const std::string& s : *j.items) InlineString(s);
    // The cast can't lose anything, because these jobs are queued by the StringList method, which
    // has already checked the size.
    Nulls(capacity - static_cast<int32_t>(j.items->size()));
  }

  // The pairs are value types: written inline, with negative ids.
  void PairArrayHeader(int32_t id, std::size_t count, const std::string& pairType) {
    w_.Record(RecordType::BinaryArray);
    w_.Int32(id);
    // One dimension and no lower bound: the kind byte, a rank of 1, a single length, then the item
    // type and its class name. The name is that of one pair, not of the array type.
    w_.Byte(static_cast<uint8_t>(BinaryArrayKind::Single));
    w_.Int32(1);
    w_.Int32(CheckedCount(count, "dictionary entries"));
    w_.Byte(static_cast<uint8_t>(BinaryType::SystemClass));
    w_.String(pairType);
  }

  void Write(int32_t id, const IntPairs& j) {
    PairArrayHeader(id, j.map->size(), Names().intPair);
    for (const auto& [key, value] : *j.map) {
      // The pair uses up a number from the counter and carries it negated. If the counter stands
      // at 12, the pair is -12 and its key string 13. The first pair writes the member list, and
      // later ones point back to its negative id.
      ClassHeader(-NewId(), ClassLayouts().intPair);
      InlineString(key);
      w_.Int32(value);
    }
  }

  void Write(int32_t id, const ListPairs& j) {
    PairArrayHeader(id, j.map->size(), Names().listPair);
    for (const auto& [key, value] : *j.map) {
      ClassHeader(-NewId(), ClassLayouts().listPair);
      InlineString(key);
      // The queued job keeps this address after the loop has moved on, so the value must be bound
      // by reference; a copy would be gone by the time the list is written.
      Refer(StringList{&value});
    }
  }

  ByteWriter w_;
  // Ids 1 and 2 are taken by the root and the library.
  int32_t nextId_ = kLibraryId + 1;
  int32_t comparerId_ = 0;    // the one comparer all dictionaries share
  int32_t emptyItemsId_ = 0;  // the one empty array all empty lists share
  std::deque<Pending> queue_;
  // The id of the first object written with each layout, which ClassWithId records point to.
  std::unordered_map<const ClassLayout*, int32_t> metadataIds_;
};

// ---------------------------------------------------------------------------
// Reading: bytes → records → object table

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return pos_; }
  // Can't wrap around, because the position moves forward only after Need has confirmed the bytes
  // are there.
  std::size_t remaining() const { return bytes_.size() - pos_; }

  [[noreturn]] void Fail(const std::string& message) const { FailAt(pos_, message); }
  // Takes the offset explicitly so that an error can point at the start of a field or record that
  // has already been read past.
  [[noreturn]] static void FailAt(std::size_t offset, const std::string& message) {
    throw NrbfError("at byte " + std::to_string(offset) + ": " + message);
  }

  // The bounds check behind the reads. Comparing with what remains, rather than adding to the
  // position, means a huge n can't overflow.
  void Need(std::size_t n, const char* what) const {
    if (n > remaining()) {
      Fail(std::string("the stream ends inside ") + what + " (" + std::to_string(n) + " bytes needed, " +
           std::to_string(remaining()) + " left)");
    }
  }

  uint8_t Byte(const char* what) {
    Need(1, what);
    return bytes_[pos_++];
  }

  // An unsigned little-endian value of `size` bytes.
  uint64_t Fixed(std::size_t size, const char* what) {
    Need(size, what);
    uint64_t v = 0;
    // The first byte is the lowest: 2C 01 00 00 gives 0x12C, or 300. The size may be at most 8,
    // and a size of 0 reads nothing and gives 0.
    for (std::size_t i = 0; i < size; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += size;
    return v;
  }

  void Skip(std::size_t n, const char* what) {
    Need(n, what);
    pos_ += n;
  }

  // Goes through the unsigned 32-bit type so that FF FF FF FF becomes -1 rather than 4294967295.
  int32_t Int32(const char* what) { return static_cast<int32_t>(static_cast<uint32_t>(Fixed(4, what))); }

  // A count or length: an INT32 that may not be negative.
  int32_t Count(const char* what) {
    // Remembered before the read so that the message points at the number itself, not the byte
    // after it.
    const std::size_t at = pos_;
    const int32_t n = Int32(what);
    if (n < 0) FailAt(at, std::string("negative ") + what + " " + std::to_string(n));
    return n;
  }

  std::string String(const char* what) { return std::string(StringView(what)); }

  // A length-prefixed UTF-8 string, viewed in place.
  std::string_view StringView(const char* what) {
    const std::size_t at = pos_;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      // Five groups of seven bits are enough for a 31-bit length, so a fifth byte that still asks
      // for more is an error.
      if (i == 5) FailAt(at, std::string("the length of ") + what + " runs over 5 bytes");
      const uint8_t b = Byte(what);
      // Undoes the writer's encoding: AC 02 gives 0x2C plus 2 shifted left by 7, which is 44 + 256
      // = 300.
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) {
        // The fifth byte supplies bits 28 and up. With 7 the largest length is 0x7FFFFFFF;
        // anything above would set the sign bit or be lost in the shift.
        if (i == 4 && b > 0x07) FailAt(at, std::string("the length of ") + what + " is beyond 2^31");
        break;
      }
    }
    // The length is checked against the input before the bytes are looked at, so a false length
    // costs no memory.
    Need(length, what);
    // The view points into the input, so it is valid as long as the caller's buffer. Use String
    // for text that must be kept.
    const std::string_view s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    if (!IsValidUtf8(s)) FailAt(pos_, std::string(what) + " is not valid UTF-8");
    pos_ += length;
    return s;
  }

 private:
  static bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
      // Type and member names are ASCII: take them eight bytes at a time.
      if (uint64_t word; i + 8 <= s.size() && (std::memcpy(&word, s.data() + i, 8), (word & 0x8080808080808080u) == 0)) {
        i += 8;
        continue;
      }
      // Reached when the next eight bytes hold a non-ASCII byte or fewer than eight are left. In
      // the branches below, n is the number of continuation bytes and cp starts with the payload
      // bits of the lead byte.
      const auto c = static_cast<uint8_t>(s[i]);
      std::size_t n;
      uint32_t cp;
      if (c < 0x80) {
        ++i;
        continue;
      } else if ((c & 0xE0) == 0xC0) {
        n = 1, cp = c & 0x1F;
      } else if ((c & 0xF0) == 0xE0) {
        n = 2, cp = c & 0x0F;
      } else if ((c & 0xF8) == 0xF0) {
        n = 3, cp = c & 0x07;
      } else {
        return false;
      }
      // The last continuation byte is at i + n, so a sequence cut off by the end of the string
      // fails here, before the loop reads it.
      if (i + n >= s.size()) return false;
      for (std::size_t k = 1; k <= n; ++k) {
        const auto cc = static_cast<uint8_t>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (cc & 0x3F);
      }
      // The least code point that needs n continuation bytes. A longer form than necessary is
      // refused: C0 80 decodes to 0, which is below 0x80.
      static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
      // Also refuses values past the end of Unicode and the surrogate range, which UTF-8 may not
      // encode.
      if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
      i += n + 1;
    }
    return true;
  }

  std::span<const uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// A member value or array item: a primitive, a null (or a run of nulls inside
// an array) or a reference to an object by id. Inline objects are entered in
// the object table and stand here as references.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::Null;
  // Keeping a run as one value means that a few bytes claiming millions of nulls take no more
  // memory than a single null.
  int32_t nulls = 1;  // Null: how many in a row
  int32_t id = 0;     // Reference
  // Zero-extended, so an Int32 of -1 is held as 0xFFFFFFFF and must be narrowed before it is made
  // signed. Char keeps its lead byte only and Decimal a zero, which is enough because the mapper
  // reads just Int32 and Boolean.
  uint64_t bits = 0;  // Primitive: the raw value

  static Value NullRun(int32_t n) { return Value{Kind::Null, PrimitiveType::Null, n, 0, 0}; }
  static Value Ref(int32_t id) { return Value{Kind::Reference, PrimitiveType::Null, 1, id, 0}; }
  static Value Prim(PrimitiveType t, uint64_t bits) { return Value{Kind::Primitive, t, 1, 0, bits}; }
};

struct MemberInfo {
  std::string name;
  std::optional<BinaryType> type;  // absent for classes written without member types
  PrimitiveType primitive = PrimitiveType::Null;
};

// Shared between objects that take their members from the same class record. The mapper uses its
// address as the key for parsed type names.
struct ClassInfo {
  std::string name;
  std::vector<MemberInfo> members;
};

struct ClassObject {
  std::shared_ptr<const ClassInfo> info;
  // Matches info->members index by index; the mapper finds a member's position by name and reads
  // the value at the same position.
  std::vector<Value> values;  // one per member, in member order
};

struct StringObject {
  std::string value;
};

// Items records what the array was declared to hold, not what was found in it. The parser doesn't
// compare the two, so a reader of the items must check each one.
struct ArrayObject {
  enum class Items : uint8_t { Strings, Objects, Primitives, Classes, Arrays };
  Items items = Items::Objects;
  bool singleDimension = true;
  // Counts the items, with runs of nulls in full, so it can be far larger than values.size(). Two
  // strings and a run of three nulls give a length of 5 and three values.
  int64_t length = 0;
  std::vector<Value> values;  // the items, nulls as runs; empty for primitive items
};

using Object = std::variant<ClassObject, StringObject, ArrayObject>;

struct ObjectGraph {
  int32_t rootId = 0;
  // Holds inline and top-level objects alike. Pairs appear under the negative ids they were
  // written with.
  std::unordered_map<int32_t, Object> objects;
};

const char* RecordName(uint8_t type) {
  // Ordered by the numbers of RecordType, so a name's position must equal its record's value.
  static constexpr const char* kNames[] = {
      "SerializationHeader",   "ClassWithId",      "SystemClassWithMembers",
      "ClassWithMembers",      "SystemClassWithMembersAndTypes",
      "ClassWithMembersAndTypes", "BinaryObjectString", "BinaryArray",
      "MemberPrimitiveTyped",  "MemberReference",  "ObjectNull",
      "MessageEnd",            "BinaryLibrary",    "ObjectNullMultiple256",
      "ObjectNullMultiple",    "ArraySinglePrimitive", "ArraySingleObject",
      "ArraySingleString"};
  return type < std::size(kNames) ? kNames[type] : nullptr;
}

std::string DescribeRecord(uint8_t type) {
  if (const char* name = RecordName(type)) return std::string("record ") + name;
  return "unknown record type " + std::to_string(type);
}

// Reads every record up to MessageEnd into an object table, then checks that
// every reference names an object of the stream (references may point forward).
class RecordParser {
 public:
  explicit RecordParser(std::span<const uint8_t> bytes) : in_(bytes) {
    // A record takes six bytes at least; the cap keeps a huge file from reserving much up front.
    graph_.objects.reserve(std::min<std::size_t>(bytes.size() / 8, 1u << 16));
  }

  ObjectGraph Parse() {
    ReadHeader();
    for (;;) {
      // A stream that stops between records is incomplete even if what was read so far makes
      // sense.
      if (in_.remaining() == 0) in_.Fail("the stream ends without its end record (MessageEnd)");
      const std::size_t at = in_.offset();
      const uint8_t type = in_.Byte("a record");
      switch (static_cast<RecordType>(type)) {
        case RecordType::MessageEnd:
          // References can be checked only now, when no more objects can follow. Bytes after
          // MessageEnd are not looked at.
          ResolveReferences();
          return std::move(graph_);
        case RecordType::BinaryLibrary:
          ReadLibrary();
          break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          // A top-level object starts at depth 1, and an object nested inline in another counts
          // one more. The returned id isn't needed, as the object is already in the table.
          ReadObject(static_cast<RecordType>(type), at, 1);
          break;
        // Nulls, references and typed primitives are values, so they are refused here, where no
        // member or item is waiting for them.
        default:
          ByteReader::FailAt(at, "unexpected " + DescribeRecord(type) + " between objects");
      }
    }
  }

 private:
  // Tells ReadValue whether a run of nulls is allowed: it can fill several array items but not a
  // single member.
  enum class Slot { Member, ArrayItem };

  void ReadHeader() {
    if (in_.remaining() == 0) in_.Fail("the stream is empty");
    const uint8_t type = in_.Byte("the header");
    if (type != static_cast<uint8_t>(RecordType::SerializationHeader)) {
      // The first byte tells at once whether the input is this kind of stream at all, so this
      // message comes before any about its content.
      ByteReader::FailAt(0, "not a binary formatter stream: it starts with " + DescribeRecord(type) +
                                ", not a SerializationHeader");
    }
    graph_.rootId = in_.Int32("the header");
    in_.Int32("the header");  // header id
    const int32_t major = in_.Int32("the header");
    const int32_t minor = in_.Int32("the header");
    if (major != 1 || minor != 0) {
      in_.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
  }

  void ReadLibrary() {
    // The position after the type byte, so a message about a duplicate points at the id.
    const std::size_t at = in_.offset();
    const int32_t id = in_.Int32("a BinaryLibrary record");
    // The name must be present and valid UTF-8, but it is then dropped. Only the id matters, for
    // the check in CheckLibrary.
    in_.StringView("a library name");
    if (!libraries_.insert(id).second) {
      ByteReader::FailAt(at, "library id " + std::to_string(id) + " is declared twice");
    }
  }

  void CheckLibrary(std::size_t at, int32_t libraryId) const {
    // Just the libraries read so far count, so a library has to be declared before the first class
    // that names it.
    if (!libraries_.contains(libraryId)) {
      ByteReader::FailAt(at, "a class names library " + std::to_string(libraryId) +
                                 ", which no earlier BinaryLibrary record declares");
    }
  }

  PrimitiveType ReadPrimitiveType(bool allowString) {
    const std::size_t at = in_.offset();
    const uint8_t t = in_.Byte("a primitive type");
    // Types 4 and 17 are refused in either mode. With allowString false the result is at most 16,
    // which keeps the size lookup in SkipPrimitives inside its table.
    const bool known = (t >= 1 && t <= 16 && t != 4) || (allowString && t == 18);
    if (!known) ByteReader::FailAt(at, "unknown primitive type " + std::to_string(t));
    return static_cast<PrimitiveType>(t);
  }

  // A raw primitive value of type `t` (not String or Null).
  Value ReadPrimitive(PrimitiveType t) {
    switch (t) {
      case PrimitiveType::Boolean:
        // Any byte other than zero counts as true and is stored as 1.
        return Value::Prim(t, in_.Byte("a Boolean") != 0 ? 1 : 0);
      case PrimitiveType::Byte:
      case PrimitiveType::SByte:
        return Value::Prim(t, in_.Fixed(1, "a byte value"));
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
        return Value::Prim(t, in_.Fixed(2, "a 16-bit value"));
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single:
        return Value::Prim(t, in_.Fixed(4, "a 32-bit value"));
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
      case PrimitiveType::TimeSpan:
      case PrimitiveType::DateTime:
        return Value::Prim(t, in_.Fixed(8, "a 64-bit value"));
      case PrimitiveType::Char: {
        const std::size_t at = in_.offset();
        const uint8_t lead = in_.Byte("a Char");
        // The lead byte tells how many bytes follow: none for 0x41, two for 0xE2. The line below
        // rejects bytes that can't start a character before any more are read.
        const std::size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
        if ((lead & 0xC0) == 0x80 || lead >= 0xF8) ByteReader::FailAt(at, "a Char is not valid UTF-8");
        in_.Fixed(extra, "a Char");
        return Value::Prim(t, lead);
      }
      case PrimitiveType::Decimal:
        // A Decimal is written as a length-prefixed string. It is read just to move past it.
        in_.StringView("a Decimal");
        return Value::Prim(t, 0);
      case PrimitiveType::Null:
      case PrimitiveType::String:
        break;
    }
    in_.Fail("a primitive of type " + std::to_string(static_cast<int>(t)) + " cannot be written raw");
  }

  // A record in a value position: a member of a class or an item of an array.
  Value ReadValue(int depth, Slot slot) {
    // Loops because a library declaration may stand before the class record that needs it and is
    // not a value itself.
    for (;;) {
      const std::size_t at = in_.offset();
      const uint8_t type = in_.Byte("a value");
      switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryLibrary:
          ReadLibrary();  // declares the library of the class record that follows
          continue;
        case RecordType::MemberReference:
          return Value::Ref(in_.Int32("a MemberReference"));
        case RecordType::ObjectNull:
          return Value::NullRun(1);
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          // A member takes exactly one value, so a run here would leave it unclear which members
          // the extra nulls belong to.
          if (slot != Slot::ArrayItem) ByteReader::FailAt(at, "a run of nulls outside an array");
          const int32_t n = type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)
                                ? in_.Byte("an ObjectNullMultiple256 record")
                                : in_.Count("null count");
          // A run of zero would enter a value that stands for no item.
          if (n < 1) ByteReader::FailAt(at, "a run of zero nulls");
          return Value::NullRun(n);
        }
        case RecordType::MemberPrimitiveTyped:
          return ReadPrimitive(ReadPrimitiveType(false));
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          // The inline object goes into the table under its own id and the caller gets a
          // reference, so inline objects and ones written later look the same to the mapper.
          return Value::Ref(ReadObject(static_cast<RecordType>(type), at, depth + 1));
        default:
          ByteReader::FailAt(at, "unexpected " + DescribeRecord(type) + " where a value belongs");
      }
    }
  }

  // Reads the object record whose type byte was at `at`; returns its id.
  int32_t ReadObject(RecordType type, std::size_t at, int depth) {
    // ReadObject, ReadClassValues or ReadItems, and ReadValue call each other in turn, so this
    // limit bounds the call stack. Depth 32 still passes and 33 fails.
    if (depth > kMaxNesting) ByteReader::FailAt(at, "records nested too deeply");
    switch (type) {
      case RecordType::ClassWithId: {
        const int32_t id = in_.Int32("a ClassWithId record");
        const int32_t metadataId = in_.Int32("a ClassWithId record");
        // Any earlier class record will do, including one whose own values are still being read.
        auto it = metadata_.find(metadataId);
        if (it == metadata_.end()) {
          ByteReader::FailAt(at, "object " + std::to_string(id) + " takes its members from object " +
                                     std::to_string(metadataId) + ", which is not an earlier class record");
        }
        std::shared_ptr<const ClassInfo> info = it->second;
        return ReadClassValues(id, std::move(info), at, depth);
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        // Four record forms share one body: the names are always there, the type details and the
        // library id depend on the form, and the values come last.
        const bool withTypes = type == RecordType::SystemClassWithMembersAndTypes ||
                               type == RecordType::ClassWithMembersAndTypes;
        const bool withLibrary = type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes;
        const int32_t id = in_.Int32("a class record");
        auto info = std::make_shared<ClassInfo>();
        info->name = in_.String("a class name");
        const int32_t count = in_.Count("member count");
        // Checked before the resize below, so a false count of two billion in a short stream fails
        // here and doesn't allocate.
        in_.Need(static_cast<std::size_t>(count), "the member names");  // each name takes a byte at least
        info->members.resize(static_cast<std::size_t>(count));
        for (MemberInfo& m : info->members) {
          m.name = in_.String("a member name");
        }
        if (withTypes) ReadMemberTypes(*info);
        if (withLibrary) {
          const std::size_t libraryAt = in_.offset();
          CheckLibrary(libraryAt, in_.Int32("a class record"));
        }
        return ReadClassValues(id, std::move(info), at, depth);
      }
      case RecordType::BinaryObjectString: {
        const int32_t id = in_.Int32("a BinaryObjectString record");
        // Registered with the offset of the record's type byte, so a complaint about a reused id
        // points at the record.
        Register(id, StringObject{in_.String("a string")}, at);
        return id;
      }
      case RecordType::ArraySingleString:
      case RecordType::ArraySingleObject: {
        const int32_t id = in_.Int32("an array record");
        ArrayObject array;
        array.items = type == RecordType::ArraySingleString ? ArrayObject::Items::Strings : ArrayObject::Items::Objects;
        array.length = in_.Count("array length");
        // Whether the items really are strings is left open here; the mapper checks each item it
        // uses.
        ReadItems(array, depth);
        Register(id, std::move(array), at);
        return id;
      }
      case RecordType::ArraySinglePrimitive: {
        const int32_t id = in_.Int32("an array record");
        ArrayObject array;
        array.items = ArrayObject::Items::Primitives;
        array.length = in_.Count("array length");
        // The items are stepped over, and the array is registered with its length but no values.
        SkipPrimitives(array.length, ReadPrimitiveType(false));
        Register(id, std::move(array), at);
        return id;
      }
      case RecordType::BinaryArray:
        return ReadBinaryArray(at, depth);
      default:
        ByteReader::FailAt(at, "unexpected " + DescribeRecord(static_cast<uint8_t>(type)));
    }
  }

  void ReadMemberTypes(ClassInfo& info) {
    // Two passes, because the stream gives all the type bytes first and then the details of the
    // members that have any.
    for (MemberInfo& m : info.members) m.type = ReadBinaryType();
    for (MemberInfo& m : info.members) ReadAdditionalInfo(*m.type, m.primitive);
  }

  BinaryType ReadBinaryType() {
    const std::size_t at = in_.offset();
    const uint8_t t = in_.Byte("a member type");
    if (t > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
      ByteReader::FailAt(at, "unknown member type " + std::to_string(t));
    }
    return static_cast<BinaryType>(t);
  }

  // Must consume exactly what belongs to the type, or the rest of the record is read out of step.
  // The class name and library id are dropped; only the primitive type is needed to read the
  // values.
  void ReadAdditionalInfo(BinaryType type, PrimitiveType& primitive) {
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        primitive = ReadPrimitiveType(false);
        break;
      case BinaryType::SystemClass:
        in_.StringView("a class name");
        break;
      case BinaryType::Class:
        in_.StringView("a class name");
        in_.Int32("a library id");
        break;
      default:
        break;
    }
  }

  int32_t ReadClassValues(int32_t id, std::shared_ptr<const ClassInfo> info, std::size_t at, int depth) {
    // Added before the values are read, so that an object nested inside this one can already use
    // its member list. A repeated id keeps the first entry here and makes Register fail later.
    metadata_.emplace(id, info);  // later ClassWithId records may point here
    ClassObject object;
    object.values.reserve(info->members.size());
    for (const MemberInfo& m : info->members) {
      // Only a declared primitive is written without a record byte. Other members, and those of
      // classes written without member types, begin with a record type.
      if (m.type == BinaryType::Primitive) {
        object.values.push_back(ReadPrimitive(m.primitive));
      } else {
        object.values.push_back(ReadValue(depth, Slot::Member));
      }
    }
    object.info = std::move(info);
    // Comes after the values, so an inline child enters the table before its parent.
    Register(id, std::move(object), at);
    return id;
  }

  // Items that are records, with runs of nulls kept as one value each.
  void ReadItems(ArrayObject& array, int depth) {
    int64_t filled = 0;
    // Counts items rather than records, since one record may stand for a whole run of nulls.
    // Nothing is reserved from the stated length, so memory grows with the records actually
    // present.
    while (filled < array.length) {
      const std::size_t at = in_.offset();
      Value v = ReadValue(depth, Slot::ArrayItem);
      const int64_t n = v.kind == Value::Kind::Null ? v.nulls : 1;
      // Compared with the slots still free: with 3 of 5 items filled, a run of 2 fits and a run of
      // 3 fails.
      if (n > array.length - filled) {
        ByteReader::FailAt(at, "a run of " + std::to_string(n) + " nulls passes the end of an array of " +
                                   std::to_string(array.length));
      }
      filled += n;
      array.values.push_back(v);
    }
  }

  void SkipPrimitives(int64_t count, PrimitiveType t) {
    static constexpr uint8_t kSizes[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
    // A size of 0 marks a type whose items vary in length, Char and Decimal, which must be read
    // one at a time below.
    const uint8_t size = kSizes[static_cast<uint8_t>(t)];
    if (size != 0) {
      in_.Skip(static_cast<std::size_t>(count) * size, "a primitive array");
      return;
    }
    // Stops a false count before the loop starts.
    in_.Need(static_cast<std::size_t>(count), "a primitive array");  // a Char or Decimal takes a byte at least
    for (int64_t i = 0; i < count; ++i) ReadPrimitive(t);
  }

  int32_t ReadBinaryArray(std::size_t at, int depth) {
    const int32_t id = in_.Int32("a BinaryArray record");
    const std::size_t kindAt = in_.offset();
    const uint8_t kind = in_.Byte("a BinaryArray record");
    if (kind > static_cast<uint8_t>(BinaryArrayKind::RectangularOffset)) {
      ByteReader::FailAt(kindAt, "unknown array kind " + std::to_string(kind));
    }
    const std::size_t rankAt = in_.offset();
    const int32_t rank = in_.Int32("a BinaryArray record");
    // A rank below 1 would read no length at all and leave the array with one item.
    if (rank < 1 || rank > kMaxRank) ByteReader::FailAt(rankAt, "array rank " + std::to_string(rank));
    ArrayObject array;
    // Taken from the rank, not from the kind byte. The mapper accepts one-dimensional arrays only.
    array.singleDimension = rank == 1;
    array.length = 1;
    for (int32_t i = 0; i < rank; ++i) {
      const std::size_t lengthAt = in_.offset();
      // The lengths multiply to the number of items, so 3 by 4 gives 12. Checking after each
      // factor keeps the product in range: two factors below 2^31 can't overflow 64 bits.
      array.length *= in_.Count("array length");
      if (array.length > std::numeric_limits<int32_t>::max()) {
        ByteReader::FailAt(lengthAt, "the array has more than 2^31 items");
      }
    }
    if (kind >= static_cast<uint8_t>(BinaryArrayKind::SingleOffset)) {
      // Lower bounds have to be read to reach the item type, but they aren't kept, so items are
      // counted from zero.
      for (int32_t i = 0; i < rank; ++i) in_.Int32("an array lower bound");
    }
    const BinaryType itemType = ReadBinaryType();
    PrimitiveType primitive = PrimitiveType::Null;
    ReadAdditionalInfo(itemType, primitive);
    switch (itemType) {
      case BinaryType::Primitive:
        array.items = ArrayObject::Items::Primitives;
        SkipPrimitives(array.length, primitive);
        break;
      case BinaryType::String:
        array.items = ArrayObject::Items::Strings;
        ReadItems(array, depth);
        break;
      case BinaryType::SystemClass:
      case BinaryType::Class:
        array.items = ArrayObject::Items::Classes;
        ReadItems(array, depth);
        break;
      case BinaryType::Object:
        array.items = ArrayObject::Items::Objects;
        ReadItems(array, depth);
        break;
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
      case BinaryType::PrimitiveArray:
        array.items = ArrayObject::Items::Arrays;
        ReadItems(array, depth);
        break;
    }
    Register(id, std::move(array), at);
    return id;
  }

  void Register(int32_t id, Object object, std::size_t at) {
    // The mapper and the checks treat ids as keys of real objects, and 0 is also what a Value
    // holds when it isn't a reference.
    if (id == 0) ByteReader::FailAt(at, "an object with id 0");
    // The first object under an id stays in the table and a second one ends the parse, so a
    // reference has one meaning.
    if (!graph_.objects.emplace(id, std::move(object)).second) {
      ByteReader::FailAt(at, "object id " + std::to_string(id) + " is used twice");
    }
  }

  // After this succeeds, a lookup of any reference or of the root finds an object, which
  // CheckAcyclic and the mapper rely on when they call at().
  void ResolveReferences() const {
    auto check = [&](const std::vector<Value>& values) {
      for (const Value& v : values) {
        if (v.kind == Value::Kind::Reference && !graph_.objects.contains(v.id)) {
          throw NrbfError("a reference to object " + std::to_string(v.id) + ", which the stream never defines");
        }
      }
    };
    for (const auto& [id, object] : graph_.objects) {
      if (const auto* c = std::get_if<ClassObject>(&object)) check(c->values);
      if (const auto* a = std::get_if<ArrayObject>(&object)) check(a->values);
    }
    if (!graph_.objects.contains(graph_.rootId)) {
      throw NrbfError("the root object " + std::to_string(graph_.rootId) + " is not in the stream");
    }
  }

  ByteReader in_;
  ObjectGraph graph_;
  std::unordered_set<int32_t> libraries_;
  std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> metadata_;
};

// Fails when the objects reachable from the root refer back to themselves.
void CheckAcyclic(const ObjectGraph& graph) {
  // An id not yet seen has state 0. Open means the object is on the path being walked, done means
  // everything below it has been checked.
  enum : uint8_t { kOpen = 1, kDone = 2 };
  std::unordered_map<int32_t, uint8_t> state;
  state.reserve(graph.objects.size());
  struct Frame {
    int32_t id;
    const std::vector<Value>* values;
    std::size_t next;
  };
  auto valuesOf = [&](int32_t id) -> const std::vector<Value>* {
    const Object& o = graph.objects.at(id);
    if (const auto* c = std::get_if<ClassObject>(&o)) return &c->values;
    if (const auto* a = std::get_if<ArrayObject>(&o)) return &a->values;
    return nullptr;
  };
  // An explicit stack instead of recursion, because a chain of references may be as long as the
  // object table; the nesting limit of the parser covers inline records only.
  std::vector<Frame> stack;
  state[graph.rootId] = kOpen;
  stack.push_back({graph.rootId, valuesOf(graph.rootId), 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    // Strings have no values to follow and are finished as soon as they reach the top, as are
    // objects whose values have all been visited.
    if (top.values == nullptr || top.next == top.values->size()) {
      state[top.id] = kDone;
      stack.pop_back();
      continue;
    }
    // Moves on to the next value before anything is pushed, since the push may move the stack's
    // storage and leave top dangling.
    const Value& v = (*top.values)[top.next++];
    if (v.kind != Value::Kind::Reference) continue;
    uint8_t& s = state[v.id];
    // The object is still on the current path, so following the reference would close a loop, as
    // when object 1 refers to 3 and 3 back to 1.
    if (s == kOpen) throw NrbfError("a cyclic reference: object " + std::to_string(v.id) + " contains itself");
    // Reaching a finished object again is sharing, not a cycle. The comparer and the empty array
    // of the encoder's own output are shared this way.
    if (s == kDone) continue;
    s = kOpen;
    stack.push_back({v.id, valuesOf(v.id), 0});
  }
}

// ---------------------------------------------------------------------------
// Type names: "System.Collections.Generic.List`1[[System.String, mscorlib, …]]"

struct TypeRef {
  std::string name;
  std::vector<TypeRef> args;
};

class TypeNameParser {
 public:
  explicit TypeNameParser(std::string_view text) : s_(text) {}

  std::optional<TypeRef> Parse() {
    std::optional<TypeRef> t = Type(0);
    // The whole text must be used up. An array name such as "X[]" stops at its bracket and
    // therefore gives no result.
    if (!t || pos_ != s_.size()) return std::nullopt;
    return t;
  }

 private:
  // Name, then optionally "[[arg, assembly],[arg, assembly]]".
  std::optional<TypeRef> Type(int depth) {
    if (depth > kMaxTypeNameNesting) return std::nullopt;
    TypeRef t;
    const std::size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] != '[' && s_[pos_] != ']' && s_[pos_] != ',') ++pos_;
    // For "List`1[[System.String, mscorlib]]" this takes List`1. The outer bracket is then
    // skipped, the argument System.String is parsed by a nested call, its assembly is skipped, and
    // the two closing brackets end the argument and the list.
    t.name = s_.substr(start, pos_ - start);
    if (pos_ + 1 < s_.size() && s_[pos_] == '[' && s_[pos_ + 1] == '[') {
      ++pos_;
      for (;;) {
        if (!Eat('[')) return std::nullopt;
        std::optional<TypeRef> arg = Type(depth + 1);
        if (!arg) return std::nullopt;
        // The assembly is thrown away, so types are compared by name and arguments only, and a
        // stream from another runtime version still matches.
        SkipAssemblyName();
        if (!Eat(']')) return std::nullopt;
        t.args.push_back(std::move(*arg));
        // A second closing bracket ends the list of arguments; a comma announces another.
        if (Eat(']')) break;
        if (!Eat(',')) return std::nullopt;
      }
    }
    return t;
  }

  // ", mscorlib, Version=…" up to the bracket that closes the argument.
  void SkipAssemblyName() {
    while (pos_ < s_.size() && s_[pos_] != ']') {
      // Stops at an opening bracket too, so the caller finds no closing bracket and rejects the
      // name. This is what refuses an array type used as an argument.
      if (s_[pos_] == '[') return;
      ++pos_;
    }
  }

  bool Eat(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// Also requires that there are no arguments, so a generic type with the same name doesn't pass.
bool IsPlain(const TypeRef& t, std::string_view name) { return t.name == name && t.args.empty(); }

bool IsStringList(const TypeRef& t) {
  return t.name == "System.Collections.Generic.List`1" && t.args.size() == 1 && IsPlain(t.args[0], "System.String");
}

// Chooses the .NET value type a dictionary must have. It has to agree with the template argument
// V: Int32 with int32_t, StringList with a vector of strings.
enum class ValueKind { Int32, StringList };

bool IsValueType(const TypeRef& t, ValueKind kind) {
  return kind == ValueKind::Int32 ? IsPlain(t, "System.Int32") : IsStringList(t);
}

// Serves for the dictionary and for its pairs, which take the same two type arguments in the same
// order.
bool IsStringKeyed(const TypeRef& t, std::string_view generic, ValueKind value) {
  return t.name == generic && t.args.size() == 2 && IsPlain(t.args[0], "System.String") &&
         IsValueType(t.args[1], value);
}

// ---------------------------------------------------------------------------
// Object graph → UserData, checking every type on the way

// Where a value sits in the record ("categoryRewards[\"level1\"][2]"), kept
// as a chain of parts and spelled out only for an error message.
class Where {
 public:
  // Keeps views and pointers, not copies. A part is valid as long as its parent, its name and its
  // key are, so parts are made on the way down and not stored.
  explicit Where(std::string_view member) : member_(member) {}
  Where Member(std::string_view name) const { return Where(this, name, -1, nullptr); }
  Where Index(int64_t i) const { return Where(this, {}, i, nullptr); }
  Where Key(const std::string& key) const { return Where(this, {}, -1, &key); }

  std::string ToString() const {
    // Spells the parents first, so item 3 of a dictionary's pairs reads
    // categoryPoints.KeyValuePairs[3]. A dot goes before a member name but not before an index or
    // a key.
    std::string s = parent_ != nullptr ? parent_->ToString() : std::string();
    if (!member_.empty()) {
      if (!s.empty()) s += '.';
      s += member_;
    } else if (key_ != nullptr) {
      s += "[\"";
      s += *key_;
      s += "\"]";
    } else {
      s += '[';
      s += std::to_string(index_);
      s += ']';
    }
    return s;
  }

 private:
  Where(const Where* parent, std::string_view member, int64_t index, const std::string* key)
      : parent_(parent), member_(member), index_(index), key_(key) {}

  const Where* parent_ = nullptr;
  std::string_view member_;
  int64_t index_ = -1;
  const std::string* key_ = nullptr;
};

class UserDataMapper {
 public:
  explicit UserDataMapper(const ObjectGraph& graph) : graph_(graph) {}

  UserData Map() {
    const Object& root = graph_.objects.at(graph_.rootId);
    const auto* c = std::get_if<ClassObject>(&root);
    if (c == nullptr) throw NrbfError("the root object is " + Describe(root) + ", not the UserData class");
    const std::string& name = c->info->name;
    // A class inside a namespace is written with its full name, so "Game.UserData" passes while
    // "MyUserData" does not.
    if (name != "UserData" && !name.ends_with(".UserData")) {
      throw NrbfError("the root object is of class \"" + name + "\", not UserData");
    }
    UserData d;
    // Members are found by name, so their order in the stream doesn't matter and unknown ones are
    // ignored. A missing member and a null one both leave the field empty.
    d.categoryPoints = OptionalDictionary<int32_t>(*c, "categoryPoints", ValueKind::Int32);
    d.categoryRewards = OptionalDictionary<std::vector<std::string>>(*c, "categoryRewards", ValueKind::StringList);
    d.categoriesUnlocked = OptionalList(*c, "categoriesUnlocked");
    d.singleQuestionsCompleted = OptionalList(*c, "singleQuestionsCompleted");
    d.categoryQuestionsAsked =
        OptionalDictionary<std::vector<std::string>>(*c, "categoryQuestionsAsked", ValueKind::StringList);
    d.credits = NullableInt32(*c, "credits");
    d.diamonds = NullableInt32(*c, "diamonds");
    d.showRatePopupCounter = NullableInt32(*c, "showRatePopupCounter");
    d.supported = NullableBool(*c, "supported");
    d.firstOpen = NullableBool(*c, "firstOpen");
    return d;
  }

 private:
  [[noreturn]] static void Fail(const Where& where, const std::string& what) {
    throw NrbfError(where.ToString() + ": " + what);
  }

  static std::string Describe(const Object& o) {
    if (const auto* c = std::get_if<ClassObject>(&o)) return "an object of class \"" + c->info->name + "\"";
    if (std::holds_alternative<StringObject>(o)) return "a string";
    return "an array";
  }

  std::string Describe(const Value& v) const {
    switch (v.kind) {
      case Value::Kind::Null:
        return "null";
      case Value::Kind::Primitive:
        return "a primitive value of type " + std::to_string(static_cast<int>(v.primitive));
      case Value::Kind::Reference:
        // The lookup can't miss, because the parser has checked every reference by the time a
        // mapper is used.
        return Describe(graph_.objects.at(v.id));
    }
    return "?";
  }

  // Callers check first that the value is a reference; for other kinds the id is 0, which is never
  // in the table.
  const Object& Deref(const Value& v) const { return graph_.objects.at(v.id); }

  // The member `name`, or nullptr when the class has no such member.
  static const Value* Member(const ClassObject& c, std::string_view name) {
    const Value* found = nullptr;
    for (std::size_t i = 0; i < c.info->members.size(); ++i) {
      // Goes on after a match to find a second member of the same name, which is refused because
      // it would be unclear which value counts.
      if (c.info->members[i].name != name) continue;
      if (found != nullptr) {
        throw NrbfError("class \"" + c.info->name + "\" has two members named \"" + std::string(name) + "\"");
      }
      found = &c.values[i];
    }
    return found;
  }

  static const Value& Required(const ClassObject& c, std::string_view name, const Where& where) {
    const Value* v = Member(c, name);
    if (v == nullptr) Fail(where, "the member \"" + std::string(name) + "\" is missing");
    return *v;
  }

  // Accepts just the Int32 type, with no conversion from other integer types. It serves raw
  // members and boxed nullable values alike, since both arrive as the same kind of Value.
  int32_t Int32(const Value& v, const Where& where) const {
    if (v.kind != Value::Kind::Primitive || v.primitive != PrimitiveType::Int32) {
      Fail(where, "expected a 32-bit integer, found " + Describe(v));
    }
    return static_cast<int32_t>(static_cast<uint32_t>(v.bits));
  }

  std::optional<int32_t> NullableInt32(const ClassObject& c, std::string_view name) const {
    const Value* v = Member(c, name);
    // Null is accepted here and nowhere deeper: inside a list or dictionary a missing value is an
    // error.
    if (v == nullptr || v->kind == Value::Kind::Null) return std::nullopt;
    return Int32(*v, Where(name));
  }

  std::optional<bool> NullableBool(const ClassObject& c, std::string_view name) const {
    const Value* v = Member(c, name);
    if (v == nullptr || v->kind == Value::Kind::Null) return std::nullopt;
    if (v->kind != Value::Kind::Primitive || v->primitive != PrimitiveType::Boolean) {
      Fail(Where(name), "expected a Boolean, found " + Describe(*v));
    }
    return v->bits != 0;
  }

  const ClassObject& ClassOf(const Value& v, const Where& where, const char* expected) const {
    // The kind is tested before the lookup, so a null or a primitive ends in the message below
    // instead of a failed lookup.
    const ClassObject* c = v.kind == Value::Kind::Reference ? std::get_if<ClassObject>(&Deref(v)) : nullptr;
    if (c == nullptr) Fail(where, std::string("expected ") + expected + ", found " + Describe(v));
    return *c;
  }

  // Returns nullptr instead of throwing, because callers also have to check the item type and the
  // dimensions and report those together.
  const ArrayObject* ArrayOf(const Value& v) const {
    return v.kind == Value::Kind::Reference ? std::get_if<ArrayObject>(&Deref(v)) : nullptr;
  }

  // Parsed once per class record: objects written with ClassWithId share it.
  const std::optional<TypeRef>& TypeOf(const ClassObject& c) const {
    auto it = types_.find(c.info.get());
    // A name that can't be parsed is stored as well, as an empty result, so it isn't parsed again.
    // The key is the address of the ClassInfo, which the objects in the graph keep alive.
    if (it == types_.end()) it = types_.emplace(c.info.get(), TypeNameParser(c.info->name).Parse()).first;
    return it->second;
  }

  const std::string& String(const Value& v, const Where& where) const {
    const StringObject* s = v.kind == Value::Kind::Reference ? std::get_if<StringObject>(&Deref(v)) : nullptr;
    if (s == nullptr) Fail(where, "expected a string, found " + Describe(v));
    return s->value;
  }

  // The first `count` items of an array, nulls included, one call per item.
  template <class F>
  static void ForItems(const ArrayObject& a, int64_t count, F&& f) {
    // Passed for each null of a run, so the callback sees a single null and not the length of the
    // run.
    static const Value kNull{};
    int64_t done = 0;
    for (const Value& v : a.values) {
      const int64_t n = v.kind == Value::Kind::Null ? v.nulls : 1;
      // With one string followed by a run of three nulls and a count of 2, the callback gets the
      // string as item 0 and one null as item 1, then the walk stops.
      for (int64_t i = 0; i < n && done < count; ++i, ++done) f(v.kind == Value::Kind::Null ? kNull : v, done);
      if (done == count) return;
    }
  }

  // A List<string>: `_items` holds `_size` strings, then unused slots.
  std::vector<std::string> List(const Value& v, const Where& where) const {
    const ClassObject& c = ClassOf(v, where, "a list of strings");
    const std::optional<TypeRef>& type = TypeOf(c);
    if (!type || !IsStringList(*type)) Fail(where, "expected a list of strings, found " + Describe(v));
    // The order of the checks goes from the class to its members, so the first message names the
    // outermost thing that is wrong.
    const int32_t size = Int32(Required(c, "_size", where), where.Member("_size"));
    // The version may be missing, but if it is there it must be an Int32. Its value isn't used.
    if (const Value* version = Member(c, "_version")) Int32(*version, where.Member("_version"));
    const Value& itemsValue = Required(c, "_items", where);
    const ArrayObject* items = ArrayOf(itemsValue);
    if (items == nullptr || items->items != ArrayObject::Items::Strings || !items->singleDimension) {
      Fail(where.Member("_items"), "expected an array of strings, found " + Describe(itemsValue));
    }
    // Slots beyond the size are unused capacity and are not looked at, so a size below the array
    // length is normal: 5 strings in an array of 8.
    if (size < 0 || size > items->length) {
      Fail(where, "the list says it holds " + std::to_string(size) + " items in an array of " +
                      std::to_string(items->length));
    }
    std::vector<std::string> out;
    // Reserves for the smaller of the stated size and the values actually read, since a run of
    // nulls can make the array length huge at the cost of a few bytes.
    out.reserve(static_cast<std::size_t>(std::min<int64_t>(size, static_cast<int64_t>(items->values.size()))));
    ForItems(*items, size, [&](const Value& item, int64_t i) {
      // A null among the used items has no counterpart in a vector of strings, so the list is
      // refused rather than shortened.
      if (item.kind == Value::Kind::Null) Fail(where.Index(i), "a null item");
      out.push_back(String(item, where.Index(i)));
    });
    return out;
  }

  std::optional<std::vector<std::string>> OptionalList(const ClassObject& root, std::string_view name) const {
    const Value* v = Member(root, name);
    if (v == nullptr || v->kind == Value::Kind::Null) return std::nullopt;
    return List(*v, Where(name));
  }

  // A Dictionary<string, V>: Version, Comparer, HashSize and, when it has
  // buckets, KeyValuePairs (an array of KeyValuePair<string, V>).
  template <class V>
  OrderedMap<V> Dictionary(const Value& v, const Where& where, ValueKind kind) const {
    const char* expected = kind == ValueKind::Int32 ? "a dictionary of string to Int32"
                                                    : "a dictionary of string to list of strings";
    const ClassObject& c = ClassOf(v, where, expected);
    const std::optional<TypeRef>& type = TypeOf(c);
    if (!type || !IsStringKeyed(*type, "System.Collections.Generic.Dictionary`2", kind)) {
      Fail(where, std::string("expected ") + expected + ", found " + Describe(v));
    }
    // Must be present and an Int32, but the number itself isn't used.
    Int32(Required(c, "Version", where), where.Member("Version"));
    const Value& comparer = Required(c, "Comparer", where);
    // A null comparer is allowed. Otherwise any class object will do; its type isn't checked.
    if (comparer.kind != Value::Kind::Null) ClassOf(comparer, where.Member("Comparer"), "a comparer object");
    const int32_t hashSize = Int32(Required(c, "HashSize", where), where.Member("HashSize"));
    if (hashSize < 0) Fail(where, "negative HashSize " + std::to_string(hashSize));

    OrderedMap<V> map;
    const Value* pairsValue = Member(c, "KeyValuePairs");
    const bool hasPairs = pairsValue != nullptr && pairsValue->kind != Value::Kind::Null;
    if (hashSize == 0) {
      // .NET reads no entries from a dictionary without buckets; a file that has some is not its own.
      if (hasPairs && (ArrayOf(*pairsValue) == nullptr || ArrayOf(*pairsValue)->length != 0)) {
        Fail(where, "entries in a dictionary without buckets");
      }
      return map;
    }
    // From here on there are buckets, so the pair array must exist, though it may have no items.
    if (!hasPairs) Fail(where, "the dictionary has buckets but no KeyValuePairs");
    const Where pairsWhere = where.Member("KeyValuePairs");
    const ArrayObject* pairs = ArrayOf(*pairsValue);
    if (pairs == nullptr || pairs->items != ArrayObject::Items::Classes || !pairs->singleDimension) {
      Fail(pairsWhere, "expected an array of key/value pairs, found " + Describe(*pairsValue));
    }
    // Sized by the values read, not by HashSize or the stated length, which a short stream could
    // set very high.
    map.reserve(pairs->values.size());
    ForItems(*pairs, pairs->length, [&](const Value& item, int64_t i) {
      const Where at = pairsWhere.Index(i);
      // Also rejects a null pair, as pairs are value types and can't be missing.
      const ClassObject& pair = ClassOf(item, at, "a key/value pair");
      const std::optional<TypeRef>& pairType = TypeOf(pair);
      if (!pairType || !IsStringKeyed(*pairType, "System.Collections.Generic.KeyValuePair`2", kind)) {
        Fail(at, "expected a key/value pair of the dictionary's types, found " + Describe(item));
      }
      const Value& keyValue = Required(pair, "key", at);
      if (keyValue.kind == Value::Kind::Null) Fail(at, "a null key");
      const std::string& key = String(keyValue, at.Member("key"));
      // Tested before the entry is set, so a repeated key ends the decoding instead of silently
      // replacing the earlier value.
      if (map.contains(key)) Fail(where.Key(key), "the key appears twice");
      // Errors inside the value are reported under the dictionary's key, as in
      // categoryRewards["level1"], not under the position in the pair array.
      map.set(key, MapValue<V>(Required(pair, "value", at), where.Key(key)));
    });
    return map;
  }

  template <class V>
  V MapValue(const Value& v, const Where& where) const {
    // The branch is chosen at compile time; without it the int32_t version would have to compile a
    // return of a list.
    if constexpr (std::is_same_v<V, int32_t>) {
      return Int32(v, where);
    } else {
      if (v.kind == Value::Kind::Null) Fail(where, "a null list");
      return List(v, where);
    }
  }

  template <class V>
  std::optional<OrderedMap<V>> OptionalDictionary(const ClassObject& root, std::string_view name,
                                                  ValueKind kind) const {
    const Value* v = Member(root, name);
    if (v == nullptr || v->kind == Value::Kind::Null) return std::nullopt;
    return Dictionary<V>(*v, Where(name), kind);
  }

  // Only a reference, so the graph must outlive the mapper.
  const ObjectGraph& graph_;
  // Mutable because TypeOf fills it from const methods.
  mutable std::unordered_map<const ClassInfo*, std::optional<TypeRef>> types_;
};

}  // namespace

int32_t NrbfDictionaryHashSize(std::size_t count) { return DictionaryHashSize(count); }
int32_t NrbfListCapacity(std::size_t size) { return ListCapacity(size); }

// Uses a fresh encoder for each call, so the same input gives the same bytes. Throws
// std::length_error when a string, list or dictionary is too large for the format.
std::vector<uint8_t> EncodeUserData(const UserData& data, std::string_view libraryName) {
  return UserDataEncoder().Encode(data, libraryName);
}

DecodeResult DecodeUserData(std::span<const uint8_t> bytes) {
  DecodeResult result;
  try {
    // Each step relies on the one before: the cycle check and the mapper look up references that
    // the parser has confirmed. The result receives its data only if the last step succeeds, so a
    // failure leaves just the message.
    const ObjectGraph graph = RecordParser(bytes).Parse();
    CheckAcyclic(graph);
    result.userData = UserDataMapper(graph).Map();
  } catch (const NrbfError& e) {
    result.error = e.what();
  } catch (const std::bad_alloc&) {
    // This handler has to stand before the one for std::exception, which would otherwise catch the
    // same error with a less useful message.
    result.error = "out of memory while reading the stream";
  } catch (const std::exception& e) {
    result.error = std::string("cannot read the stream: ") + e.what();
  }
  return result;
}

}  // namespace marrowlark
