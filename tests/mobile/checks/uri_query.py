"""Prints 500 generated absolute URIs with the name and value pairs that urllib.parse.urlsplit finds in their
query, as JSON: [[uri, [[name, value], ...]], ...]. Names are unique within a URI; nothing is unescaped."""

import json
import random
import urllib.parse

rng = random.Random(20261229)
unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~"
value_chars = unreserved + "=%:@/?+!$'()*,;"


def word(chars, low, high):
    text = "".join(rng.choice(chars) for _ in range(rng.randint(low, high)))
    # A percent sign starts an escape of two hex digits.
    return text.replace("%", "%2F")


cases = []
for i in range(500):
    scheme = rng.choice(["http", "https", "tactics", "ftp"])
    host = word("abcdefghijklmnopqrstuvwxyz0123456789", 1, 10) + rng.choice([".example", ".test", ""])
    port = rng.choice(["", ":8080", ":1"])
    path = "".join("/" + word(unreserved, 0, 8) for _ in range(rng.randint(0, 3)))
    names = rng.sample([word(unreserved, 1, 6) + str(k) for k in range(8)], rng.randint(0, 5))
    query = "&".join(n + "=" + word(value_chars, 0, 8) for n in names)
    fragment = rng.choice(["", "#" + word(unreserved, 0, 6)])
    uri = "%s://%s%s%s%s%s" % (scheme, host, port, path or "/", "?" + query if query or rng.random() < 0.2 else "", fragment)
    split = urllib.parse.urlsplit(uri)
    pairs = [piece.split("=", 1) for piece in split.query.split("&") if "=" in piece]
    cases.append([uri, pairs])
print(json.dumps(cases))
