// SPDX-License-Identifier: MIT
#pragma once

class QObject;
class QWidget;

// What a screen reader gets beyond the toolkit's own interfaces: the grid as a table of character cells, the labels
// with their text (those the program writes, TLiveLabel, as notifications), and the client area with children that
// do not come and go. Installed once for the application.
void InstallAccessibleInterfaces();

// Asks a screen reader to read the widget out now, wherever the keyboard focus is. Readers differ in what they take
// for news: some an alert, others (those of AT-SPI) a notification becoming shown, so both are reported. WasShown
// tells whether the widget was on screen already, rather than having just appeared.
void Announce(QWidget* Widget, bool WasShown);

// Tells a screen reader that the object's checked state may have changed; it asks for the state itself.
void AnnounceChecked(QObject* Object);
