#!/usr/bin/env python3
"""Reads a file of number texts, whole numbers on even lines (from 0) and real ones on odd lines, and prints
what Python's int and float make of each, one per line."""
import sys

with open(sys.argv[1]) as file:
    for index, line in enumerate(file.read().splitlines()):
        print(int(line) if index % 2 == 0 else repr(float(line)))
