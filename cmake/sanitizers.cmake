# SPDX-License-Identifier: MIT
# Everything built with AddressSanitizer (LeakSanitizer included) and UndefinedBehaviorSanitizer. Every finding
# ends the program with an error, so a test that provokes one fails.
set(DRILL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${DRILL_SANITIZER_FLAGS})
add_link_options(${DRILL_SANITIZER_FLAGS})
