/*
 * Reads JSON text into a tree of Json values, gives typed access to it and writes it out again.
 * Reader receives the library's parser events and hangs each value in the innermost open
 * container, stamped with the file and line it was read at. The typed getters check the kind first
 * and report a mismatch through Fail, which adds that place to the message. For output the tree is
 * copied into the library's own type and dumped.
 */
#include "base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>
#include <utility>

namespace base {
namespace {

using Library = nlohmann::ordered_json;

/// Deeper documents are refused, as copying and writing them recurses.
constexpr size_t kMaxDepth = 256;

// The kind is used as an index, so the words must stay in the order of the enum's values.
std::string_view Noun(Json::Kind kind) {
  constexpr std::string_view kNouns[] = {"null",   "true or false", "a whole number", "a number",
                                         "a text", "a list",        "an object"};
  return kNouns[static_cast<int>(kind)];
}

/// Feeds the parser and tells us how far it has read.
struct WatchedCursor {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *position; }
  // The library works on copies of the cursor, so progress goes through a pointer that they share.
  // It names the character just read, not the next one.
  WatchedCursor& operator++() {
    *lastRead = position++;
    return *this;
  }
  bool operator==(const WatchedCursor& other) const { return position == other.position; }

  const char* position;
  const char** lastRead;
};

// One pass with a set, instead of a search for each key. The views point into the members, which
// must not change meanwhile.
const std::string* RepeatedKey(const std::vector<Json::Member>& members) {
  std::unordered_set<std::string_view> seen(members.size());
  for (const auto& member : members) {
    if (!seen.insert(member.key).second) return &member.key;
  }
  return nullptr;
}

Library ToLibrary(const Json& json) {
  switch (json.GetKind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsInt64();
    case Json::Kind::Real: return json.AsDouble();
    case Json::Kind::Text: return json.AsText();
    case Json::Kind::Array: {
      Library::array_t array;
      array.reserve(json.Size());
      for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
      return Library(std::move(array));
    }
    case Json::Kind::Object: {
      Library::object_t object;
      object.reserve(json.Size());
      // Members keep their order, and emplace_back skips the search for an equal key that the
      // library's emplace would make.
      for (const auto& [key, value] : json.Members()) object.emplace_back(key, ToLibrary(value));
      return Library(std::move(object));
    }
  }
  return nullptr;
}

}  // namespace

/// Builds the document from the parser's events, whose names the library fixes.
class Json::Reader {
 public:
  Reader(std::string_view text, std::string_view file)
      : source(text),
        counted(text.data()),
        lastRead(text.data()),
        file(std::make_shared<std::string>(file)) {}

