#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pomelund developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Build-time tool: writes the Song face's printable ASCII and the characters of the game's own texts as a font of
# its own, named "宋体" as the family the game's captions ask for, which the program registers from memory: every
# text the game writes draws from it without opening the whole Chinese face, which Qt still finds, through the
# family's substitutes, for the characters of a name a child types or the leaderboard file holds. The outlines,
# hints and layout tables are those of the face, as the face draws them.
#
#   subset_song.py COLLECTION.ttc FAMILY OUT.otf TEXT...    the face FAMILY of the collection; each TEXT a text
#                                                          file (all its characters) or a C++ source (the
#                                                          characters of its string literals)
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FAMILY = "宋体"
POSTSCRIPT_NAME = "PomelundSong-Regular"
# A C++ source's comments and literals, in the order they start: a comment's quotes open no string, and a
# string's slashes no comment.
CXX_TOKENS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def characters(path):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    if not path.endswith((".cpp", ".h")):
        return set(text)
    return {c for token in CXX_TOKENS.findall(text) if token.startswith('"') for c in token[1:-1]}


collection, family, out = sys.argv[1:4]
unicodes = set(range(0x20, 0x7F))
for path in sys.argv[4:]:
    unicodes |= {ord(c) for c in characters(path) if ord(c) > 0x7F}
faces = [face for face in TTCollection(collection, lazy=True).fonts if face["name"].getDebugName(1) == family]
if not faces:
    sys.exit(f"subset_song.py: {collection} has no face {family}")
font = faces[0]
# The face's own time stamps are kept, so that the same face always gives the same bytes.
font.recalcTimestamp = False
options = subset.Options()
options.layout_features = ["*"]
options.name_IDs = ["*"]
options.name_languages = ["*"]
options.notdef_outline = True
options.drop_tables += ["BASE"]  # baselines for vertical and mixed scripts, which no caption needs
subsetter = subset.Subsetter(options)
subsetter.populate(unicodes=sorted(unicodes))
subsetter.subset(font)
# A font made from the face may not carry its names. Only the Windows records are kept, which hold any text.
names = font["name"]
names.names = [record for record in names.names if record.platformID == 3]
for record in names.names:
    if record.nameID in (1, 4, 16):
        record.string = FAMILY
    elif record.nameID in (3, 6):
        record.string = POSTSCRIPT_NAME
font.save(out)
