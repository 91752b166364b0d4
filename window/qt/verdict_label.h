#pragma once

#include <QLabel>

// The label that shows the verdict. A screen reader takes it for a notification, to be read out when it appears.
class TVerdictLabel final : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
};
