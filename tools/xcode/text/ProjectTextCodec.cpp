/*
 * Turns the bracketed text of an Xcode project into a tree of values and back. Decoding strips the
 * header, then recursive readers share one cursor that rests on the last character read, so the
 * next character is fetched by stepping forward or peeking. Encoding first builds a lookup from
 * identifiers to comments, then walks the tree and appends to one string. Texts keep their escaped
 * form throughout: the reader leaves backslash pairs intact and the writer copies them unchanged,
 * so a text from elsewhere has to pass through `Stored` before it enters the tree.
 */
#include "xcode/text/ProjectTextCodec.h"

#include <fmt/format.h>
#include <charconv>

#include "base/Errors.h"
#include "base/Log.h"
#include "xcode/model/ProjectObjects.h"

namespace xcode {

namespace {

constexpr char kEndMarker = 26;
constexpr std::string_view kBlockOpen = "/*";
constexpr std::string_view kBlockClose = "*/";
constexpr std::string_view kLineOpen = "//";
constexpr std::string_view kAssignment = " = ";

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

bool IsWordEnd(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '(':
    case ')':
    case '{':
    case '}':
    case ';':
    case ',':
    case '=':
    case '"':
    case kEndMarker: return true;
    default: return false;
  }
}

/// An integer only when its plain decimal text is the word and it fits 32 bits.
std::optional<int> AsInteger(std::string_view word) {
  // Eleven characters hold the longest 32-bit value, `-2147483648`.
  if (word.empty() || word.size() > 11) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  // Refuses digits that would not be written back alike: `007` parses to 7, whose text differs, so
  // it stays a text and keeps its zeros.
  if (std::to_string(value) != word) return std::nullopt;
  return value;
}

std::optional<std::string> TextAt(const ProjectDictionary& data, std::string_view key) {
  const ProjectValue* value = data.Find(key);
  if (!value || !value->IsText()) return std::nullopt;
  return value->AsText();
}

// Lets callers treat a model object and a plain dictionary alike. The pointer is borrowed, and
// null for a list, text, integer or null value.
const ProjectDictionary* DataOf(const ProjectValue& value) {
  if (value.IsObject()) return &value.AsObject().Data();
  if (value.IsDictionary()) return &value.AsDictionary();
  return nullptr;
}

// Expects a kind that `IsPhaseType` accepts: whatever matches none of the four tests is reported
// as a copy phase.
std::string_view PhaseComment(std::string_view kind) {
  if (kind == ProjectType::kFrameworksPhase) return "Frameworks";
  if (kind == ProjectType::kResourcesPhase) return "Resources";
  if (kind == ProjectType::kShellScriptPhase) return "ShellScript";
  if (kind == ProjectType::kSourcesPhase) return "Sources";
  return "CopyFiles";
}

bool IsGroupKind(std::string_view kind) {
  return kind == ProjectType::kGroup || kind == ProjectType::kVariantGroup;
}

/// Whether a text of the tree may stand inside a comment: the closer would end the comment early, and a line
/// break would carry it onto the next line.
bool FitsInComment(std::string_view text) {
  return text.find(kBlockClose) == std::string_view::npos &&
         text.find_first_of("\n\r") == std::string_view::npos;
}

/// A word read from a file that ends in a lone backslash: in quotes the backslash would take the closing
/// quote with it, but as a word it reads back as it is.
bool ReadsBackOnlyAsWord(std::string_view text) {
  // Only the parity of the trailing run matters, because backslashes pair up from its start. `C:\`
  // ends in one, which would escape a closing quote; `a\\` ends in a complete pair and can go in
  // quotes.
  std::size_t backslashes = 0;
  while (backslashes < text.size() && text[text.size() - 1 - backslashes] == '\\') ++backslashes;
  if (backslashes % 2 == 0) return false;
  // Unquoted, such a text would be skipped as a comment before `ReadWord` saw it.
  if (text.starts_with(kBlockOpen) || text.starts_with(kLineOpen)) return false;
  return std::none_of(text.begin(), text.end(), IsWordEnd);
}

}  // namespace

