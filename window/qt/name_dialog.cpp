// SPDX-License-Identifier: MIT
#include "name_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "accessibility.h"
#include "catalogue.h"
#include "fonts.h"
#include "form_caption.h"
#include "layout_style.h"
#include "name_dialog_layout.h"
#include "pupil_name.h"
#include "qt_translations.h"

namespace layout = drill::layout;
namespace name = drill::pupil_name;

namespace {

std::u16string_view Utf16(const QString& Text) {
  return {reinterpret_cast<const char16_t*>(Text.utf16()), static_cast<std::size_t>(Text.size())};
}

// Whatever is typed, pasted or dropped into the field comes here before it is shown: the field keeps only what a
// name may hold. A text without a letter is not yet a name, and Enter does nothing on it.
class TNameValidator final : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& Input, int& Position) const override {
    const name::TFieldText Kept = name::FieldText(Utf16(Input), static_cast<std::size_t>(std::max(Position, 0)));
    Input = QString::fromUtf16(Kept.Text.data(), static_cast<qsizetype>(Kept.Text.size()));
    Position = static_cast<int>(Kept.Cursor);
    return name::TakenName(Kept.Text).empty() ? Intermediate : Acceptable;
  }
};

void SetColor(QWidget* Widget, QPalette::ColorRole Role, layout::TRgb Rgb) {
  QPalette Palette = Widget->palette();
  Palette.setColor(Role, ToColor(Rgb));
  Widget->setPalette(Palette);
}

}  // namespace

TNameDialog::TNameDialog() {
  InstallFontSubstitutes();
  InstallQtTranslations();
  InstallAccessibleInterfaces();
  setObjectName("NameDialog");
  setWindowTitle(QString::fromStdString(FormCaptionOf(drill::Exercises())));
  setFont(ToFont(layout::FormFont));
  setAutoFillBackground(true);
  SetColor(this, QPalette::Window, layout::NameDialogColor);
  setFixedSize(layout::NameDialogClient.Width, layout::NameDialogClient.Height);

  QuestionLabel = new QLabel(QString::fromUtf8(layout::NameQuestion), this);
  QuestionLabel->setObjectName("NameQuestion");
  QuestionLabel->setTextFormat(Qt::PlainText);
  QuestionLabel->setFont(ToFont(layout::NameQuestionFont));
  SetColor(QuestionLabel, QPalette::WindowText, layout::NameQuestionFont.Color);
  QuestionLabel->move(layout::NameQuestionPosition.Left, layout::NameQuestionPosition.Top);
  QuestionLabel->adjustSize();

  NameField = new QLineEdit(this);
  NameField->setObjectName("NameField");
  NameField->setAccessibleName(QuestionLabel->text());
  QuestionLabel->setBuddy(NameField);
  NameField->setFont(ToFont(layout::NameFieldFont));
  SetColor(NameField, QPalette::Base, layout::NameFieldColor);
  SetColor(NameField, QPalette::Text, layout::NameFieldFont.Color);
  NameField->setGeometry(layout::NameFieldBounds.Left, layout::NameFieldBounds.Top, layout::NameFieldBounds.Width,
                         layout::NameFieldBounds.Height);
  NameField->setValidator(new TNameValidator(NameField));
  // Enter reaches the dialog only as the field's return: the dialog has no button to press by default.
  connect(NameField, &QLineEdit::returnPressed, this, &TNameDialog::TakeName);
  NameField->setFocus();
}

void TNameDialog::TakeName() {
  std::string Name = name::TakenName(Utf16(NameField->text()));
  if (Name.empty()) return;
  Taken = std::move(Name);
  accept();
}

bool AskPupilName() {
  TNameDialog Dialog;
  if (Dialog.exec() != QDialog::Accepted) return false;
  drill::SetPupilName(Dialog.Name());
  return true;
}
