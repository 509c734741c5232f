#pragma once

// The root of the class library's classes.

#include <string>
#include <string_view>
#include <typeinfo>

class TObject {
public:
    virtual ~TObject() = default;

    // The name of the object's own class as the code spells it ("TForm1"), as registered with
    // vcl::RegisterClassName; the form loader finds a form's layout by it.
    std::string ClassName() const;
};

namespace vcl {

// Gives a class its name as the code spells it: ClassName returns it, a form's layout resource
// is named by it (TForm1 -> TFORM1) and messages quote it. C++ keeps no names of classes, so
// a class that is to be named is registered once, before it is used: the layer registers its
// own classes (class_registry.cpp); a program registers its forms in their own files. Returns
// true, so that the registration can be the initialiser of a constant:
//
//   const bool TForm1Registered = vcl::RegisterClassName<TForm1>("TForm1");
bool RegisterClassName(const std::type_info& type, std::string_view name);
template<class T>
bool RegisterClassName(std::string_view name)
{
    return RegisterClassName(typeid(T), name);
}

// The name registered for a class, or "an unregistered class".
std::string ClassNameOf(const std::type_info& type);
// Whether the class has a registered name.
bool HasClassName(const std::type_info& type);

}  // namespace vcl
