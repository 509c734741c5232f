// A screen reader's view of a running program, over the real accessibility bus (AT-SPI): it
// reads the program's tree of accessible objects as a screen reader does and prints it, one
// object a line, with its role, name, value, description and label relations. It reads its
// steps from standard input, one a line:
//
//   wait <seconds>           until the program is on the bus with a window
//   tree                     prints the tree as it is now
//   listen                   counts the objects' change announcements from now on, afresh
//   run <shell command>      runs the command (a key press, for instance) and waits for it
//   settle                   takes announcements in until none has come for a second and a
//                            half (the program announces descriptions half a second after
//                            the last change)
//   announcements            prints how many of each kind each object made since `listen`,
//                            and how many of those named an object where AT-SPI has the
//                            new value or text
//   set <role> <n> <value>   sets the value of the n-th object with that role (from 1)
//
// Every line it prints about an object starts with its role; a failed step prints a line
// starting with "error:" and the reader exits with status 1. Properties are read one by one,
// the way libatspi reads them; it never asks for all of an interface's properties at once.
//
//   atspi_reader <program name> < steps

#include <atspi/atspi.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// -- Ownership of what libatspi hands out -------------------------------------------------------

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template<class T>
using Ref = std::unique_ptr<T, Unref>;
using Accessible = Ref<AtspiAccessible>;

std::string Take(gchar* text)
{
    std::string taken = text ? text : "";
    g_free(text);
    return taken;
}

// A GError set by a call: said on one line and cleared. False when there was one.
bool Fine(GError*& error, const char* what)
{
    if (!error)
        return true;
    std::cout << "error: " << what << ": " << error->message << "\n";
    g_clear_error(&error);
    return false;
}

std::string Quoted(const std::string& text)
{
    std::ostringstream quoted;
    quoted << '"' << text << '"';
    return quoted.str();
}

// -- Reading one object ---------------------------------------------------------------------------

std::string RoleOf(AtspiAccessible* object)
{
    GError* error = nullptr;
    std::string role = Take(atspi_accessible_get_role_name(object, &error));
    return Fine(error, "role") ? role : "?";
}

std::string NameOf(AtspiAccessible* object)
{
    GError* error = nullptr;
    std::string name = Take(atspi_accessible_get_name(object, &error));
    return Fine(error, "name") ? name : "?";
}

// How an object is spoken of in another's line: role and name.
std::string Title(AtspiAccessible* object)
{
    std::ostringstream title;
    title << RoleOf(object) << ' ' << Quoted(NameOf(object));
    return title.str();
}

std::string ValueOf(AtspiAccessible* object)
{
    Ref<AtspiValue> value(atspi_accessible_get_value_iface(object));
    if (!value)
        return "";
    GError* error = nullptr;
    double current = atspi_value_get_current_value(value.get(), &error);
    double minimum = atspi_value_get_minimum_value(value.get(), &error);
    double maximum = atspi_value_get_maximum_value(value.get(), &error);
    double step = atspi_value_get_minimum_increment(value.get(), &error);
    if (!Fine(error, "value"))
        return " value ?";
    std::ostringstream text;
    text << " value " << current << " (" << minimum << " .. " << maximum << ", step " << step << ")";
    return text.str();
}

const char* RelationName(AtspiRelationType type)
{
    switch (type) {
    case ATSPI_RELATION_LABELLED_BY:
        return "labelled-by";
    case ATSPI_RELATION_LABEL_FOR:
        return "label-for";
    case ATSPI_RELATION_CONTROLLED_BY:
        return "controlled-by";
    case ATSPI_RELATION_CONTROLLER_FOR:
        return "controller-for";
    case ATSPI_RELATION_DESCRIBED_BY:
        return "described-by";
    case ATSPI_RELATION_DESCRIPTION_FOR:
        return "description-for";
    default:
        return "related";
    }
}

