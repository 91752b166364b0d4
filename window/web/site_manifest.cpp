// SPDX-License-Identifier: MIT
// Prints the page's web app manifest, made from the layout: the caption names the app, the form's colour is its
// background. Run under node when the site is built.
#include <cstdio>

#include "form_layout.h"
#include "json_text.h"

namespace layout = drill::layout;
using json::Field;
using json::Object;
using json::Quoted;

namespace {

std::string Hex(layout::TRgb Rgb) {
  char Text[8];
  std::snprintf(Text, sizeof Text, "#%02x%02x%02x", Rgb.Red & 0xFF, Rgb.Green & 0xFF, Rgb.Blue & 0xFF);
  return Quoted(Text);
}

std::string Icon(const char* Source, const char* Sizes, const char* Type) {
  return Object({Field("src", Quoted(Source)), Field("sizes", Quoted(Sizes)), Field("type", Quoted(Type))});
}

}  // namespace

int main() {
  const std::string Manifest = Object({
      Field("name", Quoted(layout::FormCaption)),
      Field("short_name", Quoted(layout::FormCaption)),
      Field("lang", Quoted("ru")),
      Field("start_url", Quoted("./index.html")),
      Field("scope", Quoted("./")),
      Field("display", Quoted("standalone")),
      Field("background_color", Hex(layout::FormColor)),
      Field("theme_color", Hex(layout::FormColor)),
      Field("icons", json::Array({Icon("icon.svg", "any", "image/svg+xml"),
                                  Icon("icon-192.png", "192x192", "image/png"),
                                  Icon("icon-512.png", "512x512", "image/png")})),
  });
  std::puts(Manifest.c_str());
}
