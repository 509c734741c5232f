#pragma once

// The root of the class library's classes.

#include <string>
#include <typeinfo>

class TObject {
public:
    virtual ~TObject() = default;

    // The name of the object's own class as the code spells it ("TForm1"), without namespaces.
    // The form loader finds a form's layout by it.
    std::string ClassName() const;
};

namespace vcl {

// The name of a class as ClassName gives it, from its type information.
std::string ClassNameOf(const std::type_info& type);

}  // namespace vcl
