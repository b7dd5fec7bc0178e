#pragma once

// "userData.dat" is one object graph in the .NET Remoting Binary Format
// (MS-NRBF), laid out as the .NET binary formatter lays out the `UserData`
// class: a header, the game's library record, the `UserData` class record and
// then its dictionaries, lists and strings, each written once and referred to
// by id.
//
// The writer produces what the formatter produces (record for record; only the
// object numbering differs, which no reader depends on). The reader takes any
// library name, members in any order or missing, shared and forward
// references, and the record kinds other writers use; it treats its input as
// untrusted and reports a clear error for anything it cannot read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/content/user_data.h"

namespace marrowlark {

// The library record the game writes: the assembly that declares `UserData`.
inline constexpr std::string_view kGameLibraryName =
    "Marrowlark, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Why a stream could not be read; the message names the problem and, for
// format faults, the byte offset where it was found.
struct NrbfError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Either the record read from a stream or the reason it could not be read.
struct DecodeResult {
  std::optional<UserData> userData;
  std::string error;  // empty on success

  bool ok() const { return userData.has_value(); }
  explicit operator bool() const { return ok(); }
};

// The stream the .NET binary formatter writes for `data`, declared in the
// library `libraryName`.
std::vector<uint8_t> EncodeUserData(const UserData& data,
                                    std::string_view libraryName = kGameLibraryName);

// Reads one `UserData` record. Never throws for bad input: every fault of the
// stream is returned as `error`. Work and memory are bounded by the input size.
DecodeResult DecodeUserData(std::span<const uint8_t> bytes);

// How .NET sizes the collections the writer reproduces: the bucket count
// (HashSize) of a Dictionary after `count` keys were added to a new one, and
// the capacity of a List after `size` items were added to a new one.
int32_t NrbfDictionaryHashSize(std::size_t count);
int32_t NrbfListCapacity(std::size_t size);

}  // namespace marrowlark
