#include "form_loader.h"

#include <vector>

#include "class_registry.h"
#include "form.h"
#include "layout_text.h"
#include "load_context.h"
#include "property_registry.h"

namespace vcl {

// Binds one parsed layout to a form. A friend of TComponent, for the loading state.
class FormLoader {
public:
    FormLoader(TForm& form, std::string_view resourceName) : FForm(form), FResource(resourceName), FContext(form) { }

    std::optional<std::string> Load(std::string_view text)
    {
        layout::ParseResult parsed = layout::ParseLayout(FResource, text);
        if (parsed.error)
            return parsed.error->Describe();
        std::optional<std::string> refusal = LoadRoot(*parsed.root);
        if (refusal) {
            for (TComponent* component : FLoading)
                component->ExcludeState(csLoading);
            return refusal;
        }
        for (TComponent* component : FLoading)
            component->Loaded();
        return std::nullopt;
    }

private:
    std::optional<std::string> Refuse(int line, std::string_view text, std::string message) const
    {
        return layout::Error {FResource, line, layout::Excerpt(text), std::move(message)}.Describe();
    }

    std::optional<std::string> LoadRoot(const layout::Object& root)
    {
        std::string formClass = FForm.ClassName();
        if (!SameText(root.className, formClass))
            return Refuse(root.line, root.className, "expected " + formClass + ", the class of the form being loaded");
        BeginLoading(FForm);
        FForm.SetName(FromUtf8(root.name));
        if (std::optional<std::string> refusal = ApplyProperties(FForm, root))
            return refusal;
        if (std::optional<std::string> refusal = CreateChildren(FForm, root))
            return refusal;
        return ResolveReferences();
    }

    std::optional<std::string> CreateChildren(TComponent& container, const layout::Object& object)
    {
        auto* parent = dynamic_cast<TWinControl*>(&container);
        for (const layout::Object& child : object.children) {
            if (!parent)
                return Refuse(child.line, child.name,
                    "expected no objects inside " + object.name + ": a " + container.ClassName()
                        + " holds no controls");
            if (std::optional<std::string> refusal = CreateChild(*parent, child))
                return refusal;
        }
        return std::nullopt;
    }

    std::optional<std::string> CreateChild(TWinControl& parent, const layout::Object& object)
    {
        std::string formClass = FForm.ClassName();
        const ComponentFactory* factory = FindComponentClass(object.className);
        if (!factory)
            return Refuse(object.line, object.className, "expected the name of a registered component class");
        UnicodeString name = FromUtf8(object.name);
        if (FForm.FindComponent(name) || SameText(name, FForm.Name()))
            return Refuse(object.line, object.name, "expected a name that no other component of the form has");
        const PublishedField* field = FForm.Published().FindField(object.name);
        if (!field)
            return Refuse(object.line, object.name, "expected an object that " + formClass + " publishes a field for");

        TComponent* component = (*factory)(&FForm);
        component->SetName(name);
        if (!field->assign(component))
            return Refuse(object.line, object.className,
                "expected " + field->className + ", the class of " + formClass + "'s field " + field->name);
        BeginLoading(*component);
        if (auto* control = dynamic_cast<TControl*>(component))
            control->SetParent(&parent);
        if (std::optional<std::string> refusal = ApplyProperties(*component, object))
            return refusal;
        return CreateChildren(*component, object);
    }

    std::optional<std::string> ApplyProperties(TComponent& target, const layout::Object& object)
    {
        for (const layout::Property& property : object.properties) {
            const PropertyEntry* entry = FindProperty(target, property.name);
            if (!entry)
                return Refuse(property.line, property.name, "expected a property of " + target.ClassName());
            if (PropertyProblem problem = entry->set(target, property.value, FContext))
                return Refuse(property.value.line, property.value.source, *problem + " for " + property.name);
        }
        return std::nullopt;
    }

    std::optional<std::string> ResolveReferences()
    {
        for (const LoadContext::Reference& reference : FContext.References()) {
            TComponent* component = FForm.FindComponent(FromUtf8(reference.componentName));
            if (!component)
                return Refuse(reference.line, reference.source,
                    "expected the name of a component of " + FForm.ClassName() + " for " + reference.property);
            if (PropertyProblem problem = reference.bind(component))
                return Refuse(reference.line, reference.source, *problem + " for " + reference.property);
        }
        return std::nullopt;
    }

    void BeginLoading(TComponent& component)
    {
        component.IncludeState(csLoading);
        FLoading.push_back(&component);
    }

    TForm& FForm;
    std::string FResource;
    LoadContext FContext;
    std::vector<TComponent*> FLoading;
};

std::optional<std::string> LoadFormLayout(TForm& form, std::string_view resourceName, std::string_view text)
{
    return FormLoader(form, resourceName).Load(text);
}

}  // namespace vcl
