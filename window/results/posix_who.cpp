// SPDX-License-Identifier: MIT
#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "who.h"

namespace drill::results {

TWho WhoRunsThis() {
  TWho Who;
  std::vector<char> Buffer(16384);
  passwd Entry{};
  passwd* Found = nullptr;
  if (::getpwuid_r(::geteuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found) {
    Who.Login = Found->pw_name ? Found->pw_name : "";
    // The full name is the first of the comment field's parts, which may go on with a room and telephones.
    const std::string Comment = Found->pw_gecos ? Found->pw_gecos : "";
    Who.FullName = Comment.substr(0, Comment.find(','));
  } else {
    Who.Login = std::to_string(::geteuid());
  }
  char Host[256] = {};
  if (::gethostname(Host, sizeof Host - 1) == 0) Who.Computer = Host;
  return Who;
}

}  // namespace drill::results