std::string RelationsOf(AtspiAccessible* object)
{
    GError* error = nullptr;
    GArray* relations = atspi_accessible_get_relation_set(object, &error);
    if (!Fine(error, "relations") || !relations)
        return "";
    std::ostringstream text;
    for (guint i = 0; i < relations->len; ++i) {
        Ref<AtspiRelation> relation(g_array_index(relations, AtspiRelation*, i));
        text << ' ' << RelationName(atspi_relation_get_relation_type(relation.get())) << ':';
        for (gint t = 0; t < atspi_relation_get_n_targets(relation.get()); ++t) {
            Accessible target(atspi_relation_get_target(relation.get(), t));
            text << ' ' << Title(target.get());
        }
    }
    g_array_free(relations, TRUE);
    return text.str();
}

std::string DescriptionOf(AtspiAccessible* object)
{
    GError* error = nullptr;
    std::string description = Take(atspi_accessible_get_description(object, &error));
    if (!Fine(error, "description") || description.empty())
        return "";
    std::ostringstream text;
    text << " description " << Quoted(description);
    return text.str();
}

std::vector<Accessible> ChildrenOf(AtspiAccessible* object)
{
    std::vector<Accessible> children;
    GError* error = nullptr;
    gint count = atspi_accessible_get_child_count(object, &error);
    for (gint i = 0; Fine(error, "children") && i < count; ++i)
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, &error))
            children.emplace_back(child);
    return children;
}

// -- The program on the bus -----------------------------------------------------------------------

// The program's application object, once it has a window; null until then.
Accessible FindProgram(const std::string& programName)
{
    Accessible desktop(atspi_get_desktop(0));
    for (Accessible& application : ChildrenOf(desktop.get()))
        if (NameOf(application.get()) == programName && !ChildrenOf(application.get()).empty())
            return std::move(application);
    return nullptr;
}

void PrintTree(AtspiAccessible* object, int depth)
{
    std::cout << std::string(std::size_t(depth) * 2, ' ') << Title(object) << ValueOf(object) << DescriptionOf(object)
              << RelationsOf(object) << "\n";
    for (Accessible& child : ChildrenOf(object))
        PrintTree(child.get(), depth + 1);
}

// The n-th object (from 1) with that role, depth first.
Accessible FindByRole(AtspiAccessible* object, const std::string& role, int& n)
{
    if (RoleOf(object) == role && --n == 0)
        return Accessible(static_cast<AtspiAccessible*>(g_object_ref(object)));
    for (Accessible& child : ChildrenOf(object))
        if (Accessible found = FindByRole(child.get(), role, n))
            return found;
    return nullptr;
}

// -- Announcements --------------------------------------------------------------------------------

// What a screen reader listens to for changes of what it has read, and for the windows it
// reads coming to the front and going. Qt tells each kind of property change only to those who
// ask for that kind by name.
constexpr const char* kAnnouncements[] = {
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:property-change:accessible-value",
    "object:value-changed",
    "window:activate",
    "window:deactivate",
};