std::optional<std::string> ObjectKind(const ProjectValue& value) {
  if (value.IsObject()) return std::string(value.AsObject().TypeName());
  if (value.IsDictionary()) return TextAt(value.AsDictionary(), ProjectKey::kType);
  return std::nullopt;
}

namespace ProjectText {

// Apply it exactly once: a second pass would double the backslashes that the first one added, and
// texts that `Decode` returns are in this form already.
std::string Stored(std::string_view text) {
  std::string stored;
  stored.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '"': stored += "\\\""; break;
      case '\\': stored += "\\\\"; break;
      case '\n': stored += "\\n"; break;
      case '\r': stored += "\\r"; break;
      case '\t': stored += "\\t"; break;
      default:
        // The cast keeps bytes from 0x80 up, as in UTF-8 sequences, out of this branch where
        // `char` is signed. Byte 0x07 becomes `\U0007`.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          stored += fmt::format("\\U{:04x}", static_cast<unsigned char>(c));
        } else {
          stored += c;
        }
    }
  }
  return stored;
}

void CheckName(std::string_view name) {
  if (name.find(kBlockClose) != std::string_view::npos) {
    throw base::ArgumentError(fmt::format("the name \"{}\" holds \"*/\", which would end its comment", name));
  }
}

// An unquoted text must read back as the same text. `12` needs quotes, or it would return as an
// integer, while `007` can stand bare because `AsInteger` refuses it. A double slash needs them
// because a word that starts with it would be skipped as a comment.
bool IsSafe(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '$' || c == '.' || c == '/';
    if (!plain) return false;
  }
  if (text.find(kBlockOpen) != std::string_view::npos || text.find(kLineOpen) != std::string_view::npos)
    return false;
  // A word of 24 characters always reads back as a text.
  return text.size() == 24 || !AsInteger(text);
}

}  // namespace ProjectText

// Keeps a pointer to the objects dictionary inside `root`, so the tree must outlive the lookup.
// The parent map is a snapshot: lists changed afterwards are not noticed.
CommentLookup::CommentLookup(const ProjectDictionary& root)
    : objects(&root.At(ProjectKey::kObjects).AsDictionary()),
      rootObject(root.At(ProjectKey::kRootObject).AsText()) {
  BuildParents();
}

// Inverts the lists of phases and groups into a map from listed identifier to container. The
// assignment overwrites, so an identifier listed twice keeps the container that comes later in the
// objects dictionary.
void CommentLookup::BuildParents() {
  for (const ProjectEntry& entry : *objects) {
    const std::optional<std::string> kind = ObjectKind(entry.value);
    if (!kind) continue;
    const bool phase = BuildPhaseObject::IsPhaseType(*kind);
    if (!phase && !IsGroupKind(*kind)) continue;
    const ProjectList* list = nullptr;
    if (entry.value.IsObject()) {
      // The creating accessors: a phase or group that lacks its list gains an empty one.
      XcodeProjectObject& object = entry.value.AsObject();
      if (auto* asPhase = dynamic_cast<BuildPhaseObject*>(&object)) list = &asPhase->Files();
      if (auto* asGroup = dynamic_cast<GroupObject*>(&object)) list = &asGroup->Children();
    } else {
      const ProjectValue* items =
          entry.value.AsDictionary().Find(phase ? ProjectKey::kBuildFiles : ProjectKey::kChildren);
      if (items && items->IsList()) list = &items->AsList();
    }
    if (!list) continue;
    for (const ProjectValue& child : list->Items()) {
      if (child.IsText()) parents[child.AsText()] = entry.key;
    }
  }
}

std::optional<std::string> CommentLookup::CommentFor(std::string_view identifier) const {
  return CommentFor(identifier, false);
}

