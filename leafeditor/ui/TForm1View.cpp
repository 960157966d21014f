// The leaf view: its context, its drawing, the mouse, the display switches
// and the colours of its menu.
#include "leafeditor/ui/LeafViewDrawing.h"
#include "leafeditor/ui/TForm1.h"

void TForm1::CreateContext() {
  InitGL();
  font_.MakeFontLists();
}

void TForm1::PaintView() { RenderLeafView(state_, view_, TrackBar1->Position(), font_); }

void TForm1::GLMouseDown(int x, int y) { Label1->SetCaption(ViewMouseDown(view_, x, y)); }

void TForm1::GLMouseMove(int x, int y) {
  Label1->SetCaption(ViewDragMove(view_, x, y));
  Render();
}

// The turn is kept; the view is not drawn again.
void TForm1::GLMouseUp(int x, int y) { Label1->SetCaption(ViewMouseUp(view_, x, y)); }

void TForm1::SwitchClick(vcl::MenuItem* item, DisplaySwitch which) {
  item->SetCaption(SwitchDisplay(view_, which));
  Render();
}

// Drawn again whether the dialog was confirmed or cancelled.
void TForm1::ColourClick(ViewColour which) {
  ChooseViewColour(view_, which, dialogs_);
  Render();
}
