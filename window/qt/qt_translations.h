// SPDX-License-Identifier: MIT
#pragma once

// The window speaks Russian whatever the desktop's language, and so must the toolkit's own texts: the context menus
// of text fields and scroll bars, for one. Installs Qt's Russian translations once for the application; where they
// are not installed, those texts stay as Qt ships them.
void InstallQtTranslations();
