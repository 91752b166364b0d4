// SPDX-License-Identifier: MIT
#include "refusal_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Builds a modal dialog on the stack and blocks in exec() until it closes. The widgets made with
// new become the dialog's children when the layout takes them, and are destroyed with it.
void ShowRefusal(const std::string& Heading, const std::string& Faults) {
  QDialog Dialog;
  Dialog.setWindowTitle("pascal-drill");
  auto* Layout = new QVBoxLayout(&Dialog);
  auto* Label = new QLabel(QString::fromStdString(Heading));
  Label->setWordWrap(true);
  auto* Text = new QPlainTextEdit(QString::fromStdString(Faults));
  Text->setReadOnly(true);
  Text->setAccessibleName(Label->text());
  Label->setBuddy(Text);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
  Layout->addWidget(Label);
  Layout->addWidget(Text);
  Layout->addWidget(Buttons);
  Dialog.resize(720, 360);
  // The focus starts on the button, not in the text, so Enter closes the dialog.
  Buttons->button(QDialogButtonBox::Ok)->setFocus();
  Dialog.exec();
}
