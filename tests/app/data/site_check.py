"""Reads an exported web site as a webmaster's tools would: every page must parse as HTML5
without error, every link must lead to a file inside the folder, and no page may fetch anything
from elsewhere. Prints, as JSON, the shown text of every table row of every page, by file name."""
import json
import os
import sys
import urllib.parse

import html5lib

NS = "{http://www.w3.org/1999/xhtml}"


def shown(element):
    return " ".join("".join(element.itertext()).split())


def main(folder):
    problems = []
    rows = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".html"):
            problems.append("not a page: " + name)
            continue
        with open(os.path.join(folder, name), "rb") as f:
            parser = html5lib.HTMLParser(strict=True)
            try:
                document = parser.parse(f)
            except Exception as error:  # html5lib raises ParseError in strict mode
                problems.append("%s does not parse: %s" % (name, error))
                continue
        for tag in ("script", "iframe", "img", "link", "object", "embed"):
            if document.findall(".//" + NS + tag):
                problems.append("%s holds a %s" % (name, tag))
        for anchor in document.iter(NS + "a"):
            href = anchor.get("href", "")
            parts = urllib.parse.urlsplit(href)
            if parts.scheme or parts.netloc or href.startswith("/"):
                problems.append("%s links outside: %s" % (name, href))
                continue
            target = urllib.parse.unquote(parts.path) or name
            if "/" in target or not os.path.isfile(os.path.join(folder, target)):
                problems.append("%s links to a missing page: %s" % (name, href))
        rows[name] = [[shown(cell) for cell in row if cell.tag in (NS + "td", NS + "th")]
                      for row in document.iter(NS + "tr")]
    print(json.dumps({"problems": problems, "rows": rows}))


main(sys.argv[1])
