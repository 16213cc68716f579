"""Reads one part of a workbook, or copies the workbook with that part replaced, by a library that shares no code
with our writer.

Usage: workbook_part.py FILE PART         prints the part's bytes
       workbook_part.py FILE PART COPY    writes COPY, in which the part holds the bytes of standard input
"""
import sys
import zipfile


def main(path, part, copy=None):
    with zipfile.ZipFile(path) as book:
        if copy is None:
            sys.stdout.buffer.write(book.read(part))
            return
        with zipfile.ZipFile(copy, "w") as changed:
            for entry in book.infolist():
                changed.writestr(entry, sys.stdin.buffer.read() if entry.filename == part else book.read(entry))


if __name__ == "__main__":
    main(*sys.argv[1:])
