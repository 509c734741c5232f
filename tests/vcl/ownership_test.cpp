// Owner and parent are separate links: the owner destroys, the parent shows. Each component
// must be destroyed exactly once, whoever goes first.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "form.h"
#include "label.h"
#include "panel.h"
#include "track_bar.h"

namespace {

// How often each named instance has been destroyed.
using DestructionCounts = std::map<std::string, int>;

template<class Base>
class Counted : public Base {
public:
    Counted(TComponent* owner, DestructionCounts& counts, std::string tag)
        : Base(owner),
          FCounts(counts),
          FTag(std::move(tag))
    {
    }
    ~Counted() override { ++FCounts[FTag]; }

private:
    DestructionCounts& FCounts;
    std::string FTag;
};

using CountedForm = Counted<TForm>;
using CountedPanel = Counted<TPanel>;
using CountedLabel = Counted<TLabel>;

TEST(Ownership, OwnedComponentsGoWithTheOwnerExactlyOnceWhateverTheirParents)
{
    DestructionCounts counts;
    auto* formA = new CountedForm(nullptr, counts, "formA");
    auto* formB = new CountedForm(nullptr, counts, "formB");
    auto* hostInB = new CountedPanel(formB, counts, "hostInB");
    hostInB->SetParent(formB);

    auto* sameParent = new CountedPanel(formA, counts, "sameParent");  // owner A, parent A
    sameParent->SetParent(formA);
    auto* shownInB = new CountedPanel(formA, counts, "shownInB");  // owner A, parent in B
    shownInB->SetParent(hostInB);
    auto* ownedByBShownInA = new CountedLabel(formB, counts, "ownedByBShownInA");  // owner B, parent in A
    ownedByBShownInA->SetParent(sameParent);
    new CountedPanel(formA, counts, "noParent");  // owner A, no parent
    auto* ownedByPanel = new CountedLabel(sameParent, counts, "ownedByPanel");  // owner a panel, parent A
    ownedByPanel->SetParent(formA);

    delete formA;
    EXPECT_EQ(counts,
        (DestructionCounts {{"formA", 1}, {"sameParent", 1}, {"shownInB", 1}, {"ownedByBShownInA", 1}, {"noParent", 1},
            {"ownedByPanel", 1}}));
    // What B owned but A showed has left B's list; what A owned but B showed has left B's panel.
    EXPECT_EQ(formB->ComponentCount(), 1);
    EXPECT_EQ(hostInB->ControlCount(), 0);

    delete formB;
    for (const auto& [tag, times] : counts)
        EXPECT_EQ(times, 1) << tag;
    EXPECT_EQ(counts.size(), 8u);
}

TEST(Ownership, AComponentDestroyedFirstLeavesItsOwnerAndItsParent)
{
    DestructionCounts counts;
    auto* form = new CountedForm(nullptr, counts, "form");
    auto* panel = new CountedPanel(form, counts, "panel");
    panel->SetParent(form);
    auto* child = new CountedLabel(form, counts, "child");
    child->SetParent(panel);

    delete panel;  // takes its child along, though the form owns the child
    EXPECT_EQ(counts, (DestructionCounts {{"panel", 1}, {"child", 1}}));
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(form->ControlCount(), 0);

    delete form;
    EXPECT_EQ(counts, (DestructionCounts {{"form", 1}, {"panel", 1}, {"child", 1}}));
}

class TPublishingForm : public TForm {
public:
    TLabel* Label1 = nullptr;
    explicit TPublishingForm(TComponent* AOwner) : TForm(AOwner) { Publish("Label1", Label1); }
};

TEST(Ownership, ReferencesToADestroyedComponentAreEmptied)
{
    TPublishingForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetName(u"Label1");
    auto* track = new TTrackBar(&form);
    label->SetFocusControl(track);
    ASSERT_TRUE(form.Published().FindField("label1")->assign(label));
    ASSERT_EQ(form.Label1, label);

    delete track;
    EXPECT_EQ(label->FocusControl(), nullptr);
    label->SetName(u"Renamed");  // the field still holds it, under its old name
    delete label;
    EXPECT_EQ(form.Label1, nullptr);
}

TEST(Ownership, ReparentingMovesAControlBetweenParentsButNotBetweenOwners)
{
    TForm form(nullptr);
    auto* left = new TPanel(&form);
    auto* right = new TPanel(&form);
    left->SetParent(&form);
    right->SetParent(&form);
    auto* label = new TLabel(&form);
    label->SetParent(left);
    label->SetParent(right);
    EXPECT_EQ(left->ControlCount(), 0);
    ASSERT_EQ(right->ControlCount(), 1);
    EXPECT_EQ(right->Controls(0), label);
    EXPECT_EQ(label->Owner(), &form);
    // A control cannot be shown inside itself or inside its own child.
    left->SetParent(left);
    EXPECT_EQ(left->Parent(), &form);
    auto* inner = new TPanel(&form);
    inner->SetParent(right);
    right->SetParent(inner);
    EXPECT_EQ(right->Parent(), &form);
    EXPECT_EQ(inner->Parent(), right);
}

}  // namespace
