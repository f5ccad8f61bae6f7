#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/json_record.h"

namespace Velmora::Core {

// A hash dictionary that typed JSON records can store: written, it turns into the parallel arrays
// `keys` and `values` (pair i at index i, in the dictionary's enumeration order at the moment of
// writing); read, it rebuilds itself from them. The arrays exist only inside that cycle: at rest
// they are empty and only the dictionary holds the contents. Concrete dictionaries are aliases:
//   using Profiles = SerializableDictionaryBase<int, Profile>;
// An empty dictionary is written as two empty arrays (records write every member), and empty
// arrays read as none: reading them leaves the dictionary as it was.
template <class TKey, class TValue>
class SerializableDictionaryBase {
 public:
  using Pair = std::pair<const TKey, TValue>;
  using Map = std::unordered_map<TKey, TValue>;

  std::size_t Count() const { return dictionary_.size(); }
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(dictionary_.size());
    for (const auto& pair : dictionary_) keys.push_back(pair.first);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    values.reserve(dictionary_.size());
    for (const auto& pair : dictionary_) values.push_back(pair.second);
    return values;
  }
  bool ContainsKey(const TKey& key) const { return dictionary_.contains(key); }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const auto found = dictionary_.find(key);
    if (found == dictionary_.end()) return false;
    value = found->second;
    return true;
  }
  // A missing key is an error.
  const TValue& At(const TKey& key) const {
    const auto found = dictionary_.find(key);
    if (found == dictionary_.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    return found->second;
  }
  TValue& At(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).At(key)); }
  // Adds or replaces.
  void Set(const TKey& key, TValue value) { dictionary_.insert_or_assign(key, std::move(value)); }
  // A key that is already there is an error.
  void Add(const TKey& key, TValue value) {
    if (!dictionary_.try_emplace(key, std::move(value)).second) {
      throw std::invalid_argument("An item with the same key has already been added.");
    }
  }
  bool Remove(const TKey& key) { return dictionary_.erase(key) > 0; }
  void Clear() { dictionary_.clear(); }

  // The pair collection: a pair matches only when its key and its value both do.
  bool IsReadOnly() const { return false; }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }
  bool Contains(const Pair& pair) const {
    const auto found = dictionary_.find(pair.first);
    return found != dictionary_.end() && found->second == pair.second;
  }
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
  // Writes every pair into `array` from `arrayIndex` on; too little room is an error.
  void CopyTo(std::span<std::pair<TKey, TValue>> array, std::size_t arrayIndex) const {
    if (arrayIndex > array.size() || array.size() - arrayIndex < dictionary_.size()) {
      throw std::invalid_argument("The destination array is too small for the dictionary's pairs.");
    }
    for (const auto& pair : dictionary_) array[arrayIndex++] = pair;
  }

  auto begin() const { return dictionary_.begin(); }
  auto end() const { return dictionary_.end(); }
  auto begin() { return dictionary_.begin(); }
  auto end() { return dictionary_.end(); }

  // The record hooks (see engine/data/json_record.h).
  void BeforeJsonWrite() {
    keys.clear();
    values.clear();
    keys.reserve(dictionary_.size());
    values.reserve(dictionary_.size());
    for (const auto& [key, value] : dictionary_) {
      keys.push_back(key);
      values.push_back(value);
    }
  }
  // A key read twice keeps its later value; a key without a value gets TValue's default.
  void AfterJsonRead() {
    if (!keys.empty()) {
      dictionary_.clear();
      for (std::size_t i = 0; i < keys.size(); ++i) {
        dictionary_.insert_or_assign(keys[i], i < values.size() ? values[i] : TValue{});
      }
    }
    keys.clear();
    values.clear();
  }
  static constexpr auto Fields() {
    return engine::JsonFields(engine::Field("keys", &SerializableDictionaryBase::keys),
                              engine::Field("values", &SerializableDictionaryBase::values));
  }

  // The stored form; see above.
  std::vector<TKey> keys;
  std::vector<TValue> values;

 private:
  Map dictionary_;
};

}  // namespace Velmora::Core
