#pragma once

#include <initializer_list>
#include <vector>

#include "core/GameBehaviour.h"
#include "data/ConfigTables.h"
#include "support/ContentTest.h"

// Link the test program with `game_test_support`, and `add_dependencies(X_tests content)`.

/// The real game on an empty data folder, not started yet: for tests that prepare its files or preferences.
class LaunchTest : public ContentTest {
 protected:
  LaunchTest();

  /// From the first scene until the main scene has started. Throws when it does not get there.
  void Launch();
  /// Quits, and launches again on the same data folder.
  void Relaunch();
  /// As the title's start button does, without leaving the title.
  void SignIn();

  /// Adds a row to a table of the running game, for the test to fill in. The rules do not learn of it.
  template <class Row>
  static Row& AddRow(int id) {
    game::ConfigDataStore& store = game::ConfigTables::Store();
    const game::RowTable<Row> table = store.TryGetTable<Row>();
    std::vector<base::Shared<Row>> rows(table.begin(), table.end());
    rows.push_back(base::MakeShared<Row>());
    rows.back()->id = id;
    store.AddTable(rows, TableOf(typeid(Row)));
    return *rows.back();
  }

  /// Gives the outfits one animated art, a sample figure placed at (10, -20).
  static void GiveAnimatedArt(std::initializer_list<int> outfitIds);

  /// From here on every commit of the save fails, as on a full disk, with "disk is full" in its error line;
  /// false writes again.
  static void SetSaveFails(bool fails);

  /// Whether the main scene goes on to the title and the resident panels; otherwise no panel is open.
  bool opensScreens = false;

 private:
  static game::DataTableName TableOf(const std::type_info& rowClass);
};

/// The game has started and stands in the main scene, in English; nobody is signed in.
class GameTest : public LaunchTest {
 protected:
  void SetUp() override { Launch(); }
};

/// A new player has signed in.
class SignedInTest : public LaunchTest {
 protected:
  void SetUp() override {
    Launch();
    SignIn();
  }
};

/// Keeps the payloads of one event for as long as it lives.
class EventLog : public base::Tracked {
 public:
  explicit EventLog(std::string_view eventName);

  int Count() const { return static_cast<int>(payloads.size()); }
  /// Throws when there was none.
  const game::EventArgs& Last() const { return payloads.at(payloads.size() - 1); }

  std::vector<game::EventArgs> payloads;
};
