// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label whose every new text is news: the statement of a task, a verdict, the result. A screen reader takes it for
// a notification and reads it out as it appears.
class TLiveLabel final : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
};