std::optional<std::string> CommentLookup::CommentFor(std::string_view identifier,
                                                     bool throughBuildFile) const {
  const ProjectValue* value = objects->Find(identifier);
  if (!value) {
    base::Log::Warning("CommentLookup: no object has the identifier {}", identifier);
    return std::string();
  }
  const ProjectDictionary* data = DataOf(*value);
  const std::optional<std::string> kind = ObjectKind(*value);
  if (!data || !kind) {
    // The root object keeps its fixed comment even when its value shows no kind.
    if (identifier == rootObject) return std::string(ProjectText::kProjectComment);
    base::Log::Warning("No comment can be made for {}", identifier);
    return std::nullopt;
  }
  if (*kind == ProjectType::kBuildFile) {
    // A build file names its file; one that names a build file, even itself, gets no comment.
    const std::optional<std::string> file = TextAt(*data, ProjectKey::kFileReference);
    return file && !throughBuildFile ? CommentFor(*file, true) : std::nullopt;
  }
  if (*kind == ProjectType::kFileReference || IsGroupKind(*kind)) {
    if (auto name = TextAt(*data, ProjectKey::kName)) return name;
    return TextAt(*data, ProjectKey::kPath);
  }
  if (*kind == ProjectType::kProject || identifier == rootObject)
    return std::string(ProjectText::kProjectComment);
  if (BuildPhaseObject::IsPhaseType(*kind)) return std::string(PhaseComment(*kind));
  if (*kind == ProjectType::kConfigurationList) return TextAt(*data, ProjectKey::kComment);
  if (*kind == ProjectType::kTarget || *kind == ProjectType::kBuildConfiguration)
    return TextAt(*data, ProjectKey::kName);
  // A kind without a rule of its own falls back to its name; without a name, the reference is
  // written bare.
  std::optional<std::string> name = TextAt(*data, ProjectKey::kName);
  if (name) base::Log::Info("Comment of a {}: {} {} {}", *kind, *name, identifier, data->DescribeBracketed());
  return name;
}

// Goes one step up the parent map and answers only when the container is a phase, not a group. For
// a build file of `main.c` listed in a sources phase, `CommentFor` gives `main.c` and this gives
// `Sources`, which `WriteText` joins as `main.c in Sources`.
std::optional<std::string> CommentLookup::PhaseCommentFor(std::string_view identifier) const {
  const ProjectValue* value = objects->Find(identifier);
  if (!value || !DataOf(*value)) return std::nullopt;
  const auto parent = parents.find(std::string(identifier));
  if (parent == parents.end()) return std::nullopt;
  const ProjectValue* phase = objects->Find(parent->second);
  if (!phase) return std::nullopt;
  const std::optional<std::string> kind = ObjectKind(*phase);
  if (!kind || !BuildPhaseObject::IsPhaseType(*kind)) return std::nullopt;
  return CommentFor(parent->second);
}

void ProjectTextCodec::Fail(std::string_view problem) const {
  const std::size_t at = std::min(position, characters.size());
  const std::size_t byte = ProjectText::kHeader.size() + at;
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(original.begin(), original.begin() + byte, '\n'));
  throw base::FormatError(fmt::format("line {}, byte {}: {}", line, byte, problem));
}

// Reaching the end throws instead of returning a marker, so loops that step until they meet some
// character need no bound of their own. After the failure the cursor stays at the end.
char ProjectTextCodec::StepForward(std::size_t count) {
  position = std::min(characters.size(), position + count);
  if (position >= characters.size()) Fail("the text ends too early");
  return characters[position];
}

// Stops at 0 rather than wrapping around. The index is unchecked, so `characters` must not be
// empty, which `Decode` makes sure of.
char ProjectTextCodec::StepBack(std::size_t count) {
  position = count > position ? 0 : position - count;
  return characters[position];
}

// Looks beyond the cursor without moving it. Near the end the view is shorter than asked, or
// empty, so a comparison with a two-character marker just fails.
std::string_view ProjectTextCodec::Peek(std::size_t count) const {
  if (position + 1 >= characters.size()) return {};
  return characters.substr(position + 1, count);
}

// Leaves the cursor just before the next significant character, so the caller's `StepForward(1)`
// returns it. The inner loop reads one character too many, which the step back undoes; the outer
// loop handles blanks and comments in any mixture.
void ProjectTextCodec::SkipBlanks() {
  while (true) {
    while (IsWhiteSpace(StepForward(1))) {
    }
    StepBack(1);
    if (!SkipComment()) return;
  }
}

