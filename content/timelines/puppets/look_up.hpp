#pragma once

#include <string_view>

#include "platform/fail.hpp"

namespace rumika::puppet {

/// The row of a table that has this `label`. A missing one is a programming error.
template <typename Table>
const auto& lookUp(const Table& table, std::string_view label) {
  for (const auto& row : table) {
    if (row.label == label) return row;
  }
  fail("no such look", label);
}

}  // namespace rumika::puppet
