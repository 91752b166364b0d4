// SPDX-License-Identifier: MIT
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "grid_accessible.h"
#include "string_grid.h"
#include "live_label.h"

namespace {

class TNotificationAccessible final : public QAccessibleWidget {
 public:
  explicit TNotificationAccessible(QLabel* Label) : QAccessibleWidget(Label, QAccessible::Notification) {}

  QString text(QAccessible::Text Text) const override {
    if (Text == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(Text);
  }
};

QAccessibleInterface* MakeInterface(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String(TStringGrid::staticMetaObject.className()))
    return new TStringGridAccessible(static_cast<TStringGrid*>(Object));
  if (ClassName == QLatin1String(TLiveLabel::staticMetaObject.className()))
    return new TNotificationAccessible(static_cast<TLiveLabel*>(Object));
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
