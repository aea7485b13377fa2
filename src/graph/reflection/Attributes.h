#pragma once

// The marks that the framework looks for. A class gets one with `type.Mark(...)`, a member with `.With(...)`.

#include <string>
#include <vector>

#include "graph/Framework.h"

namespace graph {

/// The title of a task or a kind of node, where the words of its class name will not do.
struct NameAttribute {
  std::string text;
};

struct DescriptionAttribute {
  std::string text;
};

/// Something that whoever uses a task must be told, such as that it is on its way out.
struct NoticeAttribute {
  std::string text;
};

/// On a task: the messages of its agent that it hears.
struct ListensToAttribute {
  std::vector<std::string> messages;
};

/// On a task's field: it must not be left empty.
struct RequiredAttribute {};

/// On a task's field: it is filled with the agent's component of the field's type.
struct FetchFromAgentAttribute {};

/// On a kind of node: among the roots of a graph, those of higher priority are numbered first.
struct PriorityAttribute {
  int priority;
};

/// On a kind of node: the last one of a graph is removed only by force.
struct KeepOneAttribute {};

/// The names under which a type was stored before it was renamed or moved.
struct PreviousNamesAttribute {
  std::vector<std::string> names;
};

/// On a type or a member: it is not offered for choosing.
struct ListingExcludedAttribute {};

/// On an enumeration: its values are bits.
struct FlagsAttribute {};

/// On a method: the values of its last parameters, for a caller that gives none.
struct DefaultArgumentsAttribute {
  std::vector<Value> values;
};

/// On a static method: it counts as a method of its first parameter's type.
struct ExtensionAttribute {};

/// On a static method: it makes an object of its class.
struct ConstructorAttribute {};

}  // namespace graph
