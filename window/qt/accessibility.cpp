// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <QAccessible>
#include <QScrollArea>

#include "client_area_accessible.h"
#include "grid_accessible.h"
#include "label_accessible.h"
#include "live_label.h"
#include "string_grid.h"

namespace {

QAccessibleInterface* MakeInterface(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String(TStringGrid::staticMetaObject.className()))
    return new TStringGridAccessible(static_cast<TStringGrid*>(Object));
  if (ClassName == QLatin1String(TLiveLabel::staticMetaObject.className()))
    return new TLabelAccessible(static_cast<QLabel*>(Object), QAccessible::Notification);
  if (ClassName == QLatin1String(QLabel::staticMetaObject.className()))
    return new TLabelAccessible(static_cast<QLabel*>(Object), QAccessible::StaticText);
  if (ClassName == QLatin1String(QScrollArea::staticMetaObject.className()))
    return new TClientAreaAccessible(static_cast<QScrollArea*>(Object));
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static bool Installed = false;
  if (Installed) return;
  QAccessible::installFactory(MakeInterface);
  Installed = true;
}

void Announce(QWidget* Widget, bool WasShown) {
  QAccessibleEvent Alert(Widget, QAccessible::Alert);
  QAccessible::updateAccessibility(&Alert);
  // The toolkit reports a widget becoming shown by itself; one already shown is reported again.
  if (!WasShown) return;
  QAccessibleEvent Shown(Widget, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&Shown);
}

void AnnounceChecked(QObject* Object) {
  // A menu item gets its interface only when a reader first asks the menu bar for its items; until then no reader
  // knows it.
  QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Object);
  if (!Interface) return;
  QAccessible::State Changed;
  Changed.checked = true;
  QAccessibleStateChangeEvent Event(Interface, Changed);
  QAccessible::updateAccessibility(&Event);
}
