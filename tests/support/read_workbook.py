"""Prints the first sheet of a workbook as JSON, read by libraries that share no code with our writer.

Usage: read_workbook.py FILE [PASSWORD]
"""
import io
import json
import sys

import msoffcrypto
import openpyxl
from openpyxl.utils.escape import unescape

KINDS = {"s": "text", "n": "number", "f": "formula"}


def decrypted(file, password):
    office_file = msoffcrypto.OfficeFile(file)
    office_file.load_key(password=password, verify_password=True)
    plain = io.BytesIO()
    office_file.decrypt(plain, verify_integrity=True)
    return plain


def describe(cell):
    empty = cell.value is None
    return {
        "value": "" if empty else unescape(str(cell.value)),
        "kind": "empty" if empty else KINDS[cell.data_type],
        "format": cell.number_format,
        "alignment": cell.alignment.horizontal or "",
    }


def main(path, password=""):
    with open(path, "rb") as file:
        book = openpyxl.load_workbook(decrypted(file, password) if password else file)
    json.dump([[describe(cell) for cell in row] for row in book.worksheets[0].iter_rows()], sys.stdout)


if __name__ == "__main__":
    main(*sys.argv[1:])
