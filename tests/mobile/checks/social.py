"""Checks what the social client sent, with Python's own modules, and prints what it found as JSON.

  social.py oauth FILE   FILE is JSON {method, url, query, authorization, consumer_secret, token_secret}: the
                         request as the server received it. Recomputes the RFC 5849 HMAC-SHA1 signature and
                         prints {"sent", "computed", "base_string", "query"}.
  social.py token FILE   FILE is JSON {authorization, body}: prints {"credentials", "form"}, the Basic
                         credentials decoded and the body parsed as a form.
"""
import base64
import hashlib
import hmac
import json
import re
import sys
import urllib.parse


def escape(text):
    return urllib.parse.quote(text, safe="~")


def oauth(request):
    header = request["authorization"]
    if not header.startswith("OAuth "):
        sys.exit("no OAuth header: " + header)
    protocol = {
        urllib.parse.unquote(key): urllib.parse.unquote(value)
        for key, value in re.findall(r'([\w%.~-]+)="([^"]*)"', header[len("OAuth "):])
    }
    sent = protocol.pop("oauth_signature")
    query = urllib.parse.parse_qsl(request["query"], keep_blank_values=True)
    pairs = query + list(protocol.items())
    normalised = "&".join(f"{key}={value}" for key, value in sorted((escape(k), escape(v)) for k, v in pairs))
    parts = urllib.parse.urlsplit(request["url"])
    base_uri = f"{parts.scheme.lower()}://{parts.netloc.lower()}{parts.path or '/'}"
    base_string = "&".join([request["method"].upper(), escape(base_uri), escape(normalised)])
    key = escape(request["consumer_secret"]) + "&" + escape(request["token_secret"])
    computed = base64.b64encode(hmac.new(key.encode(), base_string.encode(), hashlib.sha1).digest()).decode()
    grouped = {}
    for name, value in query:
        grouped.setdefault(name, []).append(value)
    return {"sent": sent, "computed": computed, "base_string": base_string, "query": grouped}


def token(request):
    header = request["authorization"]
    if not header.startswith("Basic "):
        sys.exit("no Basic header: " + header)
    credentials = base64.b64decode(header[len("Basic "):], validate=True).decode("utf-8")
    return {"credentials": credentials, "form": urllib.parse.parse_qs(request["body"], strict_parsing=True)}


if __name__ == "__main__":
    with open(sys.argv[2], encoding="utf-8") as source:
        given = json.load(source)
    print(json.dumps({"oauth": oauth, "token": token}[sys.argv[1]](given), sort_keys=True))
