#pragma once

namespace vcl {

// Registers the layout properties of the layer's own classes (TControl, TWinControl, TForm,
// TPanel, TLabel, TTrackBar). The property registry calls it before its first use.
void RegisterStandardProperties();

}  // namespace vcl
