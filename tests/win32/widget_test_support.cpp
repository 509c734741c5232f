#include "widget_test_support.h"

#include "application.h"

namespace vcl::test {

void ShowAndExpose(TForm& form)
{
    form.Show();
    Settle();
}

void Settle()
{
    for (int round = 0; round < 3; ++round)
        Application->ProcessMessages();
}

}  // namespace vcl::test
