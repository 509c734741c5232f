#pragma once

// The class library in one include, for program code:
//   #include "vcl.h"

#include "application.h"
#include "canvas.h"
#include "color.h"
#include "component.h"
#include "control.h"
#include "custom_control.h"
#include "font.h"
#include "form.h"
#include "label.h"
#include "notify_event.h"
#include "object.h"
#include "panel.h"
#include "program_description.h"
#include "set.h"
#include "track_bar.h"
#include "types.h"
#include "unicode_string.h"
#include "win_control.h"
