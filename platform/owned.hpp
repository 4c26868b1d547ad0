#pragma once

#include <memory>

namespace rumika {

template <auto release>
struct ReleaseWith {
  // NOLINTNEXTLINE(*-owning-memory,*-no-malloc): `release` may be `free`.
  void operator()(auto* object) const { release(object); }
};

/// An object of a C library, given back through `release`.
template <typename Object, auto release>
using Owned = std::unique_ptr<Object, ReleaseWith<release>>;

}  // namespace rumika
