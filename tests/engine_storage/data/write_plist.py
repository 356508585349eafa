"""Writes a property list with Python's plistlib for the storage tests.

The test holds the same values; keep the two in step.
"""
import datetime
import plistlib
import sys

value = {
    "Language": "English",
    "Index": 13,
    "Negative": -2147483649,
    "Ratio": 0.85,
    "Third": 1 / 3,
    "Yes": True,
    "No": False,
    "Unicode": "Küche 🍕 <&>",
    "Empty": "",
    "Bytes": bytes(range(0, 256, 5)),
    "When": datetime.datetime(2001, 9, 9, 1, 46, 40),
    "List": ["a", 1, 2.5, [], {}],
    "Table": {"key with spaces": "v", "nested": {"n": 1}},
}

with open(sys.argv[1], "wb") as f:
    plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=True)