  Json Read() {
    // The result can be ignored, because a syntax error leaves through parse_error, which throws.
    Library::sax_parse(WatchedCursor{source.data(), &lastRead},
                       WatchedCursor{source.data() + source.size(), &lastRead}, this,
                       Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    // The library takes a NUL byte for the end of the text, so that what follows it would go unread.
    if (const size_t nul = source.find('\0'); nul != std::string_view::npos) {
      throw JsonError(fmt::format("{}:{}: {}", *file,
                                  1 + std::count(source.begin(), source.begin() + nul, '\n'), kNulReason));
    }
    return std::move(root);
  }

  bool null() { return Put({}); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(int64_t value) { return Put(value); }
  // Whole numbers above the int64_t range become reals: 9223372036854775808 is kept as a double,
  // and AsInt64 then refuses it.
  bool number_unsigned(uint64_t value) {
    return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(value); }
  bool binary(Library::binary_t&) { return false; }
  bool start_array(size_t) { return Open(Array()); }
  bool start_object(size_t) { return Open(Object()); }

  // The member starts out null, and the next value event fills it through Store.
  bool key(std::string& key) {
    open.back()->members.push_back({key, {}});
    return true;
  }

  bool end_array() {
    open.pop_back();
    return true;
  }

  // Keys are compared once, when the object closes. At finds the first of the equal keys, so the
  // error gives the line of that one's value.
  bool end_object() {
    const Json& object = *open.back();
    if (const std::string* key = RepeatedKey(object.members)) {
      object.At(*key).Fail(fmt::format("the key \"{}\" occurs twice", *key));
    }
    open.pop_back();
    return true;
  }

  bool parse_error(size_t, const std::string&, const Library::exception& error) {
    // The library's message opens with its own error code and position.
    std::string_view reason = error.what();
    const size_t colon = reason.find(": ");
    // Cuts up to the first ": ", or up to the "] " after the error code when the message has no
    // position. Both marks are two characters long, hence the 2.
    reason.remove_prefix((colon == std::string_view::npos ? reason.find("] ") : colon) + 2);
    if (StoppedAtNul()) reason = kNulReason;
    throw JsonError(fmt::format("{}:{}: {}", *file, CurrentLine(), reason));
  }

 private:
  static constexpr std::string_view kNulReason = "syntax error - a NUL byte, which JSON allows nowhere";

  // For empty text lastRead still equals the end, where there is nothing to read, so that is
  // tested first.
  bool StoppedAtNul() const { return lastRead != source.data() + source.size() && *lastRead == '\0'; }

  // Counts only the line feeds since the last call, so the whole text is scanned once. The
  // character at lastRead is left for the next call: a number is ended by the line feed after it,
  // and still gets its own line.
  int CurrentLine() {
    line += static_cast<int>(std::count(counted, lastRead, '\n'));
    counted = lastRead;
    return line;
  }

  // Puts the value at the root, at the end of the open list, or into the member that key() has
  // just added. The returned reference stays good while the value is open, because its parent
  // gains nothing until it closes; the pointers in `open` depend on that.
  Json& Store(Json value) {
    value.file = file;
    value.line = CurrentLine();
    if (open.empty()) return root = std::move(value);
    Json& parent = *open.back();
    return parent.IsArray() ? parent.Add(std::move(value)) : parent.members.back().value = std::move(value);
  }

  bool Put(Json value) {
    Store(std::move(value));
    return true;
  }

  bool Open(Json container) {
    open.push_back(&Store(std::move(container)));
    // Checked after storing, so that the error has a line. 256 open containers pass and the 257th
    // fails.
    if (open.size() > kMaxDepth) open.back()->Fail("nested too deeply");
    return true;
  }

  std::string_view source;
  const char* counted;
  const char* lastRead;
  int line = 1;
  std::shared_ptr<const std::string> file;
  Json root;
  std::vector<Json*> open;
};

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Copies first, so assigning a value to itself or to its own parent works, and a failed copy
// changes nothing.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json& Json::operator=(Json&& other) noexcept {
  // Take it out first: `other` may be one of our own children.
  Json taken(std::move(other));
  kind = taken.kind;
  line = taken.line;
  integer = taken.integer;
  real = taken.real;
  // Swapping hands the old contents to `taken`, which keeps them alive until the function ends.
  text.swap(taken.text);
  items.swap(taken.items);
  members.swap(taken.members);
  file.swap(taken.file);
  return *this;
}

Json::Json(Kind kind, int64_t integer) : kind(kind), integer(integer) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(double value) : kind(Kind::Real), real(value) {}

// Takes the shortest digits that identify the float and reads them back as a double. 0.1f is thus
// kept as 0.1, where a plain cast would be written as 0.10000000149011612.
Json::Json(float value) : Json(static_cast<double>(value)) {
  char digits[32];
  std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr, real);
}

Json Json::Array() { return Json(Kind::Array, 0); }
Json Json::Object() { return Json(Kind::Object, 0); }

Json Json::Parse(std::string_view text, std::string_view file) { return Reader(text, file).Read(); }

Json Json::ParseFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw IoError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream content;
  content << stream.rdbuf();
  return Parse(content.str(), file.string());
}

std::string Json::ToString(Layout layout) const {
  // An indent of -1 puts everything on one line. Bytes that are not valid UTF-8 are replaced,
  // where the library would by default throw.
  return ToLibrary(*this).dump(layout == Layout::Indented ? 2 : -1, ' ', false,
                               Library::error_handler_t::replace);
}

void Json::Expect(Kind wanted) const {
  if (kind != wanted) Fail(fmt::format("expected {}, found {}", Noun(wanted), Noun(kind)));
}

bool Json::AsBool() const {
  Expect(Kind::Bool);
  return integer != 0;
}

int Json::AsInt() const {
  if (!std::in_range<int>(AsInt64())) Fail(fmt::format("{} does not fit 32 bits", integer));
  return static_cast<int>(integer);
}

