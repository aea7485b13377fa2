#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "base/Errors.h"
#include "mobile/services/social/OAuthSigning.h"
#include "support/Python.h"

namespace mobile {
namespace {

using OAuthSigning::Pairs;

// The worked example at the end of the OAuth 1.0 protocol text.
const Pairs kAppendixA = {
    {"file", "vacation.jpg"},
    {"size", "original"},
    {"oauth_consumer_key", "dpf43f3p2l4k3l03"},
    {"oauth_token", "nnch734d00sl2jdk"},
    {"oauth_signature_method", "HMAC-SHA1"},
    {"oauth_timestamp", "1191242096"},
    {"oauth_nonce", "kllo9940pd9333jh"},
    {"oauth_version", "1.0"},
};

TEST(OAuthSigning, TheAppendixAExampleGivesItsBaseStringAndSignature) {
  const std::string base = OAuthSigning::BaseString("GET", "http://photos.example.net/photos", kAppendixA);
  EXPECT_EQ(
      base,
      "GET&http%3A%2F%2Fphotos.example.net%2Fphotos&file%3Dvacation.jpg%26oauth_consumer_key%3Ddpf43f3p2l4k3"
      "l03%26oauth_nonce%3Dkllo9940pd9333jh%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D119124"
      "2096%26oauth_token%3Dnnch734d00sl2jdk%26oauth_version%3D1.0%26size%3Doriginal");
  EXPECT_EQ(OAuthSigning::Sign(base, "kd94hf93k423kf44", "pfkkdhi9sl3r4s00"), "tR3+Ty81lMeYAr/Fid0kMTYa/WM=");
}

// RFC 5849 section 3.4.1.1: the request's query, body and header pairs, repeated a3 included.
const Pairs kRfcRequest = {
    {"b5", "=%3D"},
    {"a3", "a"},
    {"c@", ""},
    {"a2", "r b"},
    {"oauth_consumer_key", "9djdj82h48djs9d2"},
    {"oauth_token", "kkk9d7dh3k39sjv7"},
    {"oauth_signature_method", "HMAC-SHA1"},
    {"oauth_timestamp", "137131201"},
    {"oauth_nonce", "7d8f3e4a"},
    {"c2", ""},
    {"a3", "2 q"},
};

TEST(OAuthSigning, TheRfcExampleGivesItsNormalisedParametersAndBaseString) {
  EXPECT_EQ(
      OAuthSigning::NormaliseParameters(kRfcRequest),
      "a2=r%20b&a3=2%20q&a3=a&b5=%3D%253D&c%40=&c2=&oauth_consumer_key=9djdj82h48djs9d2&oauth_nonce=7d8f3e4a&"
      "oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131201&oauth_token=kkk9d7dh3k39sjv7");
  EXPECT_EQ(
      OAuthSigning::BaseString("post", "http://example.com/request", kRfcRequest),
      "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%2"
      "540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_meth"
      "od%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkk9d7dh3k39sjv7");
}

TEST(OAuthSigning, TheRfcIntroductionExampleSignsAsPythonsHmacDoes) {
  const Pairs pairs = {
      {"file", "vacation.jpg"},
      {"size", "original"},
      {"oauth_consumer_key", "dpf43f3p2l4k3l03"},
      {"oauth_token", "nnch734d00sl2jdk"},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", "137131202"},
      {"oauth_nonce", "chapoH"},
  };
  const std::string base = OAuthSigning::BaseString("GET", "http://photos.example.net/photos", pairs);
  const std::string signature = OAuthSigning::Sign(base, "kd94hf93k423kf44", "pfkkdhi9sl3r4s00");
  EXPECT_EQ(signature, "MdpQcU8iPSUjWoN/UDMsK2sui9I=");

  std::string printed;
  ASSERT_EQ(RunPython({"-c",
                       "import base64,hashlib,hmac,sys;"
                       "print(base64.b64encode(hmac.new(sys.argv[1].encode(),sys.argv[2].encode(),"
                       "hashlib.sha1).digest()).decode())",
                       "kd94hf93k423kf44&pfkkdhi9sl3r4s00", base},
                      &printed),
            0)
      << printed;
  EXPECT_EQ(printed, signature + "\n");
}

TEST(OAuthSigning, EscapingKeepsOnlyUnreservedCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"AZaz09-._~", "AZaz09-._~"}, {" ", "%20"}, {"+", "%2B"}, {"*", "%2A"}, {"%", "%25"}, {"é", "%C3%A9"},
      {"/?&=#", "%2F%3F%26%3D%23"},
  };
  for (const auto& [plain, escaped] : cases) EXPECT_EQ(OAuthSigning::Escape(plain), escaped) << plain;
}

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
  for (const char* refused : {"file:///etc/passwd", "example.com/path", ""})
    EXPECT_THROW(OAuthSigning::BaseUri(refused), base::ArgumentError) << refused;
}

TEST(OAuthSigning, AMethodOfItsOwnIsEscapedAndASignatureInTheQueryIsNotSigned) {
  const Pairs pairs = {{"oauth_signature", "forged="}, {"a", "1"}};
  EXPECT_EQ(OAuthSigning::NormaliseParameters(pairs), "a=1");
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
    EXPECT_TRUE(request.baseString.starts_with(fmt::format("GET&{}&", baseUri))) << request.baseString;
  }
}

TEST(OAuthSigning, AQueryOfTheAddressIsReadAsAForm) {
  EXPECT_EQ(OAuthSigning::QueryPairs("http://h/p?a=1&b=r+b&c=%3D&d&&e="),
            (Pairs{{"a", "1"}, {"b", "r b"}, {"c", "="}, {"d", ""}, {"e", ""}}));
  EXPECT_TRUE(OAuthSigning::QueryPairs("http://h/p").empty());
}

}  // namespace
}  // namespace mobile
