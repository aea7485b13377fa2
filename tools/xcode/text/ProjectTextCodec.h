#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "xcode/model/ProjectValue.h"

namespace xcode {

/// The fixed texts of the project file's text form.
namespace ProjectText {
constexpr std::string_view kHeader = "// !$*UTF8*$!";
constexpr std::string_view kLineBreak = "\n";
constexpr std::string_view kBlank = " ";
constexpr std::string_view kNull = "null";
constexpr std::string_view kProjectComment = "Project object";
constexpr int kMaxDepth = 512;

/// The stored form of a text from outside the file: quote, backslash and control characters as backslash
/// pairs, so that the writer, which writes texts as they are, writes it back as it came.
std::string Stored(std::string_view text);
/// Throws `ArgumentError` for a name that would end the comment that the writer puts after references.
void CheckName(std::string_view name);
/// Whether the writer writes the text without quotes.
bool IsSafe(std::string_view text);
}  // namespace ProjectText

/// The comments that the writer puts after identifiers: an object's name, path or kind, and for a build
/// file that a phase lists, the phase's too.
class CommentLookup {
 public:
  /// Throws `RangeError` when the root lacks the objects or the root-object entry.
  explicit CommentLookup(const ProjectDictionary& root);

  std::optional<std::string> CommentFor(std::string_view identifier) const;
  std::optional<std::string> PhaseCommentFor(std::string_view identifier) const;

 private:
  void BuildParents();
  std::optional<std::string> CommentFor(std::string_view identifier, bool throughBuildFile) const;

  const ProjectDictionary* objects;
  std::string rootObject;
  std::unordered_map<std::string, std::string> parents;
};

/// Reads the text form of a project file into a tree and writes a tree back, with the comments of the
/// format after identifiers and around the sections of the objects.
class ProjectTextCodec {
 public:
  /// None for a text without the header. A truncated or malformed text, one nested deeper than 512, a
  /// stray end-of-input marker or a key that is no text throws `FormatError` with the line and byte.
  std::optional<ProjectDictionary> Decode(std::string_view text);
  /// The text of the tree, in the readable layout or on one line.
  std::optional<std::string> Encode(const ProjectDictionary& root, bool readable);

  // The reader's steps, on the position of the last character read.
  ProjectValue ReadValue(int depth = 0);
  std::string ReadQuoted();
  ProjectValue ReadList(int depth);
  ProjectValue ReadDictionary(int depth);
  ProjectValue ReadWord();
  void SkipBlanks();
  bool SkipComment();
  char StepForward(std::size_t count);
  char StepBack(std::size_t count);
  std::string_view Peek(std::size_t count) const;

  // The writer's steps; a caller outside `Encode` sets the lookup first.
  bool WriteValue(const ProjectValue& value, std::string& builder, bool readable, int depth);
  bool WriteDictionary(const ProjectDictionary& dictionary, std::string& builder, bool readable, int depth);
  bool WriteList(const ProjectList& list, std::string& builder, bool readable, int depth);
  bool WriteText(std::string_view text, std::string& builder);
  void SetLookup(std::optional<CommentLookup> newLookup) { lookup = std::move(newLookup); }

 private:
  [[noreturn]] void Fail(std::string_view problem) const;
  bool AtEndMarker();
  void SwitchSection(std::string& builder, const std::optional<std::string>& name);

  std::string_view characters;
  std::string_view original;
  std::size_t position = 0;
  std::optional<CommentLookup> lookup;
  std::optional<std::string> currentSection;
};

/// The kind of an objects-dictionary value: a model object's type name, or a plain dictionary's type
/// entry; none for anything else.
std::optional<std::string> ObjectKind(const ProjectValue& value);

}  // namespace xcode
