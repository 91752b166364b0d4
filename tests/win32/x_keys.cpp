// SPDX-License-Identifier: MIT
#include "x_keys.h"

#include <cstdio>
#include <cstring>

#include "drill_window.h"

// Writes one request line and blocks until one answer line arrives, so calls stay in step; the
// flush lets the driver see the request before the wait.
void PressKeys(const std::string& XdotoolKeys) {
  const std::string Request = "@key " + XdotoolKeys;
  std::printf("%s\n", Request.c_str());
  std::fflush(stdout);
  char Answer[64] = {};
  Check(std::fgets(Answer, sizeof Answer, stdin) != nullptr, "no answer from the key driver to " + Request);
  Check(std::strncmp(Answer, "sent", 4) == 0, "the key driver could not do " + Request + ": " + Answer);
}
