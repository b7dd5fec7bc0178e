#pragma once

// A string-keyed dictionary that enumerates its entries in insertion order,
// the order in which the player's dictionaries are saved and shown.
//
// Entries live in one vector; a small open-addressing table of entry indices
// makes lookups constant time, so even a hostile save file with many keys is
// read in linear time. Erasing keeps the order of the remaining entries; a key
// added later goes to the end. Keys must not be changed through iterators.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marrowlark {

template <class V>
class OrderedMap {
 public:
  using key_type = std::string;
  using mapped_type = V;
  using value_type = std::pair<std::string, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) set(key, value);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  iterator find(std::string_view key) {
    const std::size_t i = indexOf(key);
    return i == kNone ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(i);
  }
  const_iterator find(std::string_view key) const {
    const std::size_t i = indexOf(key);
    return i == kNone ? entries_.end() : entries_.begin() + static_cast<std::ptrdiff_t>(i);
  }
  bool contains(std::string_view key) const { return indexOf(key) != kNone; }

  V& at(std::string_view key) {
    const std::size_t i = indexOf(key);
    if (i == kNone) throw std::out_of_range("OrderedMap: no key \"" + std::string(key) + "\"");
    return entries_[i].second;
  }
  const V& at(std::string_view key) const {
    const std::size_t i = indexOf(key);
    if (i == kNone) throw std::out_of_range("OrderedMap: no key \"" + std::string(key) + "\"");
    return entries_[i].second;
  }

  // The value under `key`; a missing key is added at the end with a default value.
  V& operator[](std::string_view key) {
    const std::size_t i = indexOf(key);
    if (i != kNone) return entries_[i].second;
    return append(std::string(key), V{});
  }

  // Replaces the value of an existing key (keeping its place) or adds the key
  // at the end. Returns true when the key was added.
  bool set(std::string key, V value) {
    const std::size_t i = indexOf(key);
    if (i != kNone) {
      entries_[i].second = std::move(value);
      return false;
    }
    append(std::move(key), std::move(value));
    return true;
  }

  // Removes `key`; returns whether it was there.
  bool erase(std::string_view key) {
    const std::size_t i = indexOf(key);
    if (i == kNone) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    rebuildIndex(entries_.size());
    return true;
  }

  void clear() {
    entries_.clear();
    slots_.clear();
  }

  void reserve(std::size_t n) {
    entries_.reserve(n);
    if (slotCountFor(n) > slots_.size()) rebuildIndex(n);
  }

  // Equal when both hold the same entries in the same order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The table keeps at most half of its slots filled; a slot holds entry index + 1 (0 = empty).
  static std::size_t slotCountFor(std::size_t entries) {
    std::size_t n = 8;
    while (n < entries * 2) n *= 2;
    return n;
  }

  static std::size_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

  std::size_t indexOf(std::string_view key) const {
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = hashOf(key) & mask;; s = (s + 1) & mask) {
      const std::uint32_t slot = slots_[s];
      if (slot == 0) return kNone;
      if (entries_[slot - 1].first == key) return slot - 1;
    }
  }

  void insertIndex(std::size_t entry) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = hashOf(entries_[entry].first) & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<std::uint32_t>(entry + 1);
  }

  void rebuildIndex(std::size_t capacityHint) {
    slots_.assign(slotCountFor(capacityHint), 0);
    for (std::size_t i = 0; i < entries_.size(); ++i) insertIndex(i);
  }

  V& append(std::string key, V value) {
    entries_.emplace_back(std::move(key), std::move(value));
    if (slots_.size() < slotCountFor(entries_.size())) {
      rebuildIndex(entries_.size());
    } else {
      insertIndex(entries_.size() - 1);
    }
    return entries_.back().second;
  }

  std::vector<value_type> entries_;
  std::vector<std::uint32_t> slots_;
};

}  // namespace marrowlark
