/*
 * Declares row types for config tables, each a plain record tied to its table by the ConfigTableId
 * passed to ConfigRowOf. Every row names its fields in a PROTO_MESSAGE list, starting with the id
 * it inherits and then following the order of the declarations. The number in an unused name is
 * the field's place in that list, counting id as 1, so a field inserted in the middle puts the
 * names after it out of step. Number and bool members start at 0 or false.
 */
#pragma once

#include <string>
#include <vector>

#include "data/config/rows/ConfigRow.h"
#include "protocol/Records.h"

namespace rules {

// Tables that the file carries and the store indexes, but that no rule reads.

class RandomUtil;

// PickRandom takes RandomUtil by reference, so the forward declaration above is enough and this
// header need not include the full class.
struct Table09Row : ConfigRowOf<ConfigTableId::Table09> {
  int lookupKey = 0;
  int unused3 = 0;
  bool unused4 = false;
  double unused5 = 0;
  bool unused6 = false;
  double unused7 = 0;
  std::vector<int> candidateIds;

  /// One of the candidates, or a fixed stage when there is none.
  int PickRandom(RandomUtil& random) const;

  // Counting from id as 1, lookupKey is 2, unused3 is 3 and candidateIds comes last as 8.
  PROTO_MESSAGE(Table09Row, id, lookupKey, unused3, unused4, unused5, unused6, unused7, candidateIds);
};

struct Table10Row : ConfigRowOf<ConfigTableId::Table10> {
  int groupKey = 0;
  int order = 0;
  IntMap unused4;

  PROTO_MESSAGE(Table10Row, id, groupKey, order, unused4);
};

struct Table16Row : ConfigRowOf<ConfigTableId::Table16> {
  std::vector<IntPair> unused2;
  std::vector<IntTriple> unused3;
  std::vector<IntTriple> unused4;
  std::string unused5;
  std::string unused6;

  PROTO_MESSAGE(Table16Row, id, unused2, unused3, unused4, unused5, unused6);
};

struct Table17Row : ConfigRowOf<ConfigTableId::Table17> {
  std::vector<IntTriple> unused2;

  PROTO_MESSAGE(Table17Row, id, unused2);
};

// The three maps hold whole records, not plain numbers, so the complete record types are needed
// here and a forward declaration would not do.
struct Table30Row : ConfigRowOf<ConfigTableId::Table30> {
  int unused2 = 0;
  int unused3 = 0;
  int unused4 = 0;
  std::vector<int> unused5;
  OrderedMap<int, UnitRecord> unused6;
  OrderedMap<int, Table2Record> unused7;
  OrderedMap<std::string, Table4Record> unused8;
  int unused9 = 0;

  PROTO_MESSAGE(Table30Row, id, unused2, unused3, unused4, unused5, unused6, unused7, unused8, unused9);
};

struct Table31Row : ConfigRowOf<ConfigTableId::Table31> {
  int unused2 = 0;
  int unused3 = 0;
  int unused4 = 0;
  int unused5 = 0;
  int unused6 = 0;
  int unused7 = 0;
  int unused8 = 0;

  PROTO_MESSAGE(Table31Row, id, unused2, unused3, unused4, unused5, unused6, unused7, unused8);
};

struct Table34Row : ConfigRowOf<ConfigTableId::Table34> {
  std::string unused2;

  PROTO_MESSAGE(Table34Row, id, unused2);
};

struct Table38Row : ConfigRowOf<ConfigTableId::Table38> {
  int order = 0;
  // Each key leads to a list, so several choices can share one key and keep their order within it.
  OrderedMap<int, std::vector<ChoiceEntry>> choices;

  PROTO_MESSAGE(Table38Row, id, order, choices);
};

struct Table42Row : ConfigRowOf<ConfigTableId::Table42> {
  std::string unused2;
  int kind = 0;
  std::string unused4;
  std::string unused5;
  std::string unused6;

  PROTO_MESSAGE(Table42Row, id, unused2, kind, unused4, unused5, unused6);
};

struct Table44Row : ConfigRowOf<ConfigTableId::Table44> {
  int unused2 = 0;
  int unused3 = 0;
  OrderedMap<int, bool> unused4;
  int unused5 = 0;
  int unused6 = 0;
  int unused7 = 0;
  ChannelMap channels;
  std::vector<IntPair> unused9;

  PROTO_MESSAGE(Table44Row, id, unused2, unused3, unused4, unused5, unused6, unused7, channels, unused9);
};

struct Table45Row : ConfigRowOf<ConfigTableId::Table45> {
  int order = 0;
  int unused3 = 0;
  int unused4 = 0;
  IntMap unused5;
  IntMap unused6;
  IntMap unused7;

  PROTO_MESSAGE(Table45Row, id, order, unused3, unused4, unused5, unused6, unused7);
};

// Has no columns of its own, yet still lists the id that comes from the base.
struct Table47Row : ConfigRowOf<ConfigTableId::Table47> {
  PROTO_MESSAGE(Table47Row, id);
};

struct Table49Row : ConfigRowOf<ConfigTableId::Table49> {
  int groupKey = 0;
  int unused3 = 0;
  int unused4 = 0;

  PROTO_MESSAGE(Table49Row, id, groupKey, unused3, unused4);
};

}  // namespace rules
