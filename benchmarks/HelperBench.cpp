// What the helper library's lenient JSON, its cipher, its signal and its hash cost against the plain
// libraries and primitives underneath or beside them.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "util/files/MurmurHash3.h"
#include "util/files/StringCipher.h"
#include "util/json/JsonValue.h"
#include "util/routines/WaitSignal.h"

namespace util {
namespace {

// A 256-bit key is 32 bytes and a CBC initialisation vector is one block of 16. OpenSSL is given
// only pointers to them, without a length, so each text must keep at least that many characters.
constexpr char kKey[] = "0123456789abcdef0123456789abcdef";
constexpr char kIv[] = "fedcba9876543210";
constexpr int kPingPongRounds = 100'000;

// Fills the text with a fixed pattern, so every run works on the same input. The product is
// shifted before the cast, which keeps bits 24 to 31: index 1 gives 0x9E3779B1 and so the byte
// 0x9E, index 2 gives 0x3C.
std::string Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 2654435761u >> 24);
  return bytes;
}

/// AES-256-CBC with PKCS #7 padding and then Base64, as one would write it straight on the library.
std::string EncryptWithOpenssl(const std::string& plain) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(kKey),
                     reinterpret_cast<const unsigned char*>(kIv));
  // Padding adds 1 to 16 bytes, so the output needs room for one more block than the input. The
  // benchmark's 1,048,576 bytes already fill whole blocks and still gain 16, which makes
  // 1,048,592.
  std::vector<unsigned char> cipher(plain.size() + EVP_MAX_BLOCK_LENGTH);
  int written = 0;
  int last = 0;
  EVP_EncryptUpdate(context, cipher.data(), &written, reinterpret_cast<const unsigned char*>(plain.data()),
                    static_cast<int>(plain.size()));
  EVP_EncryptFinal_ex(context, cipher.data() + written, &last);
  EVP_CIPHER_CTX_free(context);
  const int size = written + last;
  // Base64 writes 4 characters for every 3 bytes begun, and EVP_EncodeBlock ends them with a NUL,
  // hence the extra 1. For 1,048,592 bytes that is 4 * 349,531 + 1.
  std::string base64(4 * ((size + 2) / 3) + 1, '\0');
  // The returned length leaves out the NUL, so the resize cuts it off again.
  base64.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), cipher.data(), size));
  return base64;
}

/// Two threads hand a turn back and forth, each waking the other.
void PingPongWithSignals() {
  WaitSignal ping;
  WaitSignal pong;
  std::thread partner([&] {
    for (int round = 0; round < kPingPongRounds; ++round) {
      ping.Wait();
      // The reset has to come before the answer. After pong.Set() the other thread may already set
      // ping for the next round; a reset at that point could wipe out that turn and leave both
      // threads waiting.
      ping.Reset();
      pong.Set();
    }
  });
  for (int round = 0; round < kPingPongRounds; ++round) {
    ping.Set();
    pong.Wait();
    pong.Reset();
  }
  partner.join();
}

void PingPongWithConditionVariable() {
  std::mutex mutex;
  std::condition_variable changed;
  bool pingTurn = false;
  bool pongTurn = false;
  std::thread partner([&] {
    for (int round = 0; round < kPingPongRounds; ++round) {
      std::unique_lock lock(mutex);
      // The wait gives up the mutex while it sleeps, which lets the other thread in. Testing the
      // flag covers spurious wake-ups, and also a turn that was handed over before this thread
      // began to wait.
      changed.wait(lock, [&] { return pingTurn; });
      pingTurn = false;
      pongTurn = true;
      changed.notify_all();
    }
  });
  for (int round = 0; round < kPingPongRounds; ++round) {
    std::unique_lock lock(mutex);
    pingTurn = true;
    changed.notify_all();
    // The lock is held from setting pingTurn until this wait releases it, so the partner cannot
    // answer in between.
    changed.wait(lock, [&] { return pongTurn; });
    pongTurn = false;
  }
  partner.join();
}

void HelpersAgainstTheirLibraries(benchmark::State& state) {
  // The inputs are built once, before anything is measured, so making them is part of no figure.
  // The largest has 67,108,864 bytes, which still fits the int that the hash takes as its length.
  const std::string document = bench::MegabyteDocument();
  const std::string megabyte = Bytes(1 << 20);
  const std::string sixtyFourMegabytes = Bytes(64u << 20);
  for (auto _ : state) {
    bench::ReportRatio(
        "Lenient JSON value, parse and write 1 MB, against nlohmann-json", 3,
        [&] { benchmark::DoNotOptimize(JsonValue::Stringify(JsonValue::Parse(document))); },
        [&] { benchmark::DoNotOptimize(nlohmann::ordered_json::parse(document).dump()); });
    bench::ReportRatio(
        "String cipher, encrypt 1 MB to Base64, against bare OpenSSL calls", 1.1,
        [&] { benchmark::DoNotOptimize(StringCipher::EncryptBytes(kKey, kIv, megabyte)); },
        [&] { benchmark::DoNotOptimize(EncryptWithOpenssl(megabyte)); });
    // A round is some eight seconds of each, its threads started anew: no round is spent on warming up.
    bench::ReportRatio("Wait signal, ping-pong x100,000, against a mutex and condition variable", 1.2,
                       PingPongWithSignals, PingPongWithConditionVariable, 5, 0);
    bench::ReportRatio(
        "MurmurHash3, hash 64 MB, against zlib's crc32", 1.5,
        [&] {
          benchmark::DoNotOptimize(
              MurmurHash3::Hash(sixtyFourMegabytes, static_cast<int>(sixtyFourMegabytes.size()), 0));
        },
        [&] {
          benchmark::DoNotOptimize(crc32(0, reinterpret_cast<const Bytef*>(sixtyFourMegabytes.data()),
                                         static_cast<uInt>(sixtyFourMegabytes.size())));
        },
        21);
  }
}
// ReportRatio runs the rounds and reports the figures itself, so the loop needs just one pass;
// more would report every comparison again.
BENCHMARK(HelpersAgainstTheirLibraries)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace util
