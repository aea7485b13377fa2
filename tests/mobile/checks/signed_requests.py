"""Signs requests with oauthlib, an RFC 5849 signer that is not ours, and prints what it made as JSON.

  signed_requests.py FILE   FILE is a JSON list of requests {method, url, parameters, nonce, timestamp,
                            consumer_key, consumer_secret, token, token_secret}, with `parameters` a list of
                            [key, value] pairs for the query. Prints a list with, for each request,
                            {address, base_string, signature, authorization}.

The address is built here with urllib alone: the fragment dropped, every character that an address cannot
hold percent-encoded (a `%` too, where two hex digits do not follow), the parameters added to the query.
oauthlib signs that address in the Authorization header; the base string comes from its own functions and
must give the signature that its client put into the header. The header is written by oauthlib's own
writer, with its values in the order that the social service expects: nonce, signature method, timestamp,
consumer key, token, signature, version.
"""
import json
import re
import sys
import urllib.parse

from oauthlib import oauth1
from oauthlib.oauth1.rfc5849 import parameters as oauth_parameters
from oauthlib.oauth1.rfc5849 import signature as oauth_signature
from oauthlib.oauth1.rfc5849 import utils as oauth_utils

# RFC 3986: what an address holds as it stands, beside letters, digits and "-._~".
ADDRESS_CHARACTERS = ":/?#[]@!$&'()*+,;=~%"
HEADER_ORDER = [
    "oauth_nonce",
    "oauth_signature_method",
    "oauth_timestamp",
    "oauth_consumer_key",
    "oauth_token",
    "oauth_signature",
    "oauth_version",
]


def sent_address(url, pairs):
    address = urllib.parse.quote(url.split("#", 1)[0], safe=ADDRESS_CHARACTERS)
    address = re.sub(r"%(?![0-9A-Fa-f]{2})", "%25", address)
    query = "&".join(
        urllib.parse.quote(key, safe="~") + "=" + urllib.parse.quote(value, safe="~") for key, value in pairs
    )
    if query:
        if "?" not in address:
            address += "?"
        elif not address.endswith(("?", "&")):
            address += "&"
        address += query
    return address


def sign(request):
    address = sent_address(request["url"], request["parameters"])
    client = oauth1.Client(
        request["consumer_key"],
        client_secret=request["consumer_secret"],
        resource_owner_key=request["token"],
        resource_owner_secret=request["token_secret"],
        nonce=request["nonce"],
        timestamp=request["timestamp"],
    )
    _, headers, _ = client.sign(address, http_method=request["method"])
    protocol = {
        key: oauth_utils.unescape(value)
        for key, value in oauth_utils.parse_authorization_header(headers["Authorization"])
    }
    collected = oauth_signature.collect_parameters(
        uri_query=urllib.parse.urlsplit(address).query, headers=headers, exclude_oauth_signature=True
    )
    base_string = oauth_signature.signature_base_string(
        request["method"].upper(),
        oauth_signature.base_string_uri(address),
        oauth_signature.normalize_parameters(collected),
    )
    computed = oauth_signature.sign_hmac_sha1(base_string, request["consumer_secret"], request["token_secret"])
    if computed != protocol["oauth_signature"]:
        sys.exit(f"oauthlib's base string of {address} does not give its own signature")
    ordered = [(key, protocol[key]) for key in HEADER_ORDER]
    if len(ordered) != len(protocol):
        sys.exit(f"oauthlib's header has other fields: {headers['Authorization']}")
    authorization = oauth_parameters.prepare_headers(ordered)["Authorization"]
    return {"address": address, "base_string": base_string, "signature": computed, "authorization": authorization}


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as source:
        requests = json.load(source)
    print(json.dumps([sign(request) for request in requests]))
