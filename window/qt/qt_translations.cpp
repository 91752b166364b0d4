// SPDX-License-Identifier: MIT
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Needs the application object, which owns the translator; the flag is set even when loading
// fails, so later calls do not retry.
void InstallQtTranslations() {
  static bool Installed = false;
  if (Installed) return;
  auto* Translator = new QTranslator(QCoreApplication::instance());
  if (Translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(Translator);
  Installed = true;
}
