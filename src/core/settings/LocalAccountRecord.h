#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

namespace game {

/// An account known on this machine, as the preferences hold it.
struct LocalAccountRecord {
  std::string key;
  std::string textA;
  std::string textB;
  std::string extra;
  bool flag = false;
  int number = 0;

  bool operator==(const LocalAccountRecord&) const = default;
};

struct LocalAccountList {
  std::vector<LocalAccountRecord> records;
};

void Describe(TypeBuilder<LocalAccountRecord>& type);
void Describe(TypeBuilder<LocalAccountList>& type);

}  // namespace game
