// The backend's tests share one running toolkit: the application is initialised before the
// first test and finished after the last, as the program's main does around its message loop.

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
