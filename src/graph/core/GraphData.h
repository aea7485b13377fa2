#pragma once

#include <string>
#include <vector>

#include "graph/core/Node.h"

namespace graph {

/// A titled frame around nodes, for editors.
struct NodeGroup {
  std::string name;
  Rect rect;
};
void Describe(TypeBuilder<NodeGroup>& type);

/// What is stored of a graph only for those who look at it.
struct GraphNotes {
  std::string category;
  std::string comments;
  /// How far an editor's canvas is scrolled.
  Vector2 translation{-5000, -5000};
  float zoomFactor = 1;
  std::vector<NodeGroup> nodeGroups;
};

/// Marks a kind of graph with the type of the record in which it stores its settings.
struct SettingsRecordAttribute {
  const Type* type;
};

/// The stored form of a graph; docs/content.md shows it as JSON.
struct GraphData : GraphNotes {
  static void Describe(TypeBuilder<GraphData>& type);

  /// Makes the nodes the graph's, and hands them their connections.
  void Reconstruct(Graph& graph) const;

  float version = 2.9f;
  const Type* graphType = nullptr;
  /// The first is the prime node.
  Nodes nodes;
  /// These know their ends, but the ends list them only after `Reconstruct`.
  std::vector<Shared<Connection>> connections;
  Shared<BlackboardData> localBlackboard;
  Value derivedData;

 private:
  static Json WriteJson(ObjectWriter& writer, Place place);
  static void ReadJson(ObjectReader& reader, const Json& json, Place place);
  Shared<Node> ReadNode(ObjectReader& reader, const Json& json);
  void ReadConnection(ObjectReader& reader, const Json& json);
  void AddConnection(ObjectReader& reader, const Json& json, const Shared<Node>& source,
                     const Shared<Node>& target);
};

}  // namespace graph
