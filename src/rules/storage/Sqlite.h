#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/Text.h"

struct sqlite3;
struct sqlite3_stmt;

/// As much of SQLite as the player database needs. Every failure is an `IoError` that names the file.
namespace rules::Sqlite {

struct Blob {
  base::BytesView bytes;
};

class Connection {
 public:
  /// Creates a missing file; refuses one that cannot be written.
  explicit Connection(const std::filesystem::path& file);

  void Execute(const char* sql);
  bool InTransaction() const;
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  friend class Statement;

  void Check(int result) const;

  std::string name;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

/// A prepared statement. It must not outlive its connection.
class Statement {
 public:
  Statement(Connection& connection, const char* sql);

  /// Binds the parameters in order, and calls `visit` at each row of the result.
  template <class Visit, class... Parameters>
  void Query(Visit visit, const Parameters&... parameters) {
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> rewind(handle.get(), Reset);
    [[maybe_unused]] int index = 0;
    (Bind(++index, parameters), ...);
    while (Step()) visit(*this);
  }

  template <class... Parameters>
  void Run(const Parameters&... parameters) {
    Query([](const Statement&) {}, parameters...);
  }

  // Columns of the present row.
  int64_t Integer(int column) const;
  std::string_view Text(int column) const;
  /// Fails when the column holds anything else.
  base::BytesView GetBlob(int column) const;

 private:
  static void Reset(sqlite3_stmt* statement);
  void Bind(int index, int64_t value);
  void Bind(int index, std::string_view text);
  void Bind(int index, Blob blob);
  bool Step();

  Connection& connection;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle;
};

}  // namespace rules::Sqlite
