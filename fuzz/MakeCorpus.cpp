// Makes the seed corpus of the fuzz targets from the packed sample content:
//   fuzz_corpus_maker CONTENT_FOLDER SEEDS_FOLDER OUTPUT_FOLDER
// writes one folder a target, with the seeds written by hand, which are for what the sample lacks. Bundles
// above a size are left out, since they make every run slower.

#include <cstdio>
#include <map>

#include "base/BinaryStream.h"
#include "base/ContentFormat.h"
#include "base/Errors.h"
#include "base/Files.h"
#include "core/AssetPath.h"
#include "data/config/ConfigStore.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/NetInputs.h"
#include "fuzz/RulesRequests.h"
#include "fuzz/StoredRows.h"
#include "protocol/GameMessage.h"
#include "rules/RulesServer.h"
#include "rules/net/ReliableSession.h"
#include "rules/storage/PlayerDatabase.h"
#include "util/json/JsonNodeTree.h"

namespace {

namespace fs = std::filesystem;
using rules::RequestKind;

// This limits only the copy of a whole bundle. A larger one is still opened, and its entries still
// become seeds of their own.
constexpr size_t kLargestBundle = 32 * 1024;
constexpr size_t kLargestSingleEntry = 4 * 1024;
constexpr int kSingleEntriesOfAKind = 8;

/// Bundles of one small file each, a few of each kind, on which the fuzzer works on one importer at a time.
void WriteSingleEntryBundle(const fs::path& out, const std::string& name,
                            const engine::Archive::Entry& entry) {
  // The counts last for the whole run, so the limit of eight of a kind holds over all bundles
  // together, not for each.
  static std::map<std::string, int> written;
  // The size is tested first, so an entry that is too large does not use up a place of its kind.
  // The count is compared before it is raised: the eighth entry sees 7 and is written, the ninth
  // sees 8 and is not.
  if (entry.bytes.size() > kLargestSingleEntry || written[entry.kind]++ >= kSingleEntriesOfAKind) return;
  engine::Archive single(name);
  single.Add(name, {entry.kind, entry.source, entry.bytes});
  base::WriteFile(out / "bundles" / ("single-" + name), single.ToBytes());
}

void CopyBundles(const fs::path& content, const fs::path& out) {
  const fs::path bundles = content / engine::ContentLayout::StreamingAssetsFolder / "Bundles" / "Desktop";
  // The resources file lies outside the bundles folder, so it is put in the list by hand.
  std::vector<fs::path> files = {content / engine::ContentLayout::ResourcesFile};
  for (const auto& entry : fs::directory_iterator(bundles)) files.push_back(entry.path());
  for (const fs::path& file : files) {
    const base::Bytes bytes = base::ReadFile(file);
    // The content list is no archive, so it must leave the loop before Archive::FromBytes. It goes
    // among the bundles because that target takes both, telling a list by its opening brace.
    if (file.filename() == game::AssetPath::ContentListFile) {
      base::WriteFile(out / "bundles" / file.filename(), bytes);
      continue;
    }
    if (bytes.size() <= kLargestBundle) base::WriteFile(out / "bundles" / file.filename(), bytes);
    const engine::Archive archive = engine::Archive::FromBytes(bytes, file.string());
    for (const std::string& name : archive.Names()) {
      const engine::Archive::Entry& entry = *archive.Find(name);
      // The kind keeps apart entries that share a name: "Guard" of kind graph.json becomes
      // Guard.graph.json.
      const std::string fileName = name + "." + entry.kind;
      WriteSingleEntryBundle(out, name, entry);
      // These go out as bare entry bytes, without an archive and whatever their size, since the
      // graph target wraps its input in an archive itself.
      if (entry.kind == base::FileKind::Prefab || entry.kind == base::FileKind::Scene) {
        base::WriteFile(out / "prefabs" / fileName, entry.bytes);
      } else if (entry.kind == "graph.json") {
        base::WriteFile(out / "graphs" / fileName, entry.bytes);
      }
    }
  }
}

/// Preferences of each kind, as the game writes them.
void WritePreferences(const fs::path& out) {
  namespace PlayerPrefs = engine::PlayerPrefs;
  engine::RegisterEngineTypes();
  const fs::path& folder = fuzz::EmptyFolder();
  {
    // The inner block destroys the world before its preferences file is copied out.
    engine::World world({.dataFolder = folder});
    PlayerPrefs::SetString("language", "en");
    PlayerPrefs::SetString("greeting", "\"Ça va\", 你好\n");
    PlayerPrefs::SetInt("selectedUnit", fuzz::SampleId::Hero);
    // The lowest int is written as a difference because 2147483648 does not fit an int, even with
    // a minus before it.
    PlayerPrefs::SetInt("lowest", -2147483647 - 1);
    PlayerPrefs::SetFloat("musicVolume", 0.8f);
    // Zero by zero gives NaN, a float that is not an ordinary number.
    PlayerPrefs::SetFloat("unset", 0.0f / 0.0f);
  }
  fs::copy_file(folder / PlayerPrefs::kFileName, out / "prefs" / PlayerPrefs::kFileName);
}

/// The rows of a new player who has played a little.
void WriteRows(const fs::path& content, const fs::path& out) {
  // This empties the same folder that the preferences were written to, so their file must have
  // been copied out by now.
  const fs::path& folder = fuzz::EmptyFolder();
  fs::copy_file(content / engine::ContentLayout::StreamingAssetsFolder / rules::RulesServer::kConfigFile,
                folder / rules::RulesServer::kConfigFile);
  // A fixed time, like the fixed seed below, keeps the rows from depending on when the maker is
  // run.
  const base::ManualClock clock(base::DateTime(2026, 3, 4, 12));
  {
    // The server lives only in this block, so it is gone before the database file is opened again
    // below.
    rules::RulesServer server({.folder = folder, .clock = clock, .seed = 1});
    server.Config().Load();
    server.Database().Open();
    // Failed requests in here are swallowed, but the one after it has no catch, so its failure
    // leaves this function.
    fuzz::PlayFirstRequests(server, fuzz::kRowOwner);
    // And leaves a battle open.
    server.HandleRequest(
        rules::GameMessage(RequestKind::StartStageBattle, fuzz::SampleId::Chapter, fuzz::SampleId::Stage),
        fuzz::kRowOwner);
  }

  rules::PlayerDatabase database(folder / rules::RulesServer::kDatabaseFile);
  database.Open();
  std::vector<fuzz::StoredRow> rows;
  database.LoadOwner(fuzz::kRowOwner, [&](int64_t table, std::string_view key, base::BytesView value) {
    rows.push_back({table, std::string(key), std::string(value)});
  });
  base::WriteFile(out / "rows" / "account", fuzz::WriteStoredRows(rows));
  // The list is kept and added to, so the second seed holds the account rows followed by these.
  // Each takes its enum value as table number.
  for (const rules::SingleRow single : {rules::SingleRow::ActiveBattle, rules::SingleRow::MessageLog,
                                        rules::SingleRow::GroupValues, rules::SingleRow::Run}) {
    database.ReadRow(fuzz::kRowOwner, single, [&](base::BytesView value) {
      rows.push_back({static_cast<int64_t>(single), "single", std::string(value)});
    });
  }
  base::WriteFile(out / "rows" / "played", fuzz::WriteStoredRows(rows));
}

/// What the game server would send: over UDP a handshake answer and a message in the session's segments,
/// over TCP the same in frames.
void WriteNetInputs(const fs::path& out) {
  namespace Wire = rules::WireFormat;
  // The payload's key does not come from these numbers: SamplePayload encrypts with the fixed
  // NetKey, the one ReadAsClient uses.
  const Wire::KeyPairPublics publics{0x1111, 0x2222};
  const base::Bytes payload = fuzz::SamplePayload();

  base::Bytes datagrams;
  fuzz::AppendDatagram(datagrams, Wire::UdpHandshakeAnswer(fuzz::kConversation, publics));
  // Each segment the session sends out becomes one datagram of the input, behind its two length
  // bytes: 300 bytes give 0x2C, 0x01. The conversation is the one the target's session is made
  // with.
  rules::ReliableSession sender(fuzz::kConversation, [&](const char* bytes, int count) {
    fuzz::AppendDatagram(datagrams, base::BytesView(bytes, static_cast<std::size_t>(count)));
  });
  sender.SetNoDelay(1, 10, 2, 1);
  sender.Send(payload, 0, static_cast<int>(payload.size()));
  // The session's time is passed in as a number, so no real waiting is needed.
  sender.Update(0);
  sender.Update(100);
  base::WriteFile(out / "net_datagrams" / "answer-and-message", datagrams);

  base::Bytes stream = Wire::TcpHandshakeAnswer(7, publics);
  // The header carries the payload's length and must come before it. Frames need no
  // AppendDatagram.
  Wire::AppendFrameHeader(stream, 7, static_cast<int32_t>(payload.size()));
  stream += payload;
  base::WriteFile(out / "net_frames" / "answer-and-message", stream);
}

/// The binary form of the document tree, from the JSON seeds.
void WriteJsonBinaries(const fs::path& out) {
  // Only the copied seeds bring this folder; without it the iterator throws.
  for (const auto& entry : fs::directory_iterator(out / "json_texts")) {
    util::JsonNode node;
    try {
      node = util::JsonNodeTree::Parse(base::ReadTextFile(entry.path()));
    } catch (const base::FormatError&) {
      continue;  // A seed of what the tree refuses.
    }
    // Parsing can also end without an exception and without a node, which leaves nothing to write.
    if (!node) continue;
    base::BinaryWriter writer;
    node->Serialize(writer);
    // The stem drops the last extension, so list.json is written as list.
    base::WriteFile(out / "json_binary" / entry.path().stem(), writer.Buffer());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The program's own name counts too, so three arguments make four.
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s CONTENT_FOLDER SEEDS_FOLDER OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  try {
    const fs::path content = argv[1];
    const fs::path out = argv[3];
    // Everything in the output folder is deleted, so it must not hold the seeds or the content.
    // The fs::copy_file calls also rely on this, as they throw when the target exists.
    fs::remove_all(out);
    for (const char* target : {"config", "rows", "prefs", "bundles", "prefabs", "graphs", "json_binary",
                               "net_datagrams", "net_frames"})
      fs::create_directories(out / target);
    // The seeds merge into the folders just made, and must be there before WriteJsonBinaries reads
    // them.
    fs::copy(argv[2], out, fs::copy_options::recursive);
    fs::copy_file(content / engine::ContentLayout::StreamingAssetsFolder / rules::RulesServer::kConfigFile,
                  out / "config" / rules::RulesServer::kConfigFile);
    CopyBundles(content, out);
    WritePreferences(out);
    WriteRows(content, out);
    WriteNetInputs(out);
    WriteJsonBinaries(out);
    // Reached only on success; after a failure the working folder stays behind.
    fs::remove_all(fuzz::OwnFolder());
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}