bool ProjectTextCodec::SkipComment() {
  const std::string_view next = Peek(2);
  if (next == kBlockOpen) {
    while (Peek(2) != kBlockClose) StepForward(1);
    // The cursor stands just before the closer, so two steps put it on the final slash.
    StepForward(2);
    return true;
  }
  if (next == kLineOpen) {
    // The line break is consumed with the comment. A comment that runs to the end of the text
    // without one fails as truncated.
    while (!IsLineEnd(StepForward(1))) {
    }
    return true;
  }
  return false;
}

/// At an end-of-input marker just read: true when nothing but blanks and comments follows it.
bool ProjectTextCodec::AtEndMarker() {
  // Restored before returning false, so that the caller's `Fail` reports the place of the marker.
  const std::size_t marker = position;
  try {
    SkipBlanks();
  } catch (const base::FormatError&) {
    // The cursor is left at the end. An enclosing list or dictionary that reads on therefore
    // fails, and only the outermost container comes back without an error.
    return true;
  }
  position = marker;
  return false;
}

ProjectValue ProjectTextCodec::ReadValue(int depth) {
  // The root is at depth 0 and each container adds 1; checking before anything is read bounds the
  // recursion.
  if (depth > ProjectText::kMaxDepth) Fail("nested more than 512 deep");
  SkipBlanks();
  const char c = StepForward(1);
  switch (c) {
    case kEndMarker:
      if (!AtEndMarker()) Fail("an end-of-input marker before the end");
      base::Log::Info("The project text ends where a value should start");
      return {};
    case '"': return ReadQuoted();
    case '(': return ReadList(depth);
    case '{': return ReadDictionary(depth);
    // `ReadWord` starts after the cursor, so the character has to be given back. If it is a
    // delimiter, the word is empty: `a = ;` stores an empty text.
    default: StepBack(1); return ReadWord();
  }
}

// Starts with the cursor on the opening quote. A backslash is copied together with the character
// after it, so an escaped quote does not end the text: `"a\"b"` yields the four characters `a\"b`.
std::string ProjectTextCodec::ReadQuoted() {
  std::string text;
  while (true) {
    const std::size_t start = position + 1;
    std::size_t end = start;
    while (end < characters.size() && characters[end] != '"' && characters[end] != '\\') ++end;
    text.append(characters.substr(start, end - start));
    // Puts the cursor before the stopping place, so that the next step fails if the scan ran off
    // the end without finding a quote or backslash.
    position = end - 1;
    const char c = StepForward(1);
    if (c == '"') return text;
    text += c;
    text += StepForward(1);
  }
}

ProjectValue ProjectTextCodec::ReadWord() {
  const std::size_t start = position + 1;
  std::size_t end = start;
  while (end < characters.size() && !IsWordEnd(characters[end])) ++end;
  const std::string_view word = characters.substr(start, end - start);
  // The delimiter stays unread, because the caller needs to see the `;`, `,` or closing bracket
  // itself.
  position = end - 1;
  if (word.size() != 24) {
    if (const std::optional<int> integer = AsInteger(word)) return *integer;
  }
  return std::string(word);
}

// Commas are skipped, not counted: `(a,,b,)` gives two items, and so does `(a b)`.
ProjectValue ProjectTextCodec::ReadList(int depth) {
  const auto list = NewList();
  while (true) {
    SkipBlanks();
    switch (StepForward(1)) {
      case kEndMarker:
        if (!AtEndMarker()) Fail("an end-of-input marker inside a list");
        base::Log::Info("The project text ends inside the list {}", list->Describe());
        return list;
      case ')': return list;
      case ',': continue;
      // Where an item should start, these would be read as empty words, again and again.
      case '}':
      case ';':
      // `Fail` throws, so control does not run on into the default case.
      case '=': Fail(fmt::format("'{}' inside a list", characters[position]));
      default: StepBack(1); list->Add(ReadValue(depth + 1));
    }
  }
}

