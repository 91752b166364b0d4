// SPDX-License-Identifier: MIT
#include "layout_json.h"

#include "catalogue.h"
#include "controls.h"
#include "form_caption.h"
#include "form_layout.h"
#include "grid_view.h"
#include "json_text.h"

namespace layout = drill::layout;
using json::Field;
using json::Object;
using json::Quoted;

namespace {

// Gathers the form's layout constants and the positions worked out from the current exercises into
// one JSON object. The small helpers each give a piece of it: Font a whole object, HelpLines a
// whole array, and Named a run of fields without braces. LayoutJson puts the braces around them
// and adds what is particular to each control.
std::string Font(const layout::TFontSpec& Spec) {
  return Object({Field("family", Quoted(Spec.Family)), Field("pixelHeight", Spec.PixelHeight),
                 Field("color", json::Color(Spec.Color))});
}

// The fields come back joined by commas but not enclosed, so the caller can pass them to Object as
// a single item and list further fields after them.
std::string Named(const char* Name, layout::TPoint At, const layout::TFontSpec& Spec) {
  return Field("name", Quoted(Name)) + ',' + Field("left", At.Left) + ',' + Field("top", At.Top) + ',' +
         Field("font", Font(Spec));
}

std::string Named(const char* Name, layout::TBounds Bounds, const layout::TFontSpec& Spec) {
  return Named(Name, layout::TPoint{Bounds.Left, Bounds.Top}, Spec) + ',' + Field("width", Bounds.Width) + ',' +
         Field("height", Bounds.Height);
}

std::string HelpLines() {
  std::string Out = "[";
  // Out holds just the opening bracket before the first line, so a size above 1 means that a comma
  // is due.
  for (const char* Line : layout::HelpLines) Out += (Out.size() > 1 ? "," : "") + Quoted(Line);
  return Out + ']';
}

}  // namespace

std::string LayoutJson() {
  // The grid's bounds and the position of Label5 depend on this view, so the text returned fits
  // the exercises in use at the time of the call.
  const layout::TGridView View = layout::GridViewOf(drill::Exercises());
  // In drill::TControl order: Label1..Label5, StringGrid1, Memo1.
  const std::string Controls = json::Array({
      Object({Named("Label1", layout::Label1Bounds, layout::Label1Font), Field("text", Quoted(layout::Label1Caption))}),
      Object({Named("Label2", layout::Label2Position, layout::StatementFont)}),
      Object({Named("Label3", layout::Label3Position, layout::StatementFont)}),
      Object({Named("Label4", layout::Label4Position, layout::StatementFont)}),
      Object({Named("Label5", layout::Label5PositionOf(View), layout::VerdictFont),
              Field("description", Quoted(layout::VerdictAccessibleDescription))}),
      Object({Named("StringGrid1", layout::GridBoundsOf(View), layout::GridFont),
              Field("color", json::Color(layout::GridColor)),
              Field("cols", drill::GridColumns), Field("rows", drill::GridRows),
              Field("colWidth", layout::GridColWidth), Field("rowHeight", layout::GridRowHeight),
              Field("accessibleName", Quoted(layout::GridAccessibleName)),
              Field("rowWord", Quoted(layout::GridRowWord)), Field("columnWord", Quoted(layout::GridColumnWord)),
              Field("positionSeparator", Quoted(layout::GridPositionSeparator)),
              Field("spaceName", Quoted(layout::GridSpaceName))}),
      Object({Named("Memo1", layout::MemoBounds, layout::FormFont), Field("lines", HelpLines()),
              Field("accessibleName", Quoted(layout::HelpMenuCaption))}),
  });
  // LabelNotPassed stays out of the controls array, where a control's index is its drill::TControl
  // value. Controls is already JSON text and so is not quoted again.
  return Object({Field("caption", Quoted(FormCaptionOf(drill::Exercises()).c_str())),
                 Field("color", json::Color(layout::FormColor)),
                 Field("font", Font(layout::FormFont)), Field("menuCaption", Quoted(layout::HelpMenuCaption)),
                 Field("controls", Controls),
                 Field("notPassed",
                       Object({Named("LabelNotPassed", layout::NotSavedPosition, layout::StatementFont)}))});
}
