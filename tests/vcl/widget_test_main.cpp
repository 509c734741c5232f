// The widget tests share one running toolkit, whichever backend it is: the application is
// initialised before the first test and finished after the last, as a program's main does
// around its event loop.

#include <gtest/gtest.h>

#include "application.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    if (!Application->Running())
        return 1;
    int result = RUN_ALL_TESTS();
    Application->Finalize();
    return result;
}
