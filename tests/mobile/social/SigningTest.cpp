/*
 * Checks the signing functions on their own, without a network, against published examples,
 * Python's hmac and a Python script run over drawn requests. The fixed examples go step by step:
 * escaping, the base address, the sorted parameters, the base string and the signature, and then
 * SignRequest, which joins them and also gives the address to send. The drawn requests pass
 * through JSON, so that both sides sign exactly the same input, and the results are compared as
 * whole JSON values. Their sequence hangs on one seeded engine, so a draw added or moved changes
 * the requests that follow it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Json.h"
#include "mobile/services/social/OAuthSigning.h"
#include "support/Python.h"
#include "support/TempFolder.h"

namespace mobile {
namespace {

using OAuthSigning::Pairs;

// The worked example at the end of the OAuth 1.0 protocol text.
const Pairs kAppendixA = {
    {"file", "vacation.jpg"},
    {"size", "original"},
    {"oauth_consumer_key", "dpf43f3p2l4k3l03"},
    {"oauth_token", "nnpp935s01sl7vtp"},
    {"oauth_signature_method", "HMAC-SHA1"},
    {"oauth_timestamp", "1191242096"},
    {"oauth_nonce", "kllo9940pd9333jh"},
    {"oauth_version", "1.0"},
};

// The pairs are given unsorted, yet the base string has them in key order, from file to size. The
// parameter text is escaped once more as a whole, which turns its '=' and '&' into %3D and %26.
TEST(OAuthSigning, TheAppendixAExampleGivesItsBaseStringAndSignature) {
  const std::string base = OAuthSigning::BaseString("GET", "http://photos.example.net/photos", kAppendixA);
  EXPECT_EQ(
      base,
      "GET&http%3A%2F%2Fphotos.example.net%2Fphotos&file%3Dvacation.jpg%26oauth_consumer_key%3Ddpf43f3p2l4k3"
      "l03%26oauth_nonce%3Dkllo9940pd9333jh%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D119124"
      "2096%26oauth_token%3Dnnpp935s01sl7vtp%26oauth_version%3D1.0%26size%3Doriginal");
  // The key is the two secrets joined by '&', consumer secret first. Swapping them gives another
  // signature.
  EXPECT_EQ(OAuthSigning::Sign(base, "kd94hf93k423kf44", "pfsferu6ol9j7j98"), "tR3+Ty81lMeYAr/Fid0kMTYa/WM=");
}

// RFC 5849 section 3.4.1.1: the request's query, body and header pairs, repeated a3 included.
const Pairs kRfcRequest = {
    {"b5", "=%3D"},
    {"a3", "a"},
    {"c@", ""},
    {"a2", "r b"},
    {"oauth_consumer_key", "9djdj82h48djs9d2"},
    {"oauth_token", "kkg2d1bg8f75shh5"},
    {"oauth_signature_method", "HMAC-SHA1"},
    {"oauth_timestamp", "137131201"},
    {"oauth_nonce", "7d8f3e4a"},
    {"c2", ""},
    {"a3", "2 q"},
};

// Sorting happens after escaping: '@' becomes %40, and '%' sorts before '2', so c%40 precedes c2,
// while the raw '@' would sort after it. The repeated a3 is ordered by its escaped value, 2%20q
// before a, and empty values keep their '='.
TEST(OAuthSigning, TheRfcExampleGivesItsNormalisedParametersAndBaseString) {
  EXPECT_EQ(
      OAuthSigning::NormaliseParameters(kRfcRequest),
      "a2=r%20b&a3=2%20q&a3=a&b5=%3D%253D&c%40=&c2=&oauth_consumer_key=9djdj82h48djs9d2&oauth_nonce=7d8f3e4a&"
      "oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131201&oauth_token=kkg2d1bg8f75shh5");
  // The method is given in lower case and must be signed in upper case. Values end up escaped
  // twice: the '=' of b5 turns into %3D and then %253D, and its '%3D' into %253D and then %25253D.
  EXPECT_EQ(
      OAuthSigning::BaseString("post", "http://example.com/request", kRfcRequest),
      "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%2"
      "540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_meth"
      "od%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5");
}

TEST(OAuthSigning, TheRfcIntroductionExampleSignsAsPythonsHmacDoes) {
  const Pairs pairs = {
      {"file", "vacation.jpg"},
      {"size", "original"},
      {"oauth_consumer_key", "dpf43f3p2l4k3l03"},
      {"oauth_token", "nnpp935s01sl7vtp"},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", "137131202"},
      {"oauth_nonce", "chapoH"},
  };
  const std::string base = OAuthSigning::BaseString("GET", "http://photos.example.net/photos", pairs);
  const std::string signature = OAuthSigning::Sign(base, "kd94hf93k423kf44", "pfsferu6ol9j7j98");
  EXPECT_EQ(signature, "MdpQcU8iPSUjWoN/UDMsK2sui9I=");

  std::string printed;
  // Python receives the joined key and our base string, so this checks the HMAC and Base64 steps
  // but not how the base string was built. Neither secret holds a character that needs escaping,
  // so they can be joined as they are.
  ASSERT_EQ(RunPython({"-c",
                       "import base64,hashlib,hmac,sys;"
                       "print(base64.b64encode(hmac.new(sys.argv[1].encode(),sys.argv[2].encode(),"
                       "hashlib.sha1).digest()).decode())",
                       "kd94hf93k423kf44&pfsferu6ol9j7j98", base},
                      &printed),
            0)
      << printed;
  // Python's print ends its output with a line feed.
  EXPECT_EQ(printed, signature + "\n");
}

// Text is escaped byte by byte in UTF-8 with upper-case hex digits, so 'é' gives two escapes. A
// space becomes %20 and never '+', and '*' is escaped as well, unlike in form encoding.
TEST(OAuthSigning, EscapingKeepsOnlyUnreservedCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"AZaz09-._~", "AZaz09-._~"}, {" ", "%20"}, {"+", "%2B"}, {"*", "%2A"}, {"%", "%25"}, {"é", "%C3%A9"},
      {"/?&=#", "%2F%3F%26%3D%23"},
  };
  for (const auto& [plain, escaped] : cases) EXPECT_EQ(OAuthSigning::Escape(plain), escaped) << plain;
}

// A port is dropped only where it is the scheme's own, 80 for http and 443 for https, so 8080
// stays. Only scheme and host are lowered, because the case of a path matters, and an empty path
// becomes '/'. An existing escape such as %7e is kept as written, while a '%' without two hex
// digits after it becomes %25: x%2 gives x%252.
TEST(OAuthSigning, TheBaseUriDropsDefaultPortsQueryAndFragmentAndLowersSchemeAndHost) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://EXAMPLE.COM:80/r%20v/X?id=123", "http://example.com/r%20v/X"},
      {"https://www.example.net:8080/?q=1", "https://www.example.net:8080/"},
      {"HTTPS://Example.com:443", "https://example.com/"},
      {"http://127.0.0.1:8123/a/b#part", "http://127.0.0.1:8123/a/b"},
      // As the request sends the path: what an address cannot hold is encoded, and only that.
      {"http://h/a b/café", "http://h/a%20b/caf%C3%A9"},
      {"http://h/100%/%7e/x%2", "http://h/100%25/%7e/x%252"},
      {"http://h/\"{|}\"?q", "http://h/%22%7B%7C%7D%22"},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(OAuthSigning::BaseUri(url), expected) << url;
  // Another scheme, a missing scheme and an empty text are refused with an error instead of being
  // signed in some guessed form.
  for (const char* refused : {"file:///etc/passwd", "example.com/path", ""})
    EXPECT_THROW(OAuthSigning::BaseUri(refused), base::ArgumentError) << refused;
}

// The signature cannot cover itself, so a pair named oauth_signature is left out of the signed
// text, whether it comes as a parameter or in the address. The address still sends it, since the
// query there goes out as the caller wrote it.
TEST(OAuthSigning, AMethodOfItsOwnIsEscapedAndASignatureInTheQueryIsNotSigned) {
  const Pairs pairs = {{"oauth_signature", "forged="}, {"a", "1"}};
  EXPECT_EQ(OAuthSigning::NormaliseParameters(pairs), "a=1");
  // The method is raised to A*B first and then escaped, giving A%2AB.
  EXPECT_EQ(OAuthSigning::BaseString("a*b", "http://example.com/r", pairs),
            "A%2AB&http%3A%2F%2Fexample.com%2Fr&a%3D1");
  const OAuthSigning::SignedRequest request = OAuthSigning::SignRequest(
      "GET", "http://example.com/r?oauth_signature=forged%3D", {{"a", "1"}}, {}, "cs", "ts");
  EXPECT_EQ(request.address, "http://example.com/r?oauth_signature=forged%3D&a=1");
  EXPECT_EQ(request.baseString, "GET&http%3A%2F%2Fexample.com%2Fr&a%3D1");
}

TEST(OAuthSigning, TheRequestGoesWhereItIsSignedWithItsParametersInTheQueryAndNoFragment) {
  const struct {
    const char* url;
    Pairs parameters;
    const char* address;
    const char* baseUri;
  } cases[] = {
      {"http://h/p#part", {{"a", "1"}}, "http://h/p?a=1", "http%3A%2F%2Fh%2Fp"},
      {"http://h/p?x=1#f?y=2", {{"a", "b c"}}, "http://h/p?x=1&a=b%20c", "http%3A%2F%2Fh%2Fp"},
      {"http://h/p?", {{"a", "+"}}, "http://h/p?a=%2B", "http%3A%2F%2Fh%2Fp"},
      {"http://h/p?x=1&", {{"a", ""}}, "http://h/p?x=1&a=", "http%3A%2F%2Fh%2Fp"},
      {"http://h/a b/é?q=1 2", {}, "http://h/a%20b/%C3%A9?q=1%202", "http%3A%2F%2Fh%2Fa%2520b%2F%25C3%25A9"},
      {"HTTP://H:80/r%20v/X", {}, "HTTP://H:80/r%20v/X", "http%3A%2F%2Fh%2Fr%2520v%2FX"},
  };
  for (const auto& [url, parameters, address, baseUri] : cases) {
    const OAuthSigning::SignedRequest request = OAuthSigning::SignRequest("GET", url, parameters, {}, "", "");
    EXPECT_EQ(request.address, address) << url;
    // The expected base address is already escaped for the base string, so a space in the path
    // reads %2520 here: %20 from the path and then %25 for its '%'.
    EXPECT_TRUE(request.baseString.starts_with(fmt::format("GET&{}&", baseUri))) << request.baseString;
  }
}

// Here '+' means a space, as in a form, although Escape never writes one. A name without '=' gets
// an empty value, and the empty piece between two '&' is skipped.
TEST(OAuthSigning, AQueryOfTheAddressIsReadAsAForm) {
  EXPECT_EQ(OAuthSigning::QueryPairs("http://h/p?a=1&b=r+b&c=%3D&d&&e="),
            (Pairs{{"a", "1"}, {"b", "r b"}, {"c", "="}, {"d", ""}, {"e", ""}}));
  EXPECT_TRUE(OAuthSigning::QueryPairs("http://h/p").empty());
}

/// Draws from a fixed seed the same requests on every machine: it uses no standard distribution, whose
/// results differ between libraries.
class RequestDraw {
 public:
  explicit RequestDraw(uint32_t seed) : engine(seed) {}

  // The length comes from the array's type, so a choice added to a table can be drawn without
  // changing any call.
  template <size_t N>
  std::string From(const char* const (&choices)[N]) {
    return choices[engine() % N];
  }
  /// Up to three pieces of `kTextPieces` joined.
  std::string Text() {
    std::string text;
    // The count is 0 to 3, so the text can be empty.
    for (uint32_t count = engine() % 4; count > 0; --count) text += From(kTextPieces);
    return text;
  }
  // Gives 0 to bound - 1. The bound must not be 0, as the remainder would be undefined.
  uint32_t Below(uint32_t bound) { return engine() % bound; }
  uint32_t Next() { return engine(); }

 private:
  // Reserved characters, spaces, '+', '~', '%' alone and as an escape, non-ASCII text and emoji, controls.
  static constexpr const char* kTextPieces[] = {
      "a", "Z9",     "r b",    " ",    "+",  "~",   "%",  "%25",  "%zz", "&",  "=",
      "?", "#",      "/",      ":",    "@",  "!$'", "()", "*,;",  "[]",  "\"", "<>",
      "é", "日本語", "한국어", "繁體", "😀", "🎲x", "\t", "\r\n", "-._",
  };
  std::mt19937 engine;
};

/// A request with its parts drawn: method, scheme, host, port, path, query, fragment, parameters and
/// credentials, each from cases that the protocol or an address treats apart.
base::Json DrawRequest(RequestDraw& draw) {
  static constexpr const char* kMethods[] = {"GET", "get", "Post", "A*B", "M-SEARCH", "X!#$%&'*+.^_`|~Y"};
  static constexpr const char* kSchemes[] = {"http", "HTTP", "https", "HTTPS", "hTTps"};
  static constexpr const char* kHosts[] = {"example.com", "EXAMPLE.COM", "Api.Example.Net", "127.0.0.1"};
  // Ports are drawn apart from the scheme, so :80 also meets https and :443 meets http, where
  // neither is the default and both must stay.
  static constexpr const char* kPorts[] = {"", ":80", ":443", ":8080", ":1", ":65535"};
  // Some paths hold raw characters and others the same kind already escaped, since the first must
  // be encoded and the second left alone.
  static constexpr const char* kPaths[] = {
      "",           "/",          "/v1/account/verify",    "/r%20v/X", "/a b/c", "/café",
      "/caf%C3%A9", "/~u/x.y-z_", "/a;b=c/d,e:f@g!$'()*+", "/a%2fb",   "/100%",  "/\"q\"<t>{a}|b^`\\",
      "/日本/😀",
  };
  static constexpr const char* kQueries[] = {
      "",
      "?",
      "?id=123",
      "?oauth_signature=forged%3D",
      "?a=r+b&c=%3D",
      "?x=1&",
      "?k&k=&=v",
      "?q=caf%C3%A9",
      "?sp ace=a b",
      "?raw=é&plus=1+2%2B3",
      "?t=%7e%7E",
  };
  // The empty text stands twice, so two draws in five have no fragment at all.
  static constexpr const char* kFragments[] = {"", "", "#", "#part", "#frag?x=1&y=2"};
  static constexpr const char* kConsumerKeys[] = {"client-key", "key with space+é"};
  static constexpr const char* kConsumerSecrets[] = {"client secret/+=", "", "é~%&"};
  static constexpr const char* kTokens[] = {"account-token", "tok/en=="};
  static constexpr const char* kTokenSecrets[] = {"token&secret", ""};

  base::Json request = base::Json::Object();
  request.Set("method", draw.From(kMethods));
  request.Set("url", draw.From(kSchemes) + "://" + draw.From(kHosts) + draw.From(kPorts) + draw.From(kPaths) +
                         draw.From(kQueries) + draw.From(kFragments));
  base::Json parameters = base::Json::Array();
  for (uint32_t count = draw.Below(5); count > 0; --count) {
    // Each parameter is an array of two, not a member of an object, because drawn names can repeat
    // or be empty and their order must survive the JSON.
    base::Json pair = base::Json::Array();
    pair.Add(draw.Text());
    pair.Add(draw.Text());
    parameters.Add(std::move(pair));
  }
  request.Set("parameters", std::move(parameters));
  // One nonce in four is drawn text, with an 'n' added so that it is never empty. The others are
  // two 32-bit numbers padded to eight hex digits each, 16 characters in all.
  request.Set("nonce",
              draw.Below(4) == 0 ? draw.Text() + "n" : fmt::format("{:08x}{:08x}", draw.Next(), draw.Next()));
  request.Set("timestamp", fmt::format("{}", draw.Next()));
  request.Set("consumer_key", draw.From(kConsumerKeys));
  request.Set("consumer_secret", draw.From(kConsumerSecrets));
  request.Set("token", draw.From(kTokens));
  request.Set("token_secret", draw.From(kTokenSecrets));
  return request;
}

/// What the social request signs and sends for the drawn request, in the header's order.
base::Json OurSigning(const base::Json& request) {
  const auto text = [&](std::string_view key) { return request.At(key).AsText(); };
  Pairs parameters;
  for (const base::Json& pair : request.At("parameters").Items())
    parameters.emplace_back(pair.At(0).AsText(), pair.At(1).AsText());
  // These pairs are signed before the signature exists; the header below is a copy of them with
  // the signature added.
  const Pairs protocol = {
      {"oauth_nonce", text("nonce")},         {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", text("timestamp")}, {"oauth_consumer_key", text("consumer_key")},
      {"oauth_token", text("token")},         {"oauth_version", "1.0"},
  };
  const OAuthSigning::SignedRequest signedRequest = OAuthSigning::SignRequest(
      text("method"), text("url"), parameters, protocol, text("consumer_secret"), text("token_secret"));
  Pairs header = protocol;
  // One before the end puts the signature between oauth_token and oauth_version.
  header.insert(header.end() - 1, {"oauth_signature", signedRequest.signature});
  // The member names have to match those the Python script prints, because the two values are
  // compared whole.
  base::Json ours = base::Json::Object();
  ours.Set("address", signedRequest.address);
  ours.Set("base_string", signedRequest.baseString);
  ours.Set("signature", signedRequest.signature);
  ours.Set("authorization", OAuthSigning::AuthorizationHeader(header));
  return ours;
}

TEST(OAuthSigning, FourHundredDrawnRequestsAreSignedAndSentAsOauthlibDoes) {
  constexpr int kRequests = 400;
  RequestDraw draw(5849);
  base::Json requests = base::Json::Array();
  // All requests are drawn before Python starts, so a single run of the script can sign the whole
  // batch.
  for (int i = 0; i < kRequests; ++i) requests.Add(DrawRequest(draw));

  TempFolder folder;
  std::string printed;
  ASSERT_EQ(RunPython({std::string(MOBILE_CHECKS) + "/signed_requests.py",
                       folder.Write("requests.json", requests.ToString()).string()},
                      &printed),
            0)
      << printed;
  const base::Json theirs = base::Json::Parse(printed);
  // Checked before the loop, which pairs the results with the requests by index alone.
  ASSERT_EQ(theirs.Size(), static_cast<size_t>(kRequests));
  int differing = 0;
  for (int i = 0; i < kRequests; ++i) {
    const base::Json ours = OurSigning(requests.At(i));
    if (ours == theirs.At(i)) continue;
    // The first few in full; the count says how many more.
    if (++differing <= 5) {
      ADD_FAILURE() << "request " << requests.At(i).ToString() << "\n ours:   " << ours.ToString()
                    << "\n theirs: " << theirs.At(i).ToString();
    }
  }
  EXPECT_EQ(differing, 0) << "of " << kRequests << " requests";
}

}  // namespace
}  // namespace mobile