ProjectValue ProjectTextCodec::ReadDictionary(int depth) {
  SkipBlanks();
  const auto dictionary = NewDictionary();
  // Holds the key until its equals sign arrives. No value means that the last key read was not a
  // text; an empty text means that no key has been read since the last semicolon.
  std::optional<std::string> pendingKey = std::string();
  while (true) {
    SkipBlanks();
    switch (StepForward(1)) {
      case kEndMarker:
        if (!AtEndMarker()) Fail("an end-of-input marker inside a dictionary");
        base::Log::Info("The project text ends inside a dictionary, at {}", position);
        return dictionary;
      case '}': return dictionary;
      case ';': pendingKey = std::string(); continue;
      case '=': {
        if (!pendingKey) Fail("a dictionary key that is no text");
        ProjectValue value = ReadValue(depth + 1);
        // The first of several equal keys wins; a later value is still parsed, to move the cursor
        // past it, and then dropped.
        if (!dictionary->Contains(*pendingKey)) dictionary->Add(*pendingKey, std::move(value));
        continue;
      }
      case ')':
      case ',': Fail(fmt::format("'{}' where a dictionary key should be", characters[position]));
      default: {
        StepBack(1);
        ProjectValue key = ReadValue(depth + 1);
        // `12 = a;` fails at the equals sign because the key reads as an integer, while `"12" =
        // a;` is accepted.
        pendingKey = key.IsText() ? std::optional(key.AsText()) : std::nullopt;
      }
    }
  }
}

std::optional<ProjectDictionary> ProjectTextCodec::Decode(std::string_view text) {
  if (!text.starts_with(ProjectText::kHeader)) {
    base::Log::Info("The project text does not start with {}", ProjectText::kHeader);
    return std::nullopt;
  }
  // Both views point into the caller's text, which must stay alive while the reader's steps run.
  original = text;
  characters = text.substr(ProjectText::kHeader.size());
  // Counts the character right after the header as already read; parsing starts with the one that
  // follows it.
  position = 0;
  if (characters.empty()) Fail("the text ends too early");
  const ProjectValue root = ReadValue();
  // A null root comes from an end-of-input marker standing where the root should start.
  if (root.IsNull()) return std::nullopt;
  if (!root.IsDictionary()) {
    throw base::CastError(fmt::format("the project's root is a {}, not a dictionary", root.KindName()));
  }
  return std::move(root.AsDictionary());
}

std::optional<std::string> ProjectTextCodec::Encode(const ProjectDictionary& root, bool readable) {
  // Must come before any writing, since `WriteText` asks it for comments. It points into `root`,
  // so it is dropped once the tree is written.
  lookup.emplace(root);
  std::string builder;
  builder.reserve(20000);
  builder += ProjectText::kHeader;
  builder += ProjectText::kLineBreak;
  const bool ok = WriteDictionary(root, builder, readable, 0);
  lookup.reset();
  builder += ProjectText::kLineBreak;
  if (!ok) return std::nullopt;
  return builder;
}

bool ProjectTextCodec::WriteValue(const ProjectValue& value, std::string& builder, bool readable, int depth) {
  if (depth > ProjectText::kMaxDepth + 1) throw base::FormatError("a project tree nested more than 512 deep");
  if (value.IsNull()) {
    builder += ProjectText::kNull;
    return true;
  }
  if (value.IsObject()) return WriteDictionary(value.AsObject().Data(), builder, readable, depth);
  if (value.IsDictionary()) return WriteDictionary(value.AsDictionary(), builder, readable, depth);
  if (value.IsList()) return WriteList(value.AsList(), builder, readable, depth);
  if (value.IsText()) return WriteText(value.AsText(), builder);
  builder += std::to_string(value.AsInteger());
  return true;
}

