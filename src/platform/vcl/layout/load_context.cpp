#include "load_context.h"

#include "form.h"

namespace vcl {

const TNotifyEvent* LoadContext::FindHandler(std::string_view name) const
{
    const PublishedMethod* method = FForm.Published().FindMethod(name);
    return method ? &method->handler : nullptr;
}

}  // namespace vcl
