# SPDX-License-Identifier: MIT
"""The program's grid as a reader reads it over AT-SPI: each cell named by its character, a space by a word."""

SPACE_NAME = "пробел"


def shown_line(table, row, columns=40):
    """The characters a row of the grid shows, read from its cells' names."""
    names = (table.getAccessibleAt(row, col).name for col in range(columns))
    return "".join(" " if name == SPACE_NAME else name for name in names)
