#pragma once

// Reads a form layout text into a constructed form. The text's top-level object must be of the
// form's own class; its properties are set on the form, and each nested object becomes a
// component of its class (looked up in the class registry), owned by the form, shown inside
// the enclosing object, stored in the form's published field of the same name, with its
// properties set through its class's property table. Events are bound to the form's published
// handlers by name; references to other components are resolved once all exist. Every
// component gets Loaded() at the end, in the order read.
//
// A text that is malformed, names an unknown class, property, handler or component, gives a
// value of the wrong kind, or has an object the form publishes no field for, is refused: the
// result then names the resource, the line and the offending text, and the form holds whatever
// had been made so far (destroying it destroys all of that).

#include <optional>
#include <string>
#include <string_view>

class TForm;

namespace vcl {

std::optional<std::string> LoadFormLayout(TForm& form, std::string_view resourceName, std::string_view text);

}  // namespace vcl
