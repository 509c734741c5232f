#pragma once

// One-line renderings of parsed layouts, so a test compares a whole tree with one string.
//   Form1: TForm1 { Left = 383; Caption = "Form1"; Label1: TLabel { Top = -5; } }
// Integers and names as written in canonical form, floats as "float 1.5", sets as [a, b],
// strings converted from UTF-16 to UTF-8 between double quotes.

#include "layout_text.h"

#include <string>

std::string DumpValue(const vcl::layout::Value& value);
std::string DumpObject(const vcl::layout::Object& object);
std::string Utf8FromUtf16(const std::u16string& text);
