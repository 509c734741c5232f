// The application object from Initialize to the end of Run, as a program's main drives it.
// Each test starts and finishes the toolkit itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "application.h"
#include "qt_peer_access.h"
#include "seam/toolkit.h"

namespace {

class TClosingForm : public TForm {
public:
    bool TerminateOnCreate = false;
    int Creates = 0;
    explicit TClosingForm(TComponent* AOwner) : TForm(AOwner) { Publish("FormCreate", &TClosingForm::FormCreate); }
    void FormCreate(TObject*)
    {
        ++Creates;
        if (TerminateOnCreate)
            Application->Terminate();
    }
};
[[maybe_unused]] const bool TClosingFormRegistered = vcl::RegisterClassName<TClosingForm>("TClosingForm");

class TBrokenForm : public TForm {
public:
    using TForm::TForm;
};
[[maybe_unused]] const bool TBrokenFormRegistered = vcl::RegisterClassName<TBrokenForm>("TBrokenForm");

// A form class nobody gave a name to: no layout can be found for it.
class TUnnamedForm : public TForm {
public:
    using TForm::TForm;
};

class TNoLayoutForm : public TForm {
public:
    using TForm::TForm;
};
[[maybe_unused]] const bool TNoLayoutFormRegistered = vcl::RegisterClassName<TNoLayoutForm>("TNoLayoutForm");

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override
    {
        Application->Initialize();
        ASSERT_TRUE(Application->Running());
    }
    void TearDown() override { Application->Finalize(); }
};

TEST_F(ApplicationTest, ClosingTheMainFormEndsRunWithStatusZero)
{
    TClosingForm* form = nullptr;
    ASSERT_TRUE(Application->CreateForm(&form));
    EXPECT_EQ(form->Creates, 1);
    EXPECT_EQ(Application->MainForm(), form);
    QPointer<QWidget> window = vcl::qt::WidgetOf(*form);
    bool shownWhenClosed = false;
    // The close box, as the window system delivers it once the loop runs.
    QTimer::singleShot(0, [&] {
        shownWhenClosed = window && window->isVisible();
        window->close();
    });
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_TRUE(shownWhenClosed) << "Run shows the main form";
    EXPECT_TRUE(window.isNull()) << "the forms are destroyed when Run ends";
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_FALSE(Application->Running());
}

TEST_F(ApplicationTest, TerminateEndsRunWithStatusZero)
{
    TClosingForm* form = nullptr;
    ASSERT_TRUE(Application->CreateForm(&form));
    QTimer::singleShot(0, [] { Application->Terminate(); });
    EXPECT_EQ(Application->Run(), 0);
}

TEST_F(ApplicationTest, TerminateBeforeRunMakesRunReturnAtOnce)
{
    TClosingForm* form = nullptr;
    ASSERT_TRUE(Application->CreateForm(&form));
    Application->Terminate();
    EXPECT_EQ(Application->Run(), 0);
}

// Handles events until a window has been painted and the icon handed to the windows after it.
bool WaitForTheIcon()
{
    QDeadlineTimer deadline(5000);
    while (QApplication::windowIcon().isNull() && !deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return !QApplication::windowIcon().isNull();
}

TEST_F(ApplicationTest, TellsTheDesktopItsEntryAndGivesWindowsTheProgramsIconAfterTheFirstFrame)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(SHEARVIEW_DESKTOP_FILE_NAME));
    TClosingForm* form = nullptr;
    ASSERT_TRUE(Application->CreateForm(&form));
    // Not before a window has been painted: the images would be decoded before the first frame.
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    form->Show();
    ASSERT_TRUE(WaitForTheIcon());
    // MAINICON holds 256 x 256 (stored as PNG), 32 x 32 and 16 x 16: every size is used.
    QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_FALSE(vcl::qt::WidgetOf(*form)->windowIcon().isNull());
}

// Whether Application->CreateForm made a form of class T anyway, or left the reference set.
template<class T>
bool CreatedAnyway()
{
    T* form = nullptr;
    bool created = Application->CreateForm(&form);
    return created || form != nullptr;
}

struct RefusedForm {
    const char* name;
    bool (*create)();
    const char* line;
};

const RefusedForm kRefusedForms[] = {
    {"a layout with an unknown property", CreatedAnyway<TBrokenForm>,
        "vcl_application_test: layout TBROKENFORM, line 3: unexpected text \"Colour\": expected a property of "
        "TBrokenForm\n"},
    {"a form class without a layout", CreatedAnyway<TNoLayoutForm>,
        "vcl_application_test: layout TNOLAYOUTFORM: the program holds no layout of that name\n"},
    {"a form class without a registered name", CreatedAnyway<TUnnamedForm>,
        "vcl_application_test: CreateForm: the form's class has no registered name, so no layout can be found "
        "for it (vcl::RegisterClassName names it)\n"},
};

TEST_F(ApplicationTest, ARefusedLayoutIsSaidInOneLineAndRunReturnsFailure)
{
    for (const RefusedForm& refused : kRefusedForms) {
        SCOPED_TRACE(refused.name);
        Application->Initialize();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(refused.create()) << "no form, and the reference stays empty";
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, refused.line);
        EXPECT_EQ(Application->ComponentCount(), 0) << "the refused form was destroyed";
        // Later forms are not made, and nothing is shown.
        TClosingForm* later = nullptr;
        EXPECT_FALSE(Application->CreateForm(&later));
        EXPECT_EQ(later, nullptr);
        EXPECT_NE(Application->Run(), 0);
    }
}

// An icon that is not an .ico file still reaches the windows, read by the toolkit's own image
// readers; bytes that no reader knows are refused and the icon stays as it was.
TEST_F(ApplicationTest, TakesAnIconInAnyImageFormatTheToolkitReads)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    auto bytes = [](const QByteArray& data) {
        return std::span<const std::byte>(
            reinterpret_cast<const std::byte*>(data.constData()), std::size_t(data.size()));
    };
    vcl::Toolkit* toolkit = vcl::ActiveToolkit();
    ASSERT_NE(toolkit, nullptr);
    // Once a window has been painted a new icon reaches the windows at once.
    TClosingForm* form = nullptr;
    ASSERT_TRUE(Application->CreateForm(&form));
    form->Show();
    ASSERT_TRUE(WaitForTheIcon());
    EXPECT_TRUE(toolkit->SetApplicationIcon(bytes(png)));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize> {QSize(48, 48)});
    EXPECT_FALSE(toolkit->SetApplicationIcon(bytes(QByteArrayLiteral("neither an icon nor an image"))));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize> {QSize(48, 48)});
}

}  // namespace
