#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rumika {

/// Where a back end keeps the one text of the save store.
class Storage {
 public:
  virtual ~Storage() = default;

  /// Empty when nothing has been written yet.
  virtual std::string read() = 0;

  /// Replaces the text, wholly or not at all. A back end reports its own failures.
  virtual void write(std::string_view text) = 0;

  /// Keeps a copy of a damaged text where no later write reaches it.
  virtual void setAside(std::string_view text) = 0;
};

/// Named lists of ints, kept as one line of text each: `ruaLV = 12`, `haveGACHAarray = 3 1 0 0`.
class Store {
 public:
  /// Takes all that can be read from the storage; a damaged text is set aside first.
  explicit Store(Storage& storage);

  /// An entry that was stored but cannot be read is empty, and keeps its place.
  using Values = std::vector<std::optional<int>>;

  /// No entries when the key is missing.
  Values get(std::string_view key) const;
  void set(std::string_view key, std::span<const int> values);
  void flush();

  bool wasDamaged() const { return damaged_; }

 private:
  /// False when some of the line is damaged.
  bool readLine(std::string_view line);

  Storage& storage_;
  bool damaged_ = false;
  std::map<std::string, Values, std::less<>> values_;
};

}  // namespace rumika
