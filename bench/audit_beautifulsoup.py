#!/usr/bin/python3
"""The baseline of bench/run-audit-vs-beautifulsoup: the site audit's table written with
BeautifulSoup on lxml, one page after the other, as a script that a site's author would write.

    audit_beautifulsoup.py FOLDER > table.tsv     the pages below FOLDER, as zendal-cli audit
    audit_beautifulsoup.py --compare A.tsv B.tsv  how many pages have the same title in both
"""
import os
import sys
import unicodedata

from bs4 import BeautifulSoup

COLUMNS = ["file", "title", "title_chars", "title_px", "description", "description_chars",
           "description_px", "keywords", "canonical", "og_title", "og_description", "og_image",
           "language", "problems"]


def pages(folder):
    found = []
    for root, dirs, files in os.walk(folder):
        dirs[:] = [d for d in dirs if not d.startswith(".")
                   and not os.path.islink(os.path.join(root, d))]
        for name in files:
            path = os.path.join(root, name)
            if name.lower().endswith((".html", ".htm", ".xhtml")) and not os.path.islink(path):
                found.append(os.path.abspath(path))
    return sorted(found)


def meta(soup, attribute, name):
    tag = soup.find("meta", attrs={attribute: lambda v: v and v.lower() == name})
    return (tag.get("content") or "").strip() if tag else ""


def row(path):
    with open(path, "rb") as f:
        soup = BeautifulSoup(f.read(), "lxml")
    title = soup.title.get_text().strip() if soup.title else ""
    description = meta(soup, "name", "description")
    link = soup.find("link", rel=lambda v: v and "canonical" in v)
    html = soup.find("html")
    language = meta(soup, "name", "language") or (html.get("lang", "") if html else "")
    values = {
        "file": path,
        "title": title,
        "description": description,
        "keywords": meta(soup, "name", "keywords"),
        "canonical": (link.get("href") or "").strip() if link else "",
        "og_title": meta(soup, "property", "og:title"),
        "og_description": meta(soup, "property", "og:description"),
        "og_image": meta(soup, "property", "og:image"),
        "language": language.strip(),
    }
    has = {
        "charset": bool(soup.find("meta", charset=True)),
        "viewport": bool(meta(soup, "name", "viewport")),
    }
    return values, has


def escape(value):
    return (value.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r"))


def audit(folder):
    rows = []
    for path in pages(folder):
        values, has = row(path)
        values["title_chars"] = len(values["title"])
        values["title_px"] = len(values["title"]) * 10
        values["description_chars"] = len(values["description"])
        values["description_px"] = len(values["description"]) * 7
        problems = []
        if not values["title"]:
            problems.append("no-title")
        if not values["description"]:
            problems.append("no-description")
        if values["title_px"] > 580:
            problems.append("title-too-long")
        if values["description_px"] > 920 or values["description_chars"] > 160:
            problems.append("description-too-long")
        if values["description"] and values["description_chars"] < 70:
            problems.append("description-too-short")
        values["problems"] = problems
        values["has"] = has
        rows.append(values)
    for key, code in (("title", "duplicate-title"), ("description", "duplicate-description"),
                      ("canonical", "duplicate-canonical")):
        seen = {}
        for values in rows:
            text = values[key].strip().casefold()
            if text:
                seen.setdefault(text, []).append(values)
        for group in seen.values():
            if len(group) > 1:
                for values in group:
                    values["problems"].append(code)
    out = sys.stdout
    out.write("\t".join(COLUMNS) + "\n")
    for values in rows:
        for key, code in (("canonical", "no-canonical"), ("og_title", "no-og-title"),
                          ("og_image", "no-og-image"), ("language", "no-language")):
            if not values[key]:
                values["problems"].append(code)
        if not values["has"]["viewport"]:
            values["problems"].append("no-viewport")
        if not values["has"]["charset"]:
            values["problems"].append("no-charset")
        cells = [escape(str(values[c])) if c != "problems" else ",".join(values[c])
                 for c in COLUMNS]
        out.write("\t".join(cells) + "\n")


def titles(table):
    result = {}
    with open(table, encoding="utf-8", errors="replace") as f:
        next(f)
        for line in f:
            cells = line.rstrip("\n").split("\t")
            if len(cells) > 1:
                result[cells[0]] = unicodedata.normalize("NFC", " ".join(cells[1].split()))
    return result


def compare(a, b):
    first, second = titles(a), titles(b)
    both = set(first) & set(second)
    same = sum(1 for page in both if first[page] == second[page])
    print(f"pages in both tables: {len(both)} of {len(first)} and {len(second)}; "
          f"same title (white space collapsed): {same}")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--compare":
        compare(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 2:
        audit(sys.argv[1])
    else:
        sys.exit(__doc__)