struct Announcements {
    using Key = std::pair<std::string, std::string>;
    // (object, kind) -> how many; kinds are the events' names without "object:".
    std::map<Key, int> counts;
    // (object, kind) -> how many of them carried an object where AT-SPI has the new content
    // (a value's number, a description's text), so that a screen reader looks that object up.
    std::map<Key, int> namingObjects;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

void Heard(AtspiEvent* event, void* data)
{
    auto& heard = *static_cast<Announcements*>(data);
    std::string kind = event->type;
    if (kind.starts_with("object:"))
        kind.erase(0, 7);
    const Announcements::Key key {Title(event->source), kind};
    ++heard.counts[key];
    if (kind.starts_with("property-change:") && G_VALUE_HOLDS(&event->any_data, ATSPI_TYPE_ACCESSIBLE))
        ++heard.namingObjects[key];
    heard.last = std::chrono::steady_clock::now();
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void TakeEventsFor(std::chrono::milliseconds time)
{
    auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) {
        while (g_main_context_iteration(nullptr, FALSE)) { }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Settle(const Announcements& heard)
{
    using namespace std::chrono_literals;
    auto deadline = std::chrono::steady_clock::now() + 20s;
    do
        TakeEventsFor(100ms);
    while (std::chrono::steady_clock::now() - heard.last < 1500ms && std::chrono::steady_clock::now() < deadline);
}

// -- Steps ----------------------------------------------------------------------------------------

class Reader {
public:
    explicit Reader(std::string programName) : FProgramName(std::move(programName)) { }
    ~Reader()
    {
        if (FListener)
            for (const char* kind : kAnnouncements)
                atspi_event_listener_deregister(FListener.get(), kind, nullptr);
    }

    bool Step(const std::string& line)
    {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command.empty() || command.starts_with("#"))
            return true;
        std::cout << "> " << line << "\n" << std::flush;
        if (command == "wait")
            return Wait(words);
        if (!FProgram) {
            std::cout << "error: no program to read before `wait`\n";
            return false;
        }
        if (command == "tree") {
            // Names and descriptions are cached from the announcements; read them afresh.
            atspi_accessible_clear_cache(FProgram.get());
            PrintTree(FProgram.get(), 0);
            return true;
        }
        if (command == "listen")
            return Listen();
        if (command == "run") {
            std::string shellCommand;
            std::getline(words >> std::ws, shellCommand);
            int status = std::system(shellCommand.c_str());
            TakeEventsFor(std::chrono::milliseconds(0));
            if (status != 0)
                std::cout << "error: `" << shellCommand << "` exited with " << status << "\n";
            return status == 0;
        }
        if (command == "settle") {
            Settle(FHeard);
            return true;
        }
        if (command == "announcements") {
            for (const auto& [key, count] : FHeard.counts) {
                std::cout << key.first << " announced " << key.second << " " << count << " times";
                if (int naming = FHeard.namingObjects[key])
                    std::cout << ", " << naming << " naming an object";
                std::cout << "\n";
            }
            return true;
        }
        if (command == "set")
            return Set(words);
        std::cout << "error: unknown step `" << command << "`\n";
        return false;
    }

private:
    bool Wait(std::istringstream& words)
    {
        int seconds = 10;
        words >> seconds;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!(FProgram = FindProgram(FProgramName))) {
            if (std::chrono::steady_clock::now() > deadline) {
                std::cout << "error: " << FProgramName << " did not come onto the accessibility bus\n";
                return false;
            }
            TakeEventsFor(std::chrono::milliseconds(200));
        }
        return true;
    }

    bool Listen()
    {
        FHeard.counts.clear();
        FHeard.namingObjects.clear();
        if (FListener)
            return true;
        FListener.reset(atspi_event_listener_new(&Heard, &FHeard, nullptr));
        GError* error = nullptr;
        for (const char* kind : kAnnouncements)
            if (!atspi_event_listener_register(FListener.get(), kind, &error))
                return Fine(error, kind);
        return true;
    }

    bool Set(std::istringstream& words)
    {
        std::string role;
        int n = 0;
        double wanted = 0;
        if (!(words >> role >> n >> wanted)) {
            std::cout << "error: set wants a role, a number and a value\n";
            return false;
        }
        int left = n;
        Accessible target = FindByRole(FProgram.get(), role, left);
        Ref<AtspiValue> value(target ? atspi_accessible_get_value_iface(target.get()) : nullptr);
        if (!value) {
            std::cout << "error: no " << role << " " << n << " with a value\n";
            return false;
        }
        GError* error = nullptr;
        atspi_value_set_current_value(value.get(), wanted, &error);
        return Fine(error, "set");
    }

    std::string FProgramName;
    Accessible FProgram;
    Announcements FHeard;
    Ref<AtspiEventListener> FListener;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: atspi_reader <program name> < steps\n";
        return 2;
    }
    // Whatever happens on the bus, the reader does not outlive its test.
    alarm(120);
    if (atspi_init() > 1) {
        std::cout << "error: no accessibility bus\n";
        return 1;
    }
    bool fine = true;
    {
        Reader reader(argv[1]);
        std::string line;
        while (fine && std::getline(std::cin, line))
            fine = reader.Step(line);
    }
    atspi_exit();
    return fine ? 0 : 1;
}
