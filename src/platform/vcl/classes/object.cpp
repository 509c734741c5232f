/*
 * Names an object by its run-time type; inside a constructor, that is the class being constructed.
 */
#include "object.h"

std::string TObject::ClassName() const { return vcl::ClassNameOf(typeid(*this)); }
