#pragma once

// Form layout texts: the design-time description of a form and its children, embedded in the
// executable as a named resource and read when the form is created. This is the parser's view
// of one text; binding it to classes, properties and handlers is the form loader's job.
//
//   object Form1: TForm1
//     Left = 383
//     Caption = 'Form1'
//     Font.Name = #65325#65331' '#65328#12468#12471#12483#12463
//     BorderIcons = [biSystemMenu]
//     OnCreate = FormCreate
//     object Label1: TLabel
//       Caption = 'X '#25104#20998
//     end
//   end

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl::layout {

struct Value {
    enum class Kind {
        Integer,
        Float,
        String,
        Identifier,
        Set
    };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;  // Integer
    double number = 0.0;  // Float
    std::u16string text;  // String, decoded (quoted runs and #nnn character codes joined)
    std::string identifier;  // Identifier, as written (True, clBtnFace, FormCreate, ...)
    std::vector<std::string> items;  // Set members, as written, in order
    int line = 0;  // 1-based line of the value
    std::string source;  // the value as written, for messages
};

struct Property {
    std::string name;  // possibly dotted: Font.Name
    Value value;
    int line = 0;
};

struct Object {
    std::string name;  // Form1
    std::string className;  // TForm1
    std::vector<Property> properties;
    std::vector<Object> children;  // in layout order
    int line = 0;
};

// What is wrong with a text, and where: Describe() gives one line naming the resource, the
// line and the offending text, such as
//   layout TFORM1, line 4: unexpected text "Left 383": expected "=" after a property name
struct Error {
    std::string resource;
    int line = 0;
    std::string text;  // the offending text, as Excerpt quotes it
    std::string message;  // what was expected instead
    std::string Describe() const;
};

// How a message quotes text from a layout: its first line without trailing blanks, control
// characters escaped as \xHH, cut at a character boundary after 80 bytes ("..." marks the cut),
// so that a message stays one short line whatever the text holds.
std::string Excerpt(std::string_view text);

struct ParseResult {
    std::optional<Object> root;  // set when the text is well formed
    std::optional<Error> error;  // set otherwise
};

// Objects nest at most this deep (the top-level object is at depth 1); deeper texts are refused
// so that no text can exhaust the stack.
inline constexpr int kMaxObjectDepth = 64;

// Parses a UTF-8 layout text that holds exactly one top-level object.
ParseResult ParseLayout(std::string_view resourceName, std::string_view text);

}  // namespace vcl::layout
