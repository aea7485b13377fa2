/*
 * Wraps SQLite's C calls so that handles close themselves and error codes become exceptions. A
 * Connection opens the file and runs plain SQL. A Statement is compiled once and can be queried
 * repeatedly, each time binding, stepping through the rows and rewinding. The results of opening,
 * preparing, binding and stepping go through Check, which throws with SQLite's own message.
 */
#include "rules/storage/Sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "base/Errors.h"

namespace rules::Sqlite {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

/// SQLite takes a null pointer for the value NULL, also with a length of 0.
const char* DataOf(std::string_view text) { return text.empty() ? "" : text.data(); }

}  // namespace

Connection::Connection(const std::filesystem::path& file)
    : name(file.string()), handle(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(name.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the check, since SQLite usually gives a handle even when opening fails: it must
  // be closed, and Check reads the message from it.
  handle.reset(opened);
  Check(result);
  // For a write-protected file SQLite falls back to reading only and still reports success, so
  // this has to be asked.
  if (sqlite3_db_readonly(opened, "main") == 1) Fail("the file is read-only");
  sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
}

void Connection::Execute(const char* sql) {
  Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr));
}

bool Connection::InTransaction() const { return !sqlite3_get_autocommit(handle.get()); }

void Connection::Fail(std::string_view reason) const {
  throw base::IoError(fmt::format("The database {} cannot be used: {}", name, reason));
}

void Connection::Check(int result) const {
  if (result != SQLITE_OK) Fail(sqlite3_errmsg(handle.get()));
}

Statement::Statement(Connection& connection, const char* sql)
    : connection(connection), handle(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  connection.Check(sqlite3_prepare_v2(connection.handle.get(), sql, -1, &prepared, nullptr));
  handle.reset(prepared);
}

int64_t Statement::Integer(int column) const { return sqlite3_column_int64(handle.get(), column); }

std::string_view Statement::Text(int column) const {
  // The view points into SQLite's memory and holds only until the next step or rewind.
  const auto* data = static_cast<const char*>(sqlite3_column_blob(handle.get(), column));
  return {data, static_cast<size_t>(sqlite3_column_bytes(handle.get(), column))};
}

base::BytesView Statement::GetBlob(int column) const {
  if (sqlite3_column_type(handle.get(), column) != SQLITE_BLOB)
    connection.Fail("a stored value is not binary");
  return Text(column);
}

// Runs when Query ends, also by an exception. Clearing the bindings drops the pointers to the
// caller's bytes, which SQLITE_STATIC keeps without copying.
void Statement::Reset(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

void Statement::Bind(int index, int64_t value) {
  connection.Check(sqlite3_bind_int64(handle.get(), index, value));
}

void Statement::Bind(int index, std::string_view text) {
  connection.Check(
      sqlite3_bind_text64(handle.get(), index, DataOf(text), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Statement::Bind(int index, Blob blob) {
  connection.Check(
      sqlite3_bind_blob64(handle.get(), index, DataOf(blob.bytes), blob.bytes.size(), SQLITE_STATIC));
}

bool Statement::Step() {
  const int result = sqlite3_step(handle.get());
  // Neither code is SQLITE_OK, so Check would take both for failures.
  if (result != SQLITE_ROW && result != SQLITE_DONE) connection.Check(result);
  return result == SQLITE_ROW;
}

}  // namespace rules::Sqlite