// A section whose type name cannot stand in a comment goes without its comments: it still reads back.
void ProjectTextCodec::SwitchSection(std::string& builder, const std::optional<std::string>& name) {
  // The old section closes before the new one opens. Sections follow the order of the entries:
  // kinds A, A, B give one section each, but A, B, A opens A twice.
  if (currentSection && currentSection != name && FitsInComment(*currentSection))
    builder += fmt::format("/* End {} section */\n", *currentSection);
  if (name && name != currentSection && FitsInComment(*name))
    builder += fmt::format("\n/* Begin {} section */\n", *name);
  currentSection = name;
}

bool ProjectTextCodec::WriteDictionary(const ProjectDictionary& dictionary, std::string& builder,
                                       bool readable, int depth) {
  builder += '{';
  if (readable) builder += ProjectText::kLineBreak;
  for (const ProjectEntry& entry : dictionary) {
    // The root is written at depth 0, so depth 1 is a dictionary directly under it, such as the
    // objects. Entries without a kind get no section comments.
    if (readable && depth == 1) {
      if (entry.value.IsNull()) throw base::FormatError(fmt::format("the object {} has no value", entry.key));
      SwitchSection(builder, ObjectKind(entry.value));
    }
    if (readable) builder.append(depth + 1, '\t');
    // Keys take the same path as values, so an identifier used as a key gets its comment too.
    WriteText(entry.key, builder);
    builder += kAssignment;
    const std::optional<std::string> kind = ObjectKind(entry.value);
    const bool oneLine = kind && (*kind == ProjectType::kBuildFile || *kind == ProjectType::kFileReference);
    // Turning `readable` off here carries down to everything nested in the entry, giving `{a = 1;
    // b = 2; }` on one line, while the line break after the entry still follows this dictionary's
    // own layout.
    WriteValue(entry.value, builder, readable && !oneLine, depth + 1);
    builder += ';';
    builder += readable ? ProjectText::kLineBreak : ProjectText::kBlank;
  }
  if (readable) {
    // Closes the last section and clears the state, so the next dictionary at this depth starts
    // afresh.
    if (depth == 1 && currentSection) SwitchSection(builder, std::nullopt);
    builder.append(depth, '\t');
  }
  builder += '}';
  return true;
}

// Every item is followed by a comma, the last one too, as in `(a, b, )`; `ReadList` skips the
// extra one.
bool ProjectTextCodec::WriteList(const ProjectList& list, std::string& builder, bool readable, int depth) {
  builder += '(';
  if (readable) builder += ProjectText::kLineBreak;
  for (const ProjectValue& item : list.Items()) {
    if (readable) builder.append(depth + 1, '\t');
    if (!WriteValue(item, builder, readable, depth + 1)) return false;
    builder += ',';
    builder += readable ? ProjectText::kLineBreak : ProjectText::kBlank;
  }
  if (readable) builder.append(depth, '\t');
  builder += ')';
  return true;
}

// Identifiers are written bare with their comment, other texts bare or in quotes. Without a
// lookup, an identifier simply goes without a comment.
bool ProjectTextCodec::WriteText(std::string_view text, std::string& builder) {
  if (XcodeProjectObject::IsIdentifier(text)) {
    builder += text;
    const std::optional<std::string> comment = lookup ? lookup->CommentFor(text) : std::nullopt;
    std::optional<std::string> phase = comment ? lookup->PhaseCommentFor(text) : std::nullopt;
    // A name read from a file may hold the comment closer or a line break, which would break the file.
    const auto unfit = [](const std::optional<std::string>& part) { return part && !FitsInComment(*part); };
    // One unfit part drops the whole comment, not just that half; the reference itself is already
    // written and stays valid.
    if (!comment || unfit(comment) || unfit(phase)) {
      base::Log::Info("The reference {} gets no comment", text);
      return true;
    }
    builder += phase ? fmt::format(" /* {} in {} */", *comment, *phase) : fmt::format(" /* {} */", *comment);
    return true;
  }
  if (ProjectText::IsSafe(text) || ReadsBackOnlyAsWord(text)) {
    builder += text;
  } else {
    builder += '"';
    // Nothing is escaped here. A raw quote in the text would end it early, which is why texts must
    // arrive in their stored form.
    builder += text;
    builder += '"';
  }
  return true;
}

}  // namespace xcode
