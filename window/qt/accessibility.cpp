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

QAccessible::UpdateHandler PassedTo = nullptr;

// The toolkit reports every child of a window as shown when the window shows, the program's empty labels too, which
// a reader of AT-SPI then says as a notification of nothing: a window that opens while the program already has the
// reader's attention (the drill after the name dialog) would begin with "notification" said three times. A label
// with nothing to say is not reported shown; it is, with its text, when it gets one.
void PassOn(QAccessibleEvent* Event) {
  if (Event->type() == QAccessible::ObjectShow) {
    const auto* Label = qobject_cast<const TLiveLabel*>(Event->object());
    if (Label && Label->text().isEmpty()) return;
  }
  if (PassedTo) {
    PassedTo(Event);
    return;
  }
  // The toolkit hands an event to the platform only while no handler is installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(Event);
  QAccessible::installUpdateHandler(PassOn);
}

}  // namespace

void InstallAccessibleInterfaces() {
  static bool Installed = false;
  if (Installed) return;
  QAccessible::installFactory(MakeInterface);
  PassedTo = QAccessible::installUpdateHandler(PassOn);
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
