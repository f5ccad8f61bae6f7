#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/assert.h"

namespace Game::Scripts::Poker {

// Up to five hand positions (0 to 4) in the order they were added; it lives inline, so an
// evaluation allocates nothing.
class CardPositions {
 public:
  CardPositions() = default;
  CardPositions(std::initializer_list<int> positions) {
    for (const int position : positions) push_back(position);
  }

  void push_back(int position) {
    ENGINE_ASSERT(size_ < positions_.size(), "a hand has five positions");
    positions_[size_++] = position;
  }
  // Adds the position when it is not listed yet.
  void Include(int position) {
    if (!contains(position)) push_back(position);
  }
  bool contains(int position) const { return std::find(begin(), end(), position) != end(); }
  void clear() { size_ = 0; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  int operator[](std::size_t slot) const { return positions_[slot]; }
  const int* begin() const { return positions_.data(); }
  const int* end() const { return positions_.data() + size_; }

  bool operator==(const CardPositions& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

 private:
  std::array<int, 5> positions_{};
  std::size_t size_ = 0;
};

}  // namespace Game::Scripts::Poker