// Takes whole numbers only: a real such as 3.0 is refused, while AsDouble accepts both kinds.
int64_t Json::AsInt64() const {
  Expect(Kind::Integer);
  return integer;
}

// A finite number beyond the range of float, such as 1e300, would turn into infinity and is
// refused. A value that was infinite already passes.
float Json::AsFloat() const {
  const auto value = static_cast<float>(AsDouble());
  if (std::isinf(value) && !std::isinf(real)) Fail(fmt::format("{} is too large", real));
  return value;
}

double Json::AsDouble() const {
  if (kind == Kind::Integer) return static_cast<double>(integer);
  Expect(Kind::Real);
  return real;
}

const std::string& Json::AsText() const {
  Expect(Kind::Text);
  return text;
}

// At most one of the two is filled, so the sum fits lists and objects alike and is 0 for the other
// kinds.
size_t Json::Size() const { return items.size() + members.size(); }

const std::vector<Json>& Json::Items() const {
  Expect(Kind::Array);
  return items;
}

std::vector<Json>& Json::Items() {
  Expect(Kind::Array);
  return items;
}

const Json& Json::At(size_t index) const {
  if (index >= Items().size()) Fail(fmt::format("expected a list of at least {} items", index + 1));
  return items[index];
}

// A null turns into a list on the first Add, just as Set turns it into an object. Any other kind
// fails in Items.
Json& Json::Add(Json item) {
  if (IsNull()) kind = Kind::Array;
  return Items().emplace_back(std::move(item));
}

const std::vector<Json::Member>& Json::Members() const {
  Expect(Kind::Object);
  return members;
}

std::vector<Json::Member>& Json::Members() {
  Expect(Kind::Object);
  return members;
}

const Json& Json::At(std::string_view key) const {
  Expect(Kind::Object);
  const Json* value = Find(key);
  if (!value) Fail(fmt::format("\"{}\" is missing", key));
  return *value;
}

// Does not check the kind: whatever is not an object has no members, so the answer is null.
const Json* Json::Find(std::string_view key) const {
  const auto found = std::ranges::find(members, key, &Member::key);
  return found == members.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// A key that is present keeps its position, and its value takes over the new one's file and line.
// The reference holds until members are added or removed.
Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) kind = Kind::Object;
  if (Json* present = Find(key)) return *present = std::move(value);
  Members().push_back({std::string(key), std::move(value)});
  return members.back().value;
}

bool Json::Remove(std::string_view key) {
  const auto found = std::ranges::find(members, key, &Member::key);
  if (found == members.end()) return false;
  members.erase(found);
  return true;
}

// The fallback covers a missing key only. A value of another kind, null included, still fails, and
// so it is for the other Get overloads.
bool Json::Get(std::string_view key, bool fallback) const {
  const Json* value = Find(key);
  return value ? value->AsBool() : fallback;
}

int Json::Get(std::string_view key, int fallback) const {
  const Json* value = Find(key);
  return value ? value->AsInt() : fallback;
}

float Json::Get(std::string_view key, float fallback) const {
  const Json* value = Find(key);
  return value ? value->AsFloat() : fallback;
}

std::string Json::Get(std::string_view key, const char* fallback) const {
  const Json* value = Find(key);
  return value ? value->AsText() : fallback;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    // Fails on the member's value rather than on the object, so that the error names the line of
    // the unknown field.
    if (std::ranges::find(keys, key) == keys.end()) {
      value.Fail(fmt::format("unknown field \"{}\" (known: {})", key, fmt::join(keys, ", ")));
    }
  }
}

std::string Json::Place() const { return file ? fmt::format("{}:{}", *file, line) : std::string(); }

Json& Json::PlaceAt(const Json& other) {
  file = other.file;
  line = other.line;
  return *this;
}

// Always throws, and callers count on it: At would otherwise go on to use a null pointer. Values
// built in code have no file, so their message has no place.
void Json::Fail(std::string_view reason) const {
  throw JsonError(file ? fmt::format("{}: {}", Place(), reason) : std::string(reason));
}

// 1 equals 1.0, but no other kinds mix. Lists and members must match in order too, while file and
// line are ignored.
bool Json::operator==(const Json& other) const {
  if (kind != other.kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  return integer == other.integer && real == other.real && text == other.text && items == other.items &&
         members == other.members;
}

}  // namespace base
