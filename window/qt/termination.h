// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// SIGTERM and SIGHUP, which a session that ends sends to the programs still running, close Window as its close
// button would, so that what the window does on closing is done (the run's record among it) and the program ends
// normally.
void CloseOnTermination(QWidget* Window);
