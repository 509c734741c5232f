/*
 * Derives a class's plain name from its type information by demangling it and dropping the
 * namespaces; ClassName passes the object's dynamic type, so derived classes get their own name.
 */
#include "object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string TObject::ClassName() const { return vcl::ClassNameOf(typeid(*this)); }

namespace vcl {

std::string ClassNameOf(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();

    // Keep what follows the last "::" outside template arguments: "(anonymous namespace)::TDemo"
    // and "vcl::TDemo" are both "TDemo".
    int depth = 0;
    std::size_t start = 0;
    // In "vcl::TList<vcl::TItem>" depth is 1 at the second "::", so start stays at 5.
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

}  // namespace vcl
