#pragma once

class QWidget;

// What a screen reader gets beyond the toolkit's own interfaces: the grid as a table of character cells, and the
// verdict label as a notification. Installed once for the application.
void InstallAccessibleInterfaces();

// Asks a screen reader to read the widget out now, wherever the keyboard focus is.
void Announce(QWidget* Widget);
