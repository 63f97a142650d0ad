// A table indexed from 0 to an upper bound. Re-sizing drops the contents and
// fills with zeros; an index outside the bounds raises "Subscript out of
// range" and, when the operator goes on, reads as zero and writes nowhere.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/fault.h"

template <typename T>
class Table {
 public:
  Table() : items_(1) {}

  // Indices 0 to upper; a negative upper bound is refused like a bad index.
  void Resize(long upper) {
    if (upper < 0) {
      ReportFault(kSubscriptOutOfRange);
      return;
    }
    items_.assign(static_cast<size_t>(upper) + 1, T{});
  }

  long Upper() const { return static_cast<long>(items_.size()) - 1; }
  size_t Size() const { return items_.size(); }
  bool Holds(long index) const { return index >= 0 && index <= Upper(); }

  T& operator[](long index) {
    if (Holds(index)) return items_[static_cast<size_t>(index)];
    ReportFault(kSubscriptOutOfRange);
    scratch_ = T{};
    return scratch_;
  }
  const T& operator[](long index) const {
    if (Holds(index)) return items_[static_cast<size_t>(index)];
    ReportFault(kSubscriptOutOfRange);
    scratch_ = T{};
    return scratch_;
  }

  // Whole-table access for the box transfers, which check sizes themselves.
  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }

 private:
  std::vector<T> items_;
  mutable T scratch_{};
};
