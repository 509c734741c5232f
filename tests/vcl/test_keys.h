#pragma once

// The keys that the widget layer's neutral tests press, named apart from any backend; each
// backend's test helpers (widget_test_support.h) press them as the keyboard would.

namespace vcl::test {

enum class Key {
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End
};

}  // namespace vcl::test
