// Arrays of the story's tables with the index ranges the game gives them. An index outside the
// range reads as an empty cell (no text, a count of 0) and a write there goes nowhere, so that a
// table with a missing row is skipped rather than read past its end.
#pragma once

#include <array>
#include <utility>

namespace orv {

// Cells First..Last.
template <typename T, int First, int Last>
class Cells {
 public:
  static_assert(First <= Last);
  static bool holds(int i) { return i >= First && i <= Last; }
  const T& operator()(int i) const { return holds(i) ? cells_[i - First] : empty(); }
  void set(int i, T value) {
    if (holds(i)) cells_[i - First] = std::move(value);
  }
  void clear() { cells_.fill(T{}); }

 private:
  static const T& empty() {
    static const T nothing{};
    return nothing;
  }
  std::array<T, Last - First + 1> cells_{};
};

// Cells (First1..Last1, First2..Last2), read as grid(i, j).
template <typename T, int First1, int Last1, int First2, int Last2>
class Grid {
 public:
  static bool holds(int i, int j) {
    return Cells<T, First2, Last2>::holds(j) && i >= First1 && i <= Last1;
  }
  const T& operator()(int i, int j) const { return row(i)(j); }
  void set(int i, int j, T value) {
    if (i >= First1 && i <= Last1) rows_[i - First1].set(j, std::move(value));
  }
  void clear() {
    for (auto& r : rows_) r.clear();
  }

 private:
  const Cells<T, First2, Last2>& row(int i) const {
    static const Cells<T, First2, Last2> nothing{};
    return i >= First1 && i <= Last1 ? rows_[i - First1] : nothing;
  }
  std::array<Cells<T, First2, Last2>, Last1 - First1 + 1> rows_{};
};

}  // namespace orv
