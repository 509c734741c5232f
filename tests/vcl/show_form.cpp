// A shown form of a given size, on whichever backend the test runs (ShowAndExpose is the
// backend's part).

#include <widget_test_support.h>

namespace vcl::test {

std::unique_ptr<TForm> ShowForm(int clientWidth, int clientHeight)
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(clientHeight);
    ShowAndExpose(*form);
    return form;
}

}  // namespace vcl::test
